/*
 * Derives the texts a stop-timetable head shows from a stop name. Every function first runs
 * clean-up mode 1; then it either adds the rail clean-up and comma spacing, or cuts out the place
 * before a comma or, when there is no comma, before the first blank of the prefix-stripped name.
 */
#include "stop_timetables/zeichnen/HStPlanKopfNamen.h"

#include "foundation/text/TextHelfer.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Typografie.h"

namespace {

// The text before the first occurrence of zeichen that is not the last character; npos when none.
std::size_t TrennerVorEnde(const std::string& text, char zeichen) {
    const std::size_t p = text.find(zeichen);
    // Only the first occurrence counts. A separator in last position gives npos, so "Markt," is
    // treated as having no comma.
    if (p == std::string::npos || p + 1 >= text.size()) return std::string::npos;
    return p;
}

}  // namespace

std::string HStNameFurKopf(const std::string& name, std::uint8_t verkehrsmittel) {
    std::string n = HaltestellenNameBereinigen(name, 1);
    // Mode 2 runs on the already mode-1 text, so rail modes get both clean-ups; mode 0 and modes
    // above 4 get only the first.
    if (verkehrsmittel >= 1 && verkehrsmittel <= 4) n = HaltestellenNameBereinigen(n, 2);
    return KommaLeerzeichenEinfuegen(n);
}

std::string OrtsnameVorKomma(const std::string& name) {
    const std::string n = HaltestellenNameBereinigen(name, 1);
    const std::size_t p = TrennerVorEnde(n, ',');
    return Getrimmt(p == std::string::npos ? n : n.substr(0, p));
}

std::string OrtsnameKurz(const std::string& name) {
    const std::string n = HaltestellenNameBereinigen(name, 1);
    const std::size_t komma = TrennerVorEnde(n, ',');
    if (komma != std::string::npos) return Getrimmt(n.substr(0, komma));
    const std::string ohnePrafix = HaltestellenNameBereinigen(n, 2);
    // Mode 2 left the name unchanged, so there is no prefix to cut away and the result is empty.
    if (ohnePrafix == n) return {};
    const std::size_t blank = TrennerVorEnde(ohnePrafix, ' ');
    return Getrimmt(blank == std::string::npos ? ohnePrafix : ohnePrafix.substr(0, blank));
}
