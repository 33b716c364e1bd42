#include "planner/methode_a/AdjazenzMatrix.h"

#include <algorithm>
#include <memory>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "planner/methode_a/KnotenIndex.h"
#include "planner/verkettung/Betriebstage.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

struct TKnotenZeile {
    int Zeile;
    int Zeit;
};

// The node numbers by stop number (0: no node).
std::vector<int> KnotenNachHaltestelle(const TKnotenIndex& index) {
    std::vector<int> knoten(32768, 0);
    for (int i = 0; i < index.Count(); ++i) {
        const int hst = index.Nummern[static_cast<std::size_t>(i)];
        if (hst >= 0 && knoten[static_cast<std::size_t>(hst)] == 0)
            knoten[static_cast<std::size_t>(hst)] = i + 1;
    }
    return knoten;
}

// Lowers the entries of the matrix by the riding times of the plan's active trips between node rows.
void PlanEintragen(const TLinienPlan& plan, const std::vector<int>& knoten, TAdjazenzMatrix& matrix) {
    std::vector<TKnotenZeile> folge;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        if (!plan.IstFahrtAktiv(f)) continue;
        folge.clear();
        for (int r = 1; r <= plan.GetHStAnz(); ++r) {
            const int hst = plan.HStNummer[static_cast<std::size_t>(r)];
            if (hst < 0 || knoten[static_cast<std::size_t>(hst)] == 0) continue;
            const int t = FahrtZeitMin(plan, f, r);
            if (t < 0 || t >= SuchGrenzeMinuten) continue;
            folge.push_back({r, t});
        }
        // By time; equal times keep row order, so the first row is the lowest of the earliest and the
        // last row the highest of the latest.
        std::stable_sort(folge.begin(), folge.end(),
                         [](const TKnotenZeile& a, const TKnotenZeile& b) { return a.Zeit < b.Zeit; });
        // Boarding and alighting as the row and the trip's cell allow them ("<" alighting only, ">"
        // boarding only).
        const auto einsteigbar = [&](int zeile) {
            return plan.IstEinsteigenMoglich(zeile) && FahrtEinstiegZeitMin(plan, f, zeile) >= 0;
        };
        const auto aussteigbar = [&](int zeile) {
            return plan.IstAussteigenMoglich(zeile) && FahrtAusstiegZeitMin(plan, f, zeile) >= 0;
        };
        for (std::size_t b = 0; b + 1 < folge.size(); ++b) {
            if (!einsteigbar(folge[b].Zeile)) continue;
            // Up to the first stop where one can alight and board again: the shortest-path step joins
            // the rides from there on. A stop where one may only alight does not end the ride, or the
            // stops beyond it would look farther than the trip takes.
            const int i =
                knoten[static_cast<std::size_t>(plan.HStNummer[static_cast<std::size_t>(folge[b].Zeile)])];
            int ausgestiegenHSt = -1;
            for (std::size_t e = b + 1; e < folge.size(); ++e) {
                const int hst = plan.HStNummer[static_cast<std::size_t>(folge[e].Zeile)];
                if (aussteigbar(folge[e].Zeile)) {
                    const int j = knoten[static_cast<std::size_t>(hst)];
                    const int dauer = folge[e].Zeit - folge[b].Zeit;
                    if (dauer < matrix.Wert(i, j)) matrix.SetWert(i, j, static_cast<std::int16_t>(dauer));
                    ausgestiegenHSt = hst;
                }
                if (hst == ausgestiegenHSt && einsteigbar(folge[e].Zeile)) break;
            }
        }
    }
}

}  // namespace

void TAdjazenzMatrixErstellenControls::Zeile(const std::string& text) {
    Zeilen.push_back(text);
    if (ZeileAngezeigt) ZeileAngezeigt(text);
}

std::string TAdjazenzMatrix::Bytes() const { return KnotenDateiBytes(N, Matrix); }

