/*
 * Builds a line's symbol for the online pages out of picture files. A line in the site's
 * own-symbol list gets its single picture. Any other line gets a left end, one picture per
 * character of its external number and a right end, each file named after the colour key. When the
 * colour key or any character has no picture, the result is empty and the caller writes text
 * instead.
 */
#include "line_outputs/buchexport/LinienSymbolHtml.h"

#include <algorithm>
#include <array>

#include "foundation/text/HtmlKodieren.h"
#include "line_outputs/buchexport/OnlineSeitenDaten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

constexpr std::array<const char*, 14> LsFarbSchluessel = {
    "Blau", "Rot",     "Gelb",    "Dunkelzyan", "Grun",  "Braun",       "Violett",
    "Magenta", "Zyan", "Orange", "Schwarz",    "Grau",  "Schwarzgelb", "Weiss"};

// Strips one trailing "Inv" before the lookup: "RotInv" → "Rot", which is known. "Inv" alone is
// too short to strip and is not found.
bool LsSchluesselBekannt(std::string schluessel) {
    if (schluessel.size() > 3 && schluessel.compare(schluessel.size() - 3, 3, "Inv") == 0)
        schluessel.resize(schluessel.size() - 3);
    return std::find(LsFarbSchluessel.begin(), LsFarbSchluessel.end(), schluessel) != LsFarbSchluessel.end();
}

// Lowercase letters and any other character have no picture, so a single one of them makes
// LinienSymbolHtml return empty.
bool LsBuchstabeBekannt(char c) {
    return c == '-' || c == '/' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           c == '\xC4' || c == '\xD6' || c == '\xDC';
}

std::string LsBild(const std::string& datei, const std::string& alt, const std::string& titel) {
    return "<img src=\"../symbols/" + datei + ".png\" alt=\"" + alt + "\" title=\"" + titel + "\" />";
}

}  // namespace

std::string LinienSymbolArt(int form) {
    switch (form) {
        case 1:
        case 11:
            return "Bahn";
        case 2:
        case 12:
            return "Bus";
        case 3:
        case 13:
            return "Schiff";
        default:
            return "Strab";
    }
}

std::string LinienSymbolHtml(const std::string& art, const std::string& linie, const std::string& farbName,
                             bool invers, const std::string& textFarbName) {
    // Own-symbol names are compared case-sensitively, using the name without its direction letter.
    const std::string name = LinieOhneRichtung(linie);
    const auto& eigene = OnlineSeitenDaten().LinienMitSymbol;
    if (std::find(eigene.begin(), eigene.end(), name) != eigene.end())
        return LsBild("Linie" + HtmlAttributKodieren(name), HtmlAttributKodieren(name), HtmlAttributKodieren("Linie " + name));
    const std::string e = ExterneLiniennummer(linie);
    std::string x = e;
    // Short numbers are padded with '_': "7" → "__7__" and "12" → "_12_". Numbers of three or more
    // characters stay as they are.
    if (e.size() == 1)
        x = "__" + e + "__";
    else if (e.size() == 2)
        x = "_" + e + "_";
    // Black with yellow text has a key of its own. invers then appends "Inv", e.g.
    // "SchwarzgelbInv".
    std::string schluessel = farbName == "Schwarz" && textFarbName == "Gelb" ? "Schwarzgelb" : farbName;
    if (invers) schluessel += "Inv";
    if (x.empty() || !LsSchluesselBekannt(schluessel)) return {};
    // Example: art "Bus", number "7" and key "Rot" give BusLinieLinksRot, Linie_Rot twice,
    // Linie7Rot, Linie_Rot twice and BusLinieRechtsRot.
    std::string symbol = LsBild(art + "LinieLinks" + schluessel, "", "");
    for (char c : x) {
        if (!LsBuchstabeBekannt(c)) return {};
        std::string bild(1, c), text(1, c);
        if (c == '-') {
            bild = "Hyph";
            text = "Bindestrich";
        } else if (c == '/') {
            bild = "Slash";
            text = "Schr&auml;gstrich";
        } else if (c == '_') {
            // Padding pictures carry an empty alt text.
            text.clear();
        } else if (c == '\xC4') {
            bild = "Auml";
            text = "&Auml;";
        } else if (c == '\xD6') {
            bild = "Ouml";
            text = "&Ouml;";
        } else if (c == '\xDC') {
            bild = "Uuml";
            text = "&Uuml;";
        }
        symbol += LsBild("Linie" + bild + schluessel, text, HtmlAttributKodieren("Linie " + e));
    }
    return symbol + LsBild(art + "LinieRechts" + schluessel, "", "");
}
