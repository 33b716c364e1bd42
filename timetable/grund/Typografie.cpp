/*
 * Typesetting for Windows-1252 footnote texts works on single bytes. It adds a blank after commas
 * and puts en dashes in place of hyphens used as dashes, and in isolated "Mo-Fr".
 */
#include "timetable/grund/Typografie.h"

#include "foundation/text/Zeichenklassen.h"

namespace {

constexpr char Gedankenstrich = '\x96';  // en dash of Windows-1252
constexpr char GeschuetztesLeerzeichen = '\xA0';

// Letters, digits, umlauts and 'ß': what may not touch a "Mo-Fr" that gets its dash.
bool IstWortzeichen(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IstZiffer(c)) return true;
    switch (c) {
        case 'ä':
        case 'ö':
        case 'ü':
        case 'Ä':
        case 'Ö':
        case 'Ü':
        case 'ß':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string KommaLeerzeichenEinfuegen(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size() + text.size() / 4);
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        ergebnis += text[i];
        if (text[i] != ',' || i + 1 >= text.size()) continue;
        const char naechstes = text[i + 1];
        // The digit check keeps decimal numbers such as "1,5" together.
        if (naechstes != ' ' && naechstes != GeschuetztesLeerzeichen && !IstZiffer(naechstes))
            ergebnis += ' ';
    }
    return ergebnis;
}

std::string GedankenstricheSetzen(const std::string& text) {
    std::string ergebnis = text;
    // Starting at 1 and stopping before the last byte guarantees both neighbours exist, so a '-'
    // at either end never changes.
    for (std::string::size_type i = 1; i + 1 < ergebnis.size(); ++i) {
        if (ergebnis[i] != '-') continue;
        const char davor = ergebnis[i - 1];
        const char danach = ergebnis[i + 1];
        if ((davor == ' ' && danach == ' ') || (davor == '(' && danach == ' ') ||
            (davor == ' ' && danach == ')'))
            ergebnis[i] = Gedankenstrich;
    }
    const std::string moFr = "Mo-Fr";
    // The replacement keeps the length, so searching on from pos + 1 misses nothing.
    for (auto pos = ergebnis.find(moFr); pos != std::string::npos; pos = ergebnis.find(moFr, pos + 1)) {
        const auto ende = pos + moFr.size();
        // "XMo-Fr" or "Mo-Fr2" stay as they are, because they are part of a longer word.
        if (pos > 0 && IstWortzeichen(ergebnis[pos - 1])) continue;
        if (ende < ergebnis.size() && IstWortzeichen(ergebnis[ende])) continue;
        // pos + 2 is the hyphen between "Mo" and "Fr".
        ergebnis[pos + 2] = Gedankenstrich;
    }
    return ergebnis;
}
