/*
 * Chooses the traffic-day type for a leg's plan. It also builds the line-timetable order for a
 * selected point, grouping the rows of every point on that point's line into legs.
 */
#include "shell/FahrtImFahrplan.h"

#include "shell/AnzeigeFahrt.h"
#include "timetable/VerkehrsmittelCodes.h"

std::int32_t PlanVerkehrstag(int verkehrsmittel, std::int32_t zeit, std::int32_t vtagV, std::int32_t vtag,
                             std::int32_t ftag) {
    // For a night bus, zeit 1130 (up to 1200) gives vtagV and zeit 1300 gives ftag.
    if (verkehrsmittel == vmNachtBus) return zeit <= 1200 ? vtagV : ftag;
    if (verkehrsmittel == vmFussweg) return 1;
    return vtag;
}

bool FahrtImFahrplanBilden(const TAnzeigeFahrt& anzeige, int n, TFahrtImFahrplan& auftrag) {
    const TFahrtPunkt* gewaehlt = anzeige.Punkt(n);
    if (!gewaehlt) return false;
    auftrag = TFahrtImFahrplan();
    auftrag.Linie = gewaehlt->Linie;
    auftrag.Verkehrstag =
        PlanVerkehrstag(gewaehlt->VMittel, gewaehlt->Zeit, anzeige.VTagV, anzeige.VTag, anzeige.FTag);
    auftrag.Zeile = gewaehlt->Pos;
    auftrag.Fahrt = gewaehlt->FahrtNr;
    for (int i = 1; i <= anzeige.Anzahl(); ++i) {
        const TFahrtPunkt* p = anzeige.Punkt(i);
        if (!p || p->Linie != gewaehlt->Linie) continue;
        // A new leg opens at each departure point, or at the first matching point when no leg
        // exists yet. Points Start, x, Start, y give two legs.
        if (p->Art == TFahrtPunkt::ArtStart || auftrag.Teilfahrten.empty())
            auftrag.Teilfahrten.push_back({p->FahrtNr});
        auftrag.Teilfahrten.back().push_back(p->Pos);
    }
    return true;
}
