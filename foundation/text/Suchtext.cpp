#include "foundation/text/Suchtext.h"

#include "foundation/text/Zeichenklassen.h"

// Maps each input character to exactly one key character, so the key always has the text's length.
// Letters with the listed accents fold to a plain capital, while the German umlauts only become
// their capital forms.
std::string SuchtextNormalisieren(const std::string& text) {
    std::string key;
    key.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case ',':
            case '-':
                key += ' ';
                break;
            // One S, not two: "Straße" gives "STRASE", which differs from "STRASSE", the key of
            // "Strasse".
            case 'ß':
                key += 'S';
                break;
            case 'á':
            case 'â':
            case 'å':
            case 'æ':
                key += 'A';
                break;
            case 'ç':
                key += 'C';
                break;
            case 'é':
                key += 'E';
                break;
            case 'ñ':
                key += 'N';
                break;
            case 'ó':
            case 'ø':
                key += 'O';
                break;
            case 'ä':
                key += 'Ä';
                break;
            case 'ö':
                key += 'Ö';
                break;
            case 'ü':
                key += 'Ü';
                break;
            default:
                key += AsciiGross(c);
        }
    }
    return key;
}
