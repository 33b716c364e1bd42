/*
 * Finds the journey point a timetable command applies to and collects that point's line, traffic
 * day, row and trip, plus every leg of the same line as its trip number followed by the positions
 * of its points.
 */
#include "shell/fahrt/FahrtImFahrplan.h"

#include "shell/fahrt/AnzeigeFahrt.h"

namespace {

constexpr int NachtBus = 12;
constexpr int Fussweg = 14;

}  // namespace

// The chosen point when it is in range; else point 1 when there are points and the row lies above
// the first (zeile below 1); else 0.
int BefehlsPunkt(const TAnzeigeFahrt& anzeige, int gewaehlterPunkt, int zeile) {
    if (gewaehlterPunkt >= 1 && gewaehlterPunkt <= anzeige.Anzahl()) return gewaehlterPunkt;
    if (anzeige.Anzahl() > 0 && zeile < 1) return 1;
    return 0;
}

int FahrtImFahrplanVTag(const TAnzeigeFahrt& anzeige, int punkt) {
    const TFahrtPunkt* p = anzeige.Punkt(punkt);
    if (!p) return anzeige.VTag;
    // Zeit is hhmm: a night bus up to 12:00 takes VTagV, later ones FTag.
    if (p->VMittel == NachtBus) return p->Zeit <= 1200 ? anzeige.VTagV : anzeige.FTag;
    if (p->VMittel == Fussweg) return 1;
    // A trip of the day before's plan in the travel day's small hours.
    if (p->Vortag) return anzeige.VTagV;
    return anzeige.VTag;
}

TFahrtImFahrplan FahrtImFahrplanDaten(const TAnzeigeFahrt& anzeige, int punkt) {
    TFahrtImFahrplan daten;
    const TFahrtPunkt* gewaehlt = anzeige.Punkt(punkt);
    if (!gewaehlt) return daten;
    daten.Linie = gewaehlt->Linie;
    daten.VTag = FahrtImFahrplanVTag(anzeige, punkt);
    daten.Zeile = gewaehlt->Pos;
    daten.Fahrt = gewaehlt->FahrtNr;
    // A start point of the line opens an entry {trip, position}; later points of the line add
    // their positions to the newest entry, and those before any start are dropped.
    for (int i = 1; i <= anzeige.Anzahl(); ++i) {
        const TFahrtPunkt* p = anzeige.Punkt(i);
        if (p->Linie != gewaehlt->Linie) continue;
        if (p->Art == TFahrtPunkt::ArtStart)
            daten.Teilfahrten.push_back({p->FahrtNr, p->Pos});
        else if (!daten.Teilfahrten.empty())
            daten.Teilfahrten.back().push_back(p->Pos);
    }
    return daten;
}
