/*
 * Helpers for texts that mix digits with other characters; ZiffernZuZahl collects the digits and
 * leaves the range check to GanzeZahlLesen.
 */
#include "foundation/text/Nummerntexte.h"

#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/text/Zeichenklassen.h"

std::string LinksAuffuellen(const std::string& text, int laenge) {
    // A length at or below the text's size, negative ones included, returns the text unchanged;
    // LinksAuffuellen("7", 3) gives "  7".
    if (laenge > 254 || static_cast<int>(text.size()) >= laenge) return text;
    return std::string(static_cast<std::size_t>(laenge) - text.size(), ' ') + text;
}

int ZiffernZuZahl(const std::string& text, int& fehler) {
    std::string ziffern;
    std::size_t start = 0;
    // A lone "-" is not a sign: it has no digit and gives fehler 1. "U-12" keeps only 12, since
    // its "-" is not the first character.
    if (text.size() > 1 && text.front() == '-') {
        ziffern = "-";
        start = 1;
    }
    bool zifferGefunden = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!IstZiffer(text[i])) continue;
        ziffern += text[i];
        zifferGefunden = true;
    }
    if (!zifferGefunden) {
        fehler = 1;
        return 0;
    }
    int zahl = 0;
    if (!GanzeZahlLesen(ziffern, zahl))
        throw EConvertError("'" + ziffern + "' ist kein gültiger Integerwert");
    fehler = 0;
    return zahl;
}

void PraefixUndNummerTrennen(const std::string& text, std::string& praefix, std::string& rest) {
    std::size_t erste = 0;
    while (erste < text.size() && !IstZiffer(text[erste])) ++erste;
    praefix = text.substr(0, erste);
    rest = text.substr(erste);
}
