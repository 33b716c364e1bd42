/*
 * Formats hhmm values as clock text or duration text. Both functions work on the absolute value
 * widened to 64 bits, so the most negative int also negates without overflow, and they put the
 * sign back as a leading "-".
 */
#include "foundation/zeit/Zeittexte.h"

#include <cstdlib>

#include "foundation/text/TextHelfer.h"

std::string UhrzeitZuText(int hhmm, bool stundenBehalten, bool nachDIN5008) {
    const long long betrag = std::llabs(static_cast<long long>(hhmm));
    long long stunden = betrag / 100;
    const int minuten = static_cast<int>(betrag % 100);
    // Only one subtraction: 4905 with stundenBehalten false gives hours 25.
    if (stunden > 23 && !stundenBehalten) stunden -= 24;
    std::string text = hhmm < 0 ? "-" : "";
    if (nachDIN5008 && stunden < 10) text += '0';
    text += std::to_string(stunden);
    text += nachDIN5008 ? ':' : '.';
    text += ZweiStellig(minuten);
    return text;
}

std::string DauerZuText(int hhmm) {
    const long long betrag = std::llabs(static_cast<long long>(hhmm));
    long long stunden = betrag / 100;
    const int minuten = static_cast<int>(betrag % 100);
    // One subtraction as above: 2510 gives "1 h 10 min" and 4800 gives "24 h".
    if (stunden > 23) stunden -= 24;
    std::string text = hhmm < 0 ? "-" : "";
    // Zero hours with zero minutes takes the second branch: 0 and 2400 both give "0 h".
    if (stunden != 0 && minuten != 0)
        text += std::to_string(stunden) + " h " + std::to_string(minuten) + " min";
    else if (minuten == 0)
        text += std::to_string(stunden) + " h";
    else
        text += (minuten < 10 ? " " : "") + std::to_string(minuten) + " min";
    return text;
}
