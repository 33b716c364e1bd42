/*
 * Looks up the long and short names of traffic-day types 0 to 6 in the given settings. For null
 * settings it uses one settings object filled with its defaults on first use.
 */
#include "timetable_window/fenster/VerkehrstagNamen.h"

#include "settings/programm/ErweiterteEinstellungen.h"

namespace {

const TErweiterteEinstellungen& Einstellungen(const TErweiterteEinstellungen* einstellungen) {
    if (einstellungen) return *einstellungen;
    // A function-local static is initialised once, so the lambda and SetDefaults run only on the
    // first call with null settings.
    static const TErweiterteEinstellungen& standard = []() -> const TErweiterteEinstellungen& {
        static TErweiterteEinstellungen e;
        e.SetDefaults();
        return e;
    }();
    return standard;
}

bool Gueltig(int vtag) {
    return vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl;
}

}  // namespace

std::string VerkehrstagName(int vtag, const TErweiterteEinstellungen* einstellungen) {
    return Gueltig(vtag) ? Einstellungen(einstellungen).VTageNamen[static_cast<std::size_t>(vtag)]
                         : std::string();
}

std::string VerkehrstagKurzname(int vtag, const TErweiterteEinstellungen* einstellungen) {
    return Gueltig(vtag) ? Einstellungen(einstellungen).VTageAbk[static_cast<std::size_t>(vtag)]
                         : std::string();
}
