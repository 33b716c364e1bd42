#include "tools/beispiel/KnotenDateien.h"

#include "foundation/Fehler.h"
#include "foundation/LinienList.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestellen.h"
#include "tools/beispiel/BeispielSystem.h"

int KnotenDateienSchreiben(const TBeispielZiel& ziel, int maxKnoten) {
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ziel.Listen + HaltestellenListenMuster);
    int knoten = 0;
    for (int i = 0; i < haltestellen.Count(); ++i) {
        const THaltestelle* h = haltestellen.Items(i);
        if (h && h->Linien && h->Linien->Count() > 0) ++knoten;
    }
    if (knoten > maxKnoten) return knoten;
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.OrdnerOeffnen(ziel.Plaene);
    TAdjazenzMatrix matrix;
    TAdjazenzMatrixErstellenControls controls;
    const bool erstellt = matrix.Erstellen(ziel.Tabellen, gesamt, controls);
    gesamt.Close();
    if (!erstellt)
        throw EInOutError(ziel.Tabellen + "KNOTEN.AJM",
                          controls.Zeilen.empty() ? std::string("Die Knotendateien wurden nicht erstellt.")
                                                  : controls.Zeilen.back());
    return knoten;
}
