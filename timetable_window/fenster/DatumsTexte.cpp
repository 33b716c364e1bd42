/*
 * Builds German date texts from a TDateTime from a fixed weekday table and the long month-name
 * table.
 */
#include "timetable_window/fenster/DatumsTexte.h"

#include <algorithm>
#include <array>

#include "foundation/text/Namenstabellen.h"

namespace {
// Indexed by Wochentag's result, so index 0 gives "So".
constexpr std::array<const char*, 7> KurzeWochentagsnamen = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
}

std::string KurzerWochentag(TDateTime datum) {
    return KurzeWochentagsnamen[static_cast<std::size_t>(Wochentag(datum))];
}

std::string LangesDatum(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    return KurzerWochentag(datum) + "., " + std::to_string(tag) + ". " +
           std::string(MonatsnamenLang[static_cast<std::size_t>(std::clamp(monat, 1, 12) - 1)]) + " " +
           std::to_string(jahr);
}
