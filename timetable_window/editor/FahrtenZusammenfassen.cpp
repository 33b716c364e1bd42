/*
 * Finds pairs of trips with equal times, trip bytes and attribute fields, and merges those whose
 * footnote 1 or FA footnote values are the two given footnotes. The earlier trip takes the new
 * footnote; the later one is deactivated and marked 999. The fixed four-pass merge feeds each
 * pass's result into the next.
 */
#include "timetable_window/editor/FahrtenZusammenfassen.h"

#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/EditorFahrtenZusammenfassenDaten.h"

bool FahrtenZusammenfassbar(const TLinienPlan& plan, int a, int b) {
    // Rows run from 1 to the stop count; the first differing cell ends the comparison.
    for (int r = 1; r <= plan.GetHStAnz(); ++r)
        if (plan.GetZeit(a, r) != plan.GetZeit(b, r)) return false;
    if (plan.FahrtByte[static_cast<std::size_t>(a)] != plan.FahrtByte[static_cast<std::size_t>(b)])
        return false;
    const TFahrtattribut& x = plan.Fahrtattribute.GetAttribut(a);
    const TFahrtattribut& y = plan.Fahrtattribute.GetAttribut(b);
    // The FA footnote and footnote 1 are left out here because the caller compares them itself.
    return x.VMittel == y.VMittel && x.Linie == y.Linie && x.Zug == y.Zug && x.Kurs == y.Kurs &&
           x.Kapazitat == y.Kapazitat;
}

int FahrtenZusammenfassen(TLinienPlan& plan, const TEditorFahrtenZusammenfassenDaten& daten) {
    const int a = daten.FussnoteA;
    const int b = daten.FussnoteB;
    auto paar = [a, b](int x, int y) { return (x == a && y == b) || (x == b && y == a); };
    int anzahl = 0;
    const int n = plan.GetFahrtenAnzahl();
    // i runs down from the second-last trip and j from the last trip down to i+1, so each pair
    // with i < j is tried once; trip numbers start at 1.
    for (int i = n - 1; i >= 1; --i) {
        for (int j = n; j > i; --j) {
            if (!FahrtenZusammenfassbar(plan, i, j)) continue;
            // The FA case is tried first. Example under (10, 20 -> 21): trip i with footnote 1 = 3
            // and FA 10, and trip j with footnote 1 = 3 and FA 20. Trip i gets FA 21, and trip j
            // is deactivated with FA 999.
            if (plan.GetFussnote1(i) == plan.GetFussnote1(j) &&
                paar(plan.GetFussnoteFA(i), plan.GetFussnoteFA(j))) {
                plan.SetFussnoteFA(i, daten.FussnoteNeu);
                plan.SetFahrtAktiv(j, false);
                plan.SetFussnoteFA(j, UeberfluessigeFahrtFussnote);
                ++anzahl;
            } else if (plan.GetFussnoteFA(i) == plan.GetFussnoteFA(j) &&
                       paar(plan.GetFussnote1(i), plan.GetFussnote1(j))) {
                plan.SetFussnote1(i, daten.FussnoteNeu);
                plan.SetFahrtAktiv(j, false);
                plan.SetFussnote1(j, UeberfluessigeFahrtFussnote);
                ++anzahl;
            }
        }
    }
    return anzahl;
}

int Fahrten10bis50Zusammenfassen(TLinienPlan& plan) {
    struct TDurchgang {
        int A, B, Neu;
    };
    int anzahl = 0;
    for (const TDurchgang& d :
         {TDurchgang{10, 20, 21}, TDurchgang{30, 40, 43}, TDurchgang{21, 43, 5}, TDurchgang{5, 50, 0}}) {
        TEditorFahrtenZusammenfassenDaten daten;
        daten.FussnoteA = d.A;
        daten.FussnoteB = d.B;
        daten.FussnoteNeu = d.Neu;
        anzahl += FahrtenZusammenfassen(plan, daten);
    }
    return anzahl;
}
