#include "timetable/grund/HaltestellenSortname.h"

#include <string_view>
#include <utility>

#include "foundation/text/Suchtext.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/grund/HaltestellenName.h"

namespace {

// The accented letters a sort name folds to a plain capital, by group.
constexpr std::pair<std::string_view, char> kFaltungen[] = {
    {"ÄäÅåÆæ", 'A'}, {"Çç", 'C'}, {"Éé", 'E'}, {"Ññ", 'N'}, {"ÓóÖöØø", 'O'}, {"Üü", 'U'}, {"ß", 'S'},
};

char Gefaltet(char c) {
    for (const auto& [zeichen, ersatz] : kFaltungen)
        if (zeichen.find(c) != std::string_view::npos) return ersatz;
    return c;
}

// Every run of digits in pieces of at most three from the left, each padded to three with leading zeros
// ('7' gives '007', '1234' gives '123004').
std::string ZahlenAuffuellen(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size() + 4);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IstZiffer(text[i])) {
            ergebnis += text[i++];
            continue;
        }
        std::size_t n = 0;
        while (n < 3 && i + n < text.size() && IstZiffer(text[i + n])) ++n;
        ergebnis.append(3 - n, '0');
        ergebnis.append(text, i, n);
        i += n;
    }
    return ergebnis;
}

}  // namespace

std::string HaltestellenSortierschluessel(const std::string& langname, int namensTyp) {
    std::string s = langname;
    if (namensTyp == 0 || namensTyp == 1) s = HaltestellenNameBereinigen(s, 1);
    // Prefixed names get a leading blank, which sorts them before every unprefixed name.
    if ((s.size() >= 2 && s[1] == '-') || (s.size() >= 5 && s.compare(0, 4, "Bf. ") == 0))
        s = " " + HaltestellenNameBereinigen(s, 2);
    if (namensTyp == 3) s = ((s.size() > 2 && s[2] == '-') ? "^A" : "^B") + s;
    if (!s.empty()) {
        if (s[0] == '!' || s[0] == '*')
            s[0] = '}';
        else if (s[0] == '?')
            s[0] = '~';
    }
    for (char& c : s) c = Gefaltet(c);
    return SuchtextNormalisieren(ZahlenAuffuellen(s));
}