int TAdjazenzMatrix::Speichern(const std::string& dateiName) const {
    return KnotenDateiSchreiben(dateiName, N, Matrix, Fehler);
}

bool TAdjazenzMatrix::Erstellen(const std::string& ordner, TGesamtfahrplan& gesamtfahrplan,
                                TAdjazenzMatrixErstellenControls& controls) {
    controls.Zeile("Adjazenzmatrix erstellen:");
    const std::string basis = (ordner.empty() ? ordner : BackslashAnhaengen(ordner)) + KnotenDateiName;
    const std::string matrixDatei = basis + KnotenMatrixEndung;
    const std::string indexDatei = basis + KnotenIndexEndung;

    controls.Zeile("Index wird erstellt...");
    // The index of an earlier build, put back when the new matrix cannot be written.
    std::string altesIndex;
    bool altesIndexDa = false;
    if (DateiExistiert(indexDatei)) {
        try {
            altesIndex = GanzeDateiLesen(indexDatei);
            altesIndexDa = true;
        } catch (const EQdException&) {
        }
    }
    TKnotenIndex index;
    static const THaltestellen keineHaltestellen;
    if (index.Aufbauen(gesamtfahrplan.Haltestellen ? *gesamtfahrplan.Haltestellen : keineHaltestellen,
                       indexDatei) != 0) {
        controls.Zeile("Fehler: " + index.Fehler);
        return false;
    }
    controls.Zeile(indexDatei + " wurde erstellt.");
    N = index.Count();
    controls.Zeile(std::to_string(N) + " Knoten gefunden.");

    Matrix.assign(static_cast<std::size_t>(N) * static_cast<std::size_t>(N), KeineVerbindung);
    controls.Zeile("Matrix wird initialisiert...");
    for (int i = 1; i <= N; ++i) SetWert(i, i, 0);

    controls.Zeile("Anfangswerte werden aus Gesamtfahrplan geholt...");
    const std::vector<int> knoten = KnotenNachHaltestelle(index);
    {
        TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
        for (int e = 0; e < gesamtfahrplan.Index.Count(); ++e) {
            const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(e);
            if (eintrag.Linie.empty() || eintrag.VTag < 1 || eintrag.VTag > 3) continue;
            const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
            if (plan && plan->Geltungszeit != "XXX") PlanEintragen(*plan, knoten, *this);
            EreignissePumpen();
        }
    }

    controls.Zeile("Matrix wird berechnet...");
    // Shortest paths over all pairs (Floyd-Warshall), a whole row at a time: the columns i and k need no
    // exception, as the diagonal stays 0 and no riding time is negative, so a way through k never
    // shortens i -> i or i -> k. Sums stay below 2 x 16382 and fit the 16-bit cells.
    const std::size_t n = static_cast<std::size_t>(N);
    for (int k = 1; k <= N; ++k) {
        const std::int16_t* zeileK = Matrix.data() + Stelle(k, 1);
        for (int i = 1; i <= N; ++i) {
            if (i == k) continue;
            const int ik = Wert(i, k);
            if (ik >= KeineVerbindung) continue;
            std::int16_t* zeileI = Matrix.data() + Stelle(i, 1);
            for (std::size_t j = 0; j < n; ++j) {
                const int summe = ik + zeileK[j];
                if (summe < zeileI[j]) zeileI[j] = static_cast<std::int16_t>(summe);
            }
        }
        EreignissePumpen();
    }

    if (Speichern(matrixDatei) != 0) {
        controls.Zeile("Fehler: " + Fehler);
        // The new index does not belong to the old matrix: take it back.
        try {
            if (altesIndexDa)
                GanzeDateiSchreiben(indexDatei, altesIndex);
            else
                DateiEntfernen(indexDatei);
        } catch (const EQdException& e) {
            controls.Zeile("Fehler: " + e.Message);
        }
        return false;
    }
    controls.Zeile(matrixDatei + " wurde erstellt.");
    return true;
}
