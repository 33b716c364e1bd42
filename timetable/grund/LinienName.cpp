/*
 * Splits, tests and flips the direction letter at the end of a line key. LinieGegenrichtung relies
 * on LinieHatRichtung, which upper-cases the last character before testing it.
 */
#include "timetable/grund/LinienName.h"

#include "foundation/text/Zeichenklassen.h"

std::string LinieOhneRichtung(const std::string& linie) {
    if (!linie.empty() && (linie.back() == 'H' || linie.back() == 'R'))
        return linie.substr(0, linie.size() - 1);
    return linie;
}

std::string LinienRichtung(const std::string& linie) {
    if (linie.empty()) return {};
    const char c = AsciiGross(linie.back());
    // Returned upper-cased: "12h" gives "H".
    if (c == 'H' || c == 'R') return std::string(1, c);
    return {};
}

bool LinieHatRichtung(const std::string& linie) {
    return !LinienRichtung(linie).empty();
}

std::string LinieGegenrichtung(const std::string& linie) {
    // A key without direction letter, such as "12", comes back unchanged.
    if (!LinieHatRichtung(linie)) return linie;
    // Swap the letter in place so that a small direction letter does not end up beside a new capital.
    std::string ergebnis = linie;
    char& c = ergebnis.back();
    switch (c) {
        case 'H':
            c = 'R';
            break;
        case 'R':
            c = 'H';
            break;
        case 'h':
            c = 'r';
            break;
        default:
            c = 'h';
            break;  // 'r'
    }
    return ergebnis;
}
