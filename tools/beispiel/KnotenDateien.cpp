/*
 * Counts the stops that at least one line serves and, when that count is at most maxKnoten, builds
 * the node files from the target's stop list and line plans into its tables folder. The count is
 * returned either way, so a caller compares it with maxKnoten to learn whether anything was
 * written.
 */
#include "tools/beispiel/KnotenDateien.h"

#include "foundation/listen/LinienList.h"
#include "foundation/system/Fehler.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "tools/beispiel/BeispielSystem.h"

int KnotenDateienSchreiben(const TBeispielZiel& ziel, int maxKnoten) {
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ziel.Listen + HaltestellenListenMuster);
    int knoten = 0;
    for (int i = 0; i < haltestellen.Count(); ++i) {
        const THaltestelle* h = haltestellen.Items(i);
        if (h && h->Linien && h->Linien->Count() > 0) ++knoten;
    }
    // Returns before any plan is opened, so an oversized system costs only the read of the stop
    // list.
    if (knoten > maxKnoten) return knoten;
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.OrdnerOeffnen(ziel.Plaene);
    TAdjazenzMatrix matrix;
    TAdjazenzMatrixErstellenControls controls;
    const bool erstellt = matrix.Erstellen(ziel.Tabellen, gesamt, controls);
    // Closed before the result is checked, so the plan folder is also closed when the build fails.
    gesamt.Close();
    // The last line the build left in controls.Zeilen becomes the reason; with no line, a generic
    // message is used.
    if (!erstellt)
        throw EInOutError(ziel.Tabellen + "KNOTEN.AJM",
                          controls.Zeilen.empty() ? std::string("Die Knotendateien wurden nicht erstellt.")
                                                  : controls.Zeilen.back());
    return knoten;
}
