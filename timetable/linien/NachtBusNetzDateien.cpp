/*
 * Picks a night-bus network picture file from the line's row, falling back to its row without a
 * direction.
 */
#include "timetable/linien/NachtBusNetzDateien.h"

#include "timetable/grund/LinienName.h"

std::string THStPlanNachtBusNetzDateien::NetzplanDatei(const std::string& linie, bool farbig, int ausgabeArt,
                                                       int farbSystem) const {
    const std::string name = LinieOhneRichtung(linie);
    int i = IndexOf(name, LinienRichtung(linie));
    if (i < 0) i = IndexOf(name, std::string());
    if (i < 0) return {};
    const TQDSHStPlanNachtBusNetzDatei* rec = Items(i);
    if (!farbig) return rec->NETZBMPSW;
    // Example: colour with output kind 2 gives CMYK; kind 0 gives CMYK for colour system 1 and RGB
    // otherwise.
    const bool rgb = ausgabeArt == 1 || (ausgabeArt != 2 && farbSystem != 1);
    return rgb ? rec->NETZBMPRGB : rec->NETZBMPCMYK;
}
