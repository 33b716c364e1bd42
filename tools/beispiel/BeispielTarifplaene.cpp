/*
 * Builds the dynamic tariff plans of the sample. For each line flagged Tarifplan, in direction H
 * and then R, the route becomes tariff rows: the stops, with pseudo-stop rows wherever the zones
 * change, and fare stages. These rows fill a TLinienPlan of traffic-day type 8 whose columns carry
 * a running number, fare stage, areas, zones, rings and districts. Each plan goes into the overall
 * timetable. The stop tariff data are computed once and shared by every plan.
 */
#include "tools/beispiel/BeispielTarifplaene.h"

#include <algorithm>
#include <memory>

#include "fares/DynTarifPlan.h"
#include "foundation/system/Fehler.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielPlaene.h"

namespace {

constexpr int kTarifVTag = 8;
// Within one town a fare stage every third stop.
constexpr int kStoppsJeTeilstrecke = 3;
// Fare-stage numbers are handed out from 2 to 98; once they run out, further stages get 0.
constexpr int kErsteZahlgrenze = 2;
constexpr int kLetzteZahlgrenze = 98;
// Start of the running number column: 1 for lines without a town section, 1000 for those with one,
// plus the row's index.
constexpr int kStrengerAnfang = 1;
constexpr int kLockererAnfang = 1000;
// The columns of the areas in a block of type 8.
constexpr int kBereichsSpalten = 2;

// Compares the first Anzahl values of both as sorted lists, so {101, 301} equals {301, 101}.
bool GleicheZonen(const TTarifWerte& a, const TTarifWerte& b) {
    std::vector<int> x(a.Werte.begin(), a.Werte.begin() + a.Anzahl);
    std::vector<int> y(b.Werte.begin(), b.Werte.begin() + b.Anzahl);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

// The values of both groups, each once, the first group's first; as many as there is room for.
TTarifWerte Vereinigt(const TTarifWerte& a, const TTarifWerte& b, int platz) {
    // With a = {101}, b = {301, 101} and platz 4 the result is {101, 301}; platz caps it, e.g. at
    // two area columns.
    TTarifWerte w;
    for (const TTarifWerte* g : {&a, &b})
        for (int i = 0; i < g->Anzahl && w.Anzahl < platz; ++i) {
            const std::int32_t wert = g->Werte[static_cast<std::size_t>(i)];
            if (std::find(w.Werte.begin(), w.Werte.begin() + w.Anzahl, wert) == w.Werte.begin() + w.Anzahl)
                w.Anhaengen(wert);
        }
    return w;
}

// The first stop whose Flags contain 'Z', or -1; without one BeispielTarifzeilen inserts no
// boundary rows.
int PseudoHaltestelle(const TBeispielNetz& netz) {
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr)
        if (netz.Haltestellen[nr].Flags.find('Z') != std::string::npos) return static_cast<int>(nr);
    return -1;
}

std::unique_ptr<TLinienPlan> Tarifplan(const TBeispielNetz& netz, const TBeispielLinie& linie, char richtung,
                                       const std::string& geltung,
                                       const std::vector<TBeispielTarifdaten>& daten,
                                       THaltestellen* haltestellen) {
    // The route is copied because direction R runs it reversed, so zone changes and fare stages
    // follow the direction of travel.
    std::vector<int> route = linie.Route;
    if (richtung == 'R') std::reverse(route.begin(), route.end());
    const std::vector<TBeispielTarifzeile> zeilen =
        BeispielTarifzeilen(route, daten, PseudoHaltestelle(netz));
    const int anfang = linie.StadtEnde > 0 ? kLockererAnfang : kStrengerAnfang;

    auto plan = std::make_unique<TLinienPlan>(haltestellen);
    plan->Linie = linie.Name + richtung;
    plan->ExtLinie = linie.Name;
    plan->VMittel = linie.VMittel;
    plan->VTag = kTarifVTag;
    plan->Geltungszeit = geltung;
    plan->Verlauf = BeispielVerlauf(netz, linie, richtung);
    // The row count includes the pseudo-stop rows; the trip count is the block width of a dynamic
    // tariff plan.
    plan->SetHStAnz(static_cast<int>(zeilen.size()));
    plan->SetFahrtenAnzahl(DynTarifBlockbreite);
    // Each data kind maps to a column of block 1: kind 1 running number, 2 fare stage, 3 onward
    // areas, 7 onward zones, 11 onward rings, 15 onward districts.
    auto setzen = [&](int datenart, int zeile, int wert) {
        plan->SetZeit(plan->SpalteFurDatenart(1, datenart), zeile, wert);
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const TBeispielTarifzeile& z = zeilen[i];
        const int zeile = static_cast<int>(i) + 1;
        // Rows start at 1. Stop and assigned stop get the same number, the pseudo stop included.
        plan->HStNummer[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(z.Haltestelle);
        plan->ZugeordneteHStNummer[static_cast<std::size_t>(zeile)] =
            static_cast<std::int16_t>(z.Haltestelle);
        setzen(1, zeile, anfang + static_cast<int>(i));
        setzen(2, zeile, z.Zahlgrenze);
        for (int k = 0; k < kBereichsSpalten; ++k)
            setzen(3 + k, zeile, z.Daten.Bereiche.Werte[static_cast<std::size_t>(k)]);
        for (int k = 0; k < TTarifWerte::MaxAnzahl; ++k) {
            const auto s = static_cast<std::size_t>(k);
            setzen(7 + k, zeile, z.Daten.Zonen.Werte[s]);
            setzen(11 + k, zeile, z.Daten.Ringe.Werte[s]);
            setzen(15 + k, zeile, z.Daten.Kreise.Werte[s]);
        }
    }
    return plan;
}

}  // namespace

std::vector<TBeispielTarifzeile> BeispielTarifzeilen(const std::vector<int>& route,
                                                     const std::vector<TBeispielTarifdaten>& daten,
                                                     int pseudo) {
    std::vector<TBeispielTarifzeile> zeilen;
    // Counting from 0, a stop takes a stage when three stops have passed since the last one; on a
    // uniform route the stages fall on indices 3 and 7, and the first stop never takes one.
    int nummer = kErsteZahlgrenze;
    int seitZahlgrenze = 0;
    auto zahlgrenze = [&] {
        seitZahlgrenze = 0;
        return nummer <= kLetzteZahlgrenze ? nummer++ : 0;
    };
    for (std::size_t i = 0; i < route.size(); ++i) {
        const TBeispielTarifdaten& d = daten[static_cast<std::size_t>(route[i])];
        if (i > 0) {
            const TBeispielTarifdaten& v = daten[static_cast<std::size_t>(route[i - 1])];
            // A boundary row goes in before a stop whose zone set differs from the previous
            // stop's. It merges both stops' data, the previous stop's first, and takes a fare
            // stage, which restarts the count.
            if (pseudo > 0 && !GleicheZonen(d.Zonen, v.Zonen)) {
                TBeispielTarifzeile grenze;
                grenze.Haltestelle = pseudo;
                grenze.Daten.Bereiche = Vereinigt(v.Bereiche, d.Bereiche, kBereichsSpalten);
                grenze.Daten.Zonen = Vereinigt(v.Zonen, d.Zonen, TTarifWerte::MaxAnzahl);
                grenze.Daten.Ringe = Vereinigt(v.Ringe, d.Ringe, TTarifWerte::MaxAnzahl);
                grenze.Daten.Kreise = Vereinigt(v.Kreise, d.Kreise, TTarifWerte::MaxAnzahl);
                grenze.Zahlgrenze = zahlgrenze();
                zeilen.push_back(grenze);
            }
        }
        TBeispielTarifzeile zeile;
        zeile.Haltestelle = route[i];
        zeile.Daten = d;
        if (i > 0 && seitZahlgrenze >= kStoppsJeTeilstrecke)
            zeile.Zahlgrenze = zahlgrenze();
        else
            ++seitZahlgrenze;
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// Returns the number of plans written, two per flagged line. On the first failed write it throws
// EInOutError, and the plans written before it remain.
int TarifplaeneSchreiben(TGesamtfahrplan& gesamt, const TBeispielNetz& netz, const std::string& geltung,
                         THaltestellen* haltestellen) {
    const std::vector<TBeispielTarifdaten> daten = BeispielTarifdaten(netz);
    int anzahl = 0;
    for (const TBeispielLinie& linie : netz.Linien) {
        if (!linie.Tarifplan) continue;
        for (const char richtung : {'H', 'R'}) {
            const auto plan = Tarifplan(netz, linie, richtung, geltung, daten, haltestellen);
            if (!gesamt.LinienPlanSchreiben(*plan))
                throw EInOutError(gesamt.GetDatenDatei(),
                                  "Linienplan " + plan->GetLinieVTag() + " kann nicht geschrieben werden.");
            ++anzahl;
        }
    }
    return anzahl;
}
