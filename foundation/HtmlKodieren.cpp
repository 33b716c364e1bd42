/*
 * Escapes single-byte text for HTML. The markup characters &, < and > become entities, the listed
 * bytes above 0x7F become their named entities, and spaces optionally become &nbsp;.
 */
#include "foundation/HtmlKodieren.h"

std::string HtmlKodieren(const std::string& text, bool leerzeichenAlsNbsp) {
    std::string ergebnis;
    // The output is at least as long as the input, so that much is reserved up front.
    ergebnis.reserve(text.size());
    for (char c : text) {
        // The unsigned cast lets bytes above 0x7F match the hexadecimal cases.
        switch (static_cast<unsigned char>(c)) {
            case ' ':
                // With leerzeichenAlsNbsp, runs of spaces survive in the output because HTML does
                // not collapse &nbsp;. For example, "a<b c" gives "a&lt;b&nbsp;c".
                ergebnis += leerzeichenAlsNbsp ? "&nbsp;" : " ";
                break;
            case '&':
                ergebnis += "&amp;";
                break;
            case '<':
                ergebnis += "&lt;";
                break;
            case '>':
                ergebnis += "&gt;";
                break;
            case 0x96:
                ergebnis += "&ndash;";
                break;
            case 0x97:
                ergebnis += "&mdash;";
                break;
            // The byte 0xA0 always becomes &nbsp;, whatever leerzeichenAlsNbsp says.
            case 0xA0:
                ergebnis += "&nbsp;";
                break;
            case 0xC4:
                ergebnis += "&Auml;";
                break;
            case 0xD6:
                ergebnis += "&Ouml;";
                break;
            case 0xDC:
                ergebnis += "&Uuml;";
                break;
            case 0xE4:
                ergebnis += "&auml;";
                break;
            case 0xF6:
                ergebnis += "&ouml;";
                break;
            case 0xFC:
                ergebnis += "&uuml;";
                break;
            case 0xDF:
                ergebnis += "&szlig;";
                break;
            case 0xD8:
                ergebnis += "&Oslash;";
                break;
            case 0xF8:
                ergebnis += "&oslash;";
                break;
            case 0xE0:
                ergebnis += "&agrave;";
                break;
            case 0xE8:
                ergebnis += "&egrave;";
                break;
            case 0xEC:
                ergebnis += "&igrave;";
                break;
            case 0xF2:
                ergebnis += "&ograve;";
                break;
            case 0xF9:
                ergebnis += "&ugrave;";
                break;
            default:
                // Every other byte is copied unchanged, so the rest of the text keeps the input's
                // encoding.
                ergebnis += c;
                break;
        }
    }
    return ergebnis;
}
