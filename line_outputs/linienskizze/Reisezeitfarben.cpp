/*
 * Builds a request list for a batch journey search from one start stop to every stop in a sketch's
 * routes, then colours the route points by the travel times that come back. The request list keeps
 * the first appearance of each stop by scanning the routes in order. Colouring matches each
 * point's stop number, sign dropped, against every row of the travel-time table.
 */
#include "line_outputs/linienskizze/Reisezeitfarben.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "line_outputs/linienskizze/Linienskizze.h"
#include "planner/fahrt/Reisezeiten.h"
#include "timetable/haltestellen/Haltestellen.h"

std::vector<std::string> FahrtwunschlisteZeilen(const TLinienskizze& skizze, const THaltestellen& hst,
                                                const TFahrtwunschlisteErstellenDaten& daten) {
    std::vector<std::string> zeilen = {FahrtwunschlisteKopf};
    // Stops already written, checked by linear search, so each stop gives one line however many
    // routes pass through it.
    std::vector<std::int32_t> geschrieben;
    for (int r = 0; r < skizze.Routen.Count(); ++r) {
        const TPolygon& route = *skizze.Routen.Items(r);
        for (int i = 0; i < route.Count(); ++i) {
            const std::int32_t n = std::abs(route.Items(i)->Nummer);
            // The start stop itself, gaps and support points (which the stop list does not treat
            // as real stops) are skipped.
            if (n == daten.StartNr || std::find(geschrieben.begin(), geschrieben.end(), n) != geschrieben.end() ||
                !hst.IstEchteHaltestelle(n))
                continue;
            geschrieben.push_back(n);
            TMyStringList felder;
            // Fields follow FahrtwunschlisteKopf column by column; the "0" is the UBERHST field,
            // and the time goes into both SZZEIT fields.
            felder.Add("1");
            felder.Add(std::to_string(daten.StartNr));
            felder.Add(hst.GetName(daten.StartNr));
            felder.Add("1");
            felder.Add(std::to_string(n));
            felder.Add(hst.GetName(n));
            felder.Add("0");
            felder.Add(QDSFeldDatumZuText(daten.Datum));
            felder.Add(std::to_string(daten.Zeit));
            felder.Add(std::to_string(daten.Zeit));
            felder.Add(std::to_string(daten.Zeitart));
            zeilen.push_back(felder.GetSemicolonText());
        }
    }
    return zeilen;
}

TFarbe ReisezeitFarbe(std::int32_t dauer) {
    static const int Farben[9][3] = {{96, 0, 128},   {0, 0, 255},   {0, 192, 192}, {0, 192, 0},  {255, 192, 0},
                                     {255, 128, 0}, {255, 0, 0},   {192, 0, 128}, {128, 0, 64}};
    if (dauer < 0 || dauer >= 90) return PaletteRGB(0, 0, 0);
    // Ten-minute bands: a duration of 35 gives index 3, while 89 gives index 8, the last row; the
    // check above keeps the index within 0 to 8.
    const int* f = Farben[dauer / 10];
    return PaletteRGB(f[0], f[1], f[2]);
}

void ReisezeitenAnwenden(TLinienskizze& skizze, const TReisezeitUbersicht& tabelle) {
    for (int r = 0; r < skizze.Routen.Count(); ++r) {
        TPolygon& route = *skizze.Routen.Items(r);
        for (int i = 0; i < route.Count(); ++i) {
            TPolygonPunkt& p = *route.Items(i);
            // Every row is tested, so when several rows share a stop number, the last one decides
            // the colour.
            for (int k = 0; k < tabelle.Count(); ++k) {
                const TReisezeitUbersichtRec* rec = tabelle.Items(k);
                if (!rec || rec->ZIELNR != std::abs(p.Nummer)) continue;
                p.Fuellfarbe = p.Randfarbe = ReisezeitFarbe(rec->DAUER);
                p.Radius = 0.1;
                // Set again for each match; a route with no matching point keeps its own line
                // colour.
                route.Linienfarbe = SkizzeSilber;
            }
        }
    }
}
