#include "foundation/zeit/Fahrplanperiode.h"

#include <optional>

#include "foundation/text/Zahltexte.h"

namespace {

// Two-digit winter years above this lie in the 1900s, the others in the 2000s ("W 98/99", "W 23/24").
constexpr int LetztesZweistelligesJahr1900 = 39;

// A whole number as the program reads one (blanks in front and a sign allowed).
std::optional<int> GanzeZahl(const std::string& text) {
    int wert = 0;
    if (!GanzeZahlLesen(text, wert)) return std::nullopt;
    return wert;
}

// Characters von..bis (1-based, both included) of the key as a whole number; 0 when it is none.
int JahrAus(const std::string& schluessel, std::size_t von, std::size_t bis) {
    return GanzeZahl(schluessel.substr(von - 1, bis - von + 1)).value_or(0);
}

}  // namespace

int FahrplanperiodeJahr(const std::string& schluessel) {
    if (schluessel.empty()) return 0;
    const auto laenge = schluessel.size();
    const char erstes = schluessel[0];
    if (erstes >= '1' && erstes <= '9') {
        if (laenge == 4 || (laenge == 6 && schluessel[4] == '/')) return JahrAus(schluessel, 1, 4);
        return 0;
    }
    if (erstes == 'J' || erstes == 'S') {
        if (laenge == 6 && schluessel[1] == ' ') return JahrAus(schluessel, 3, 6);
        return 0;
    }
    if (erstes == 'W' && laenge >= 2 && schluessel[1] == ' ') {
        if (laenge == 6) return JahrAus(schluessel, 3, 6);
        if (laenge == 7) {
            const auto jahr = GanzeZahl(schluessel.substr(2, 2));
            if (!jahr) return 0;
            return *jahr > LetztesZweistelligesJahr1900 ? 1900 + *jahr : 2000 + *jahr;
        }
    }
    return 0;
}

char FahrplanperiodeArt(const std::string& schluessel) {
    if (FahrplanperiodeJahr(schluessel) <= 0) return 'X';
    const char erstes = schluessel[0];
    if (erstes == 'J' || erstes == 'S' || erstes == 'W') return erstes;
    if (schluessel.size() == 4) return '0';
    // A year followed by '/' and one more character.
    const char teil = schluessel[5];
    return (teil == '1' || teil == '2') ? teil : 'X';
}

std::string FahrplanperiodeName(char art) {
    switch (art) {
        case '0':
        case 'J':
            return "Jahresfahrplan";
        case '1':
            return "Winter/Frühjahr";
        case '2':
            return "Sommer/Herbst";
        case 'S':
            return "Sommerfahrplan";
        case 'W':
            return "Winterfahrplan";
        default:
            return "Fahrplan";
    }
}
