// Whole searches with method A on small timetable systems read from the store: the A* search, the check
// of its combination and the chaining, as the search driver runs them. Each network shows one way in which
// the journey printed could be later than the one the A* search found, or missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/methode_a/AStern.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "planner/methode_a/QdAStern.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Verkettung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/planner/PlanerNetzTestHilfe.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

// The first journey: departure, arrival and its legs' lines.
struct Ergebnis {
    int Ab = -1;
    int An = -1;
    std::vector<std::string> Linien;
    bool operator==(const Ergebnis&) const = default;
};

Ergebnis Erste(const TFahrten& fahrten) {
    Ergebnis e;
    if (fahrten.Count() == 0) return e;
    const TFahrt& f = *fahrten.GetItem(0);
    e.Ab = f.TeilFahrten.GetItem(0)->TFStartzeit;
    e.An = f.TeilFahrten.GetItem(f.TeilFahrten.Count() - 1)->TFZielzeit;
    for (int i = 0; i < f.TeilFahrten.Count(); ++i)
        e.Linien.push_back(f.TeilFahrten.GetItem(i)->TFLinie + f.TeilFahrten.GetItem(i)->TFLinienrichtung);
    return e;
}

std::ostream& operator<<(std::ostream& os, const Ergebnis& e) {
    os << "ab " << e.Ab << " an " << e.An << " [";
    for (const std::string& l : e.Linien) os << l << " ";
    return os << "]";
}

// ---- a regional line with a town section -----------------------------------------------------------
//
//   24R  Dorf(1) 19:00 --> Schule(2) 19:05 --> Tor(3) <19:12 --> Markt(4) <19:22 --> Bahnhof(5) 19:30
//   24H  Bahnhof(5) 18:00 --> Markt(4) >18:08 --> Tor(3) >18:18 --> Schule(2) 18:25 --> Dorf(1) 18:30
//   7H   Markt(4) 19:25 --> Bahnhof(5) 19:40                          (a town bus)
//
//   "<" alighting only, ">" boarding only: within the town the regional line carries no local traffic.
class Stadtabschnitt : public ::testing::Test {
protected:
    void SetUp() override {
        netz.Plan("24R", {{1, {1900}}, {2, {1905}}, {3, {Aus + 1912}}, {4, {Aus + 1922}}, {5, {1930}}});
        netz.Plan("24H", {{5, {1800}}, {4, {Ein + 1808}}, {3, {Ein + 1818}}, {2, {1825}}, {1, {1830}}});
        netz.Plan("7H", {{4, {1925}}, {5, {1940}}});
        netz.Fertig();
    }
    Ergebnis Suchen(int von, int nach, int zeit) {
        auto wunsch = netz.Wunsch(von, nach, zeit);
        return Erste(*netz.MethodeA(*wunsch));
    }

    PlanerNetz netz{"Dorf", "Schule", "Tor", "Markt", "Bahnhof"};
    ModalAntworter antworter;
};

}  // namespace

TEST_F(Stadtabschnitt, AussteigenAnEinerNurAusstiegsZeit) {
    // Markt is reached by 24R at <19:22.
    EXPECT_EQ(Suchen(2, 4, 1900), (Ergebnis{1905, 1922, {"24R"}}));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(Stadtabschnitt, KeinEinstiegAnEinerNurAusstiegsZeit) {
    // At Markt the 24R takes no one up: to Bahnhof only the town bus (19:40), not 24R (19:30).
    EXPECT_EQ(Suchen(4, 5, 1915), (Ergebnis{1925, 1940, {"7H"}}));
}

TEST_F(Stadtabschnitt, KeinAussteigenAnEinerNurEinstiegsZeit) {
    // From Bahnhof the 24H sets no one down at Tor (>18:18): back out of town to Schule and in again on
    // 24R, which sets down at Tor at <19:12.
    const Ergebnis e = Suchen(5, 3, 1755);
    EXPECT_EQ(e.An, 1912) << e;
    ASSERT_EQ(e.Linien.size(), 2u) << e;
    EXPECT_EQ(e.Linien[0], "24H");
    EXPECT_EQ(e.Linien[1], "24R");
}

TEST_F(Stadtabschnitt, EinsteigenAnEinerNurEinstiegsZeit) {
    // Boarding 24H at Markt (>18:08) out of town.
    EXPECT_EQ(Suchen(4, 1, 1800), (Ergebnis{1808, 1830, {"24H"}}));
}

TEST_F(Stadtabschnitt, FahrtsucheHaeltSichAnDieMarken) {
    const auto plan = netz.gesamt.LinienPlanHolen("24R", 1);
    ASSERT_TRUE(plan);
    auto wunsch = netz.Wunsch(2, 4, 1900);
    TFahrtSuchErgebnis e;
    FahrtSuchen(netz.umgebung, *wunsch, {.Plan = plan.get(), .Einstieg = 2, .Ausstieg = 4, .Zeit = 1900}, e);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::Gefunden);
    EXPECT_EQ(e.Ankunft, 1922);
    FahrtSuchen(netz.umgebung, *wunsch, {.Plan = plan.get(), .Einstieg = 4, .Ausstieg = 5, .Zeit = 1900}, e);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::KeineFahrt) << "no boarding at <19:22";
    FahrtSuchen(netz.umgebung, *wunsch,
                {.Plan = plan.get(), .Einstieg = 2, .Ausstieg = 4, .Zeit = 1930, .Ankunft = true}, e);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::Gefunden);
    EXPECT_EQ(e.Abfahrt, 1905);
    const auto zurueck = netz.gesamt.LinienPlanHolen("24H", 1);
    ASSERT_TRUE(zurueck);
    FahrtSuchen(netz.umgebung, *wunsch, {.Plan = zurueck.get(), .Einstieg = 1, .Ausstieg = 3, .Zeit = 1750},
                e);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::KeineFahrt) << "no alighting at >18:18";
}

TEST_F(Stadtabschnitt, ErsteAbfahrtUndLetzteAnkunftNachDenMarken) {
    // The main window moves a request to the first departure at the start or the last arrival at the
    // destination: at Markt 24H departs at >18:08 and 24R arrives at <19:22.
    auto wunsch = netz.Wunsch(4, 1, 1800);
    const TSonderwunsche* w = wunsch->Sonderwunsche.get();
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 1800, false, 4, w, 1, 1), 1808);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 1925, true, 4, w, 1, 1), 1922);
    // The terminus is no departure, the first stop no arrival.
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 1800, false, 1, w, 1, 1), 1900);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 1950, true, 1, w, 1, 1), 1830);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 1926, false, 4, w, 1, 1), -1);
}

TEST_F(Stadtabschnitt, ZusatzknotenHaeltSichAnDieMarken) {
    // Tor as a stop that is no node of the matrix: its extra node's neighbours come from the plans. Going
    // out of Tor, 24R takes no one up there and 24H sets down only at Schule and Dorf.
    PlanerNetz ohneTor{"Dorf", "Schule", "Tor", "Markt", "Bahnhof"};
    ohneTor.Plan("24R", {{1, {1900}}, {2, {1905}}, {3, {Aus + 1912}}, {4, {Aus + 1922}}, {5, {1930}}});
    ohneTor.Plan("24H", {{5, {1800}}, {4, {Ein + 1808}}, {3, {Ein + 1818}}, {2, {1825}}, {1, {1830}}});
    ohneTor.Fertig({3});
    auto wunsch = ohneTor.Wunsch(3, 1, 1800);
    const TSuchZustand zustand(*wunsch);
    QdAStern::TVerbindungssuche suche(ohneTor.umgebung, ohneTor.ordner.Text() + "KNOTEN", *wunsch, zustand,
                                      nullptr);
    const int tor = suche.KnotenNrHolen(3, true);
    ASSERT_GT(tor, suche.Matrix->GetN());
    const int schule = suche.Matrix->Position(2);
    const int markt = suche.Matrix->Position(4);
    EXPECT_EQ(suche.Abstand(tor, schule), 7) << "24H from >18:18 to 18:25";
    EXPECT_EQ(suche.Abstand(tor, markt), 7 + 17) << "back to Schule, then 24R to Markt; not 24R from Tor";
    suche.Zurucksetzen();
}

// ---- the chain method A rode lies beyond the chaining's 250 chains -----------------------------------
//
//   1H  Start(1) 8:00 --> X1(2) 8:01 --> X2(3) 8:02 --> ... --> X20(21) 8:20
//   2H  X1 7:41 --> ... --> X19 7:59 --> X20 8:25 --> Y1(22) 8:26 --> ... --> Y19 8:44 --> Y20(41) 8:50
//   3H  Y1 8:01 --> ... --> Y19 8:19 --> Y20 8:55 --> Ziel(42) 9:00
//
// 1H and 2H meet at every X, 2H and 3H at every Y: 20 x 20 ways to ride the three lines. Only the change
// at X20 and at Y20 can be made (2H and 3H pass the other stops before the passenger gets there), and in
// the chaining's order that chain is the 400th.
namespace {

class VieleKetten : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<TTestZeile> eins{{1, {800}}}, zwei, drei;
        for (int i = 1; i <= 20; ++i) {
            eins.push_back({1 + i, {800 + i}});
            zwei.push_back({1 + i, {i < 20 ? 740 + i : 825}});
        }
        for (int j = 1; j <= 20; ++j) {
            zwei.push_back({21 + j, {j < 20 ? HHMMSumme(825, j) : 850}});
            drei.push_back({21 + j, {j < 20 ? 800 + j : 855}});
        }
        drei.push_back({42, {900}});
        netz.Plan("1H", eins);
        netz.Plan("2H", zwei);
        netz.Plan("3H", drei);
        netz.Fertig();
    }
    static std::vector<std::string> Namen() {
        std::vector<std::string> namen{"Start"};
        for (int i = 1; i <= 20; ++i) namen.push_back("X" + std::to_string(i));
        for (int j = 1; j <= 20; ++j) namen.push_back("Y" + std::to_string(j));
        namen.push_back("Ziel");
        return namen;
    }

    PlanerNetz netz{Namen()};
    ModalAntworter antworter;
};

}  // namespace

TEST_F(VieleKetten, DieKetteDerASternSucheKommtZuerst) {
    auto wunsch = netz.Wunsch(1, 42, 755);
    // What the A* search rode: its lines with the rows and stops of each leg.
    std::vector<TKettenGlied> weg;
    const std::vector<std::string> linien =
        ASternSuche(netz.umgebung, *wunsch, &netz.umsteigezeiten, netz.ordner.Text() + "KNOTEN", &weg);
    ASSERT_EQ(linien, (std::vector<std::string>{"1H", "2H", "3H"}));
    ASSERT_EQ(weg.size(), 3u);
    EXPECT_EQ(weg[0], (TKettenGlied{1, 21, 1, 21}));
    EXPECT_EQ(weg[1], (TKettenGlied{20, 40, 21, 41}));
    EXPECT_EQ(weg[2], (TKettenGlied{20, 21, 41, 42}));

    // The chaining takes that chain first and fills the rest of the store from its enumeration.
    TLinienKombination kombination;
    for (int k = 1; k <= 3; ++k) kombination.SetLinie(k, linien[static_cast<std::size_t>(k - 1)]);
    kombination.Anzahl = 3;
    kombination.Weg = weg;
    TVerkettung verkettung(netz.umgebung, *wunsch);
    ASSERT_TRUE(verkettung.KettenBilden(kombination));
    ASSERT_EQ(verkettung.Ketten().Anzahl(), TKetten::MaxKetten);
    EXPECT_TRUE(std::equal(weg.begin(), weg.end(), verkettung.Ketten().Kette(0)));
}

TEST_F(VieleKetten, MethodeAFindetIhreFahrt) {
    auto wunsch = netz.Wunsch(1, 42, 755);
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)), (Ergebnis{800, 900, {"1H", "2H", "3H"}}));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(VieleKetten, EinWegWirdNurGenommenWennErPasstUndNichtZweimal) {
    auto wunsch = netz.Wunsch(1, 42, 755);
    TLinienKombination kombination;
    for (int k = 1; k <= 3; ++k) kombination.SetLinie(k, std::to_string(k) + "H");
    kombination.Anzahl = 3;
    // The enumeration's first two chains: 1H from Start to X1, 2H from X1 to Y1 (then Y2), 3H to Ziel.
    const std::vector<TKettenGlied> erste{{1, 2, 1, 2}, {1, 21, 2, 22}, {1, 21, 22, 42}};
    const std::vector<TKettenGlied> zweite{{1, 2, 1, 2}, {1, 22, 2, 23}, {2, 21, 23, 42}};
    TVerkettung verkettung(netz.umgebung, *wunsch);
    ASSERT_TRUE(verkettung.KettenBilden(kombination));
    ASSERT_TRUE(std::equal(erste.begin(), erste.end(), verkettung.Ketten().Kette(0)));
    ASSERT_TRUE(std::equal(zweite.begin(), zweite.end(), verkettung.Ketten().Kette(1)));

    // A chain whose rows are not those of the lines' plans at its stops is left out.
    kombination.Weg = {{1, 21, 1, 21}, {20, 40, 21, 41}, {20, 20, 41, 42}};
    ASSERT_TRUE(verkettung.KettenBilden(kombination));
    EXPECT_TRUE(std::equal(erste.begin(), erste.end(), verkettung.Ketten().Kette(0)));

    // A chain the enumeration also makes comes first and only once.
    kombination.Weg = zweite;
    ASSERT_TRUE(verkettung.KettenBilden(kombination));
    EXPECT_TRUE(std::equal(zweite.begin(), zweite.end(), verkettung.Ketten().Kette(0)));
    EXPECT_TRUE(std::equal(erste.begin(), erste.end(), verkettung.Ketten().Kette(1)));
    EXPECT_FALSE(std::equal(zweite.begin(), zweite.end(), verkettung.Ketten().Kette(2)));
}

// ---- a night bus after midnight ----------------------------------------------------------------------
//
//   N1H  (night bus; the plan of day type 1 holds the nights after Monday to Friday, in the evening's
//         times)  Hbf(1) 23:45 24:45 --> Platz(2) 23:55 24:55 --> Dorf(3) 24:06 25:06
//   5H   (day bus)  Hbf(1) 5:20 --> Dorf(3) 5:39
//
// On Wednesday at 0:30 the night bus of the night from Tuesday leaves Hbf at 0:45.
namespace {

class NachtbusDerVornacht : public ::testing::Test {
protected:
    void SetUp() override {
        netz.Plan("N1H", {{1, {2345, 2445}}, {2, {2355, 2455}}, {3, {2406, 2506}}}, vmNachtBus);
        netz.Plan("5H", {{1, {520}}, {3, {539}}});
        netz.Fertig();
    }

    PlanerNetz netz{"Hbf", "Platz", "Dorf"};
    ModalAntworter antworter;
};

}  // namespace

TEST_F(NachtbusDerVornacht, AmMorgenFaehrtDerNachtbusDerVornacht) {
    auto wunsch = netz.Wunsch(1, 3, 30);
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)), (Ergebnis{45, 106, {"N1H"}}));
    // Late in the evening the same plan is the following night's.
    auto abends = netz.Wunsch(1, 3, 2350);
    EXPECT_EQ(Erste(*netz.MethodeA(*abends)), (Ergebnis{2445, 2506, {"N1H"}}));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(NachtbusDerVornacht, AnkunftBisZumMorgen) {
    auto wunsch = netz.Wunsch(2, 3, 110, true);
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)), (Ergebnis{55, 106, {"N1H"}}));
}

TEST_F(NachtbusDerVornacht, FahrtsucheLinienUndErsteAbfahrtAmMorgen) {
    auto wunsch = netz.Wunsch(1, 3, 30);
    const auto plan = netz.gesamt.LinienPlanHolen("N1H", 1);
    ASSERT_TRUE(plan);
    TFahrtSuchErgebnis e;
    FahrtSuchen(netz.umgebung, *wunsch, {.Plan = plan.get(), .Einstieg = 1, .Ausstieg = 3, .Zeit = 30}, e);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::Gefunden);
    EXPECT_EQ(e.Fahrt, 2);
    EXPECT_EQ(e.Abfahrt, 45);
    EXPECT_EQ(e.Ankunft, 106);
    // Tuesday's evening trip lies before the travel day.
    FahrtSuchen(netz.umgebung, *wunsch,
                {.Plan = plan.get(), .Einstieg = 1, .Ausstieg = 3, .Zeit = 10, .Ankunft = true}, e);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::KeineFahrt);

    // Method B's lines at the stop within its window, and the main window's first departure.
    TMyStringList linien;
    LinienAnHaltestelle(netz.umgebung, 1,
                        {.Von = 0,
                         .Bis = 200,
                         .Wuensche = wunsch->Sonderwunsche.get(),
                         .VTag = 1,
                         .NachtVorVTag = 1,
                         .NachtNachVTag = 1,
                         .NachtVorher = true},
                        linien);
    EXPECT_TRUE(linien.Contains("N1")) << linien.GetCommaText();
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 30, false, 1, wunsch->Sonderwunsche.get(), 1, 1),
              45);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 110, true, 3, wunsch->Sonderwunsche.get(), 1, 1),
              106);
}

// ---- an earlier arrival by a line one may not change from ------------------------------------------
//
//   510H  Start(1) 21:40 --> Markt(2) 21:45 --> Hbf(3) 21:50
//   TH    Markt(2) 22:00 --> Hbf(3) 22:05
//   R7H   Hbf(3) 22:10 --> Ziel(4) 22:30
//
//   Explicit transfer: between 510 and R7 one changes only at Kreuz(5), so not at Hbf.
//
// At Hbf the arrival by 510 (21:50) is earlier than the one by T (22:05), but only the one by T goes on
// with R7: the earlier arrival must not hide it.
TEST(UmstiegNachAnkunftslinie, FruehereAnkunftMitAndererLinieVerdecktDenWegNicht) {
    PlanerNetz netz{"Start", "Markt", "Hbf", "Ziel", "Kreuz"};
    netz.Plan("510H", {{1, {2140}}, {2, {2145}}, {3, {2150}}});
    netz.Plan("TH", {{2, {2200}}, {3, {2205}}});
    netz.Plan("R7H", {{3, {2210}}, {4, {2230}}});
    netz.ExpliziteUmstiege("510 R7;5\r\n");
    netz.Fertig();
    ModalAntworter antworter;
    auto wunsch = netz.Wunsch(1, 4, 2130);
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)), (Ergebnis{2140, 2230, {"510H", "TH", "R7H"}}));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// ---- more plans than the store's cache holds ---------------------------------------------------------
//
// The network of PlanerNetzMehrPlaeneAlsDerCache (the store caches 8 plans). The search meets all twelve;
// had it kept every plan it met pinned until it ends, the cache would overflow at the ninth ("Überlauf des
// Gesamtfahrplancaches.") and the store hand out no further plan, so that the lines on to Hof were lost
// and nothing was found.
TEST(MehrPlaeneAlsDerCache, DieSucheFindetIhrenWegOhneUeberlauf) {
    PlanerNetzMehrPlaeneAlsDerCache netz;
    ModalAntworter antworter;
    auto wunsch = netz.Wunsch(1, 7, 755);
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)),
              (Ergebnis{800, 855, {"11H", "12H", "13H", "14H", "15H", "16H"}}));
    EXPECT_TRUE(antworter.Anfragen.empty()) << antworter.Anfragen.front().Text;
    // The search lets go of every plan it pinned: the store's cache takes other plans again.
    netz.AchtPlaeneWiederHolbar();
    EXPECT_TRUE(antworter.Anfragen.empty());
    // The next search keeps the plan entries of the first (ASternVorrat) without their plans: it fetches
    // what it needs again, finds the same and lets go again.
    wunsch = netz.Wunsch(1, 7, 755);
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)),
              (Ergebnis{800, 855, {"11H", "12H", "13H", "14H", "15H", "16H"}}));
    netz.AchtPlaeneWiederHolbar();
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// ---- "Suche abbrechen" while a step runs -------------------------------------------------------------
//
// On the network of VieleKetten: the user presses "Suche abbrechen" at the second event pump of a step
// (the first is the search window's own, before the step starts). The step ends at its next pump, and the
// search runs no further step: at most the search window's own pumps follow.
namespace {

class SchrittAnzeige : public TVerbindungSucheAnzeige {
public:
    void StatusSetzen(TSuchStatus status, TSuchMarke marke) override {
        if (marke == smLaeuft || marke == smAStern) {
            Schritt = status;
            Marke = marke;
            Pumpen = 0;
        }
    }
    TSuchStatus Schritt = ssSuchen;
    TSuchMarke Marke = smLeer;
    int Pumpen = 0;  // pumps since the step began
};

struct AbbruchFall {
    const char* Name;
    TSuchStatus Schritt;
    TSuchMarke Marke;
};

class AbbruchImSchritt : public VieleKetten, public ::testing::WithParamInterface<AbbruchFall> {};

}  // namespace

TEST_P(AbbruchImSchritt, EndetSofort) {
    const AbbruchFall& fall = GetParam();
    auto wunsch = netz.Wunsch(1, 42, 755);
    TFahrten fahrten;
    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    NurMethodeASchritte schritte(netz.umgebung, *wunsch, alte, fertige, fahrten);
    SchrittAnzeige anzeige;
    TVerbindungSuche suche(schritte, anzeige);
    TLaufendeUhr uhr;  // every step of the loops lets events run
    int pumpen = 0;
    int beimAbbruch = -1;
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        ++pumpen;
        if (beimAbbruch >= 0 || anzeige.Schritt != fall.Schritt || anzeige.Marke != fall.Marke) return;
        if (++anzeige.Pumpen == 2) {
            suche.Abbrechen();
            beimAbbruch = pumpen;
        }
    });
    suche.Suchen(SuchZeitLimit(1.0), true);
    EreignisPumpeSetzen(alt);
    ASSERT_GE(beimAbbruch, 0) << "the step let events run";
    EXPECT_TRUE(suche.Abbruch());
    EXPECT_LE(pumpen - beimAbbruch, 3) << "pumps after the cancel";
    EXPECT_EQ(fahrten.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Schritte, AbbruchImSchritt,
                         ::testing::Values(AbbruchFall{"MethodeA", ssSuchen, smAStern},
                                           AbbruchFall{"Verkettung", ssRechnen, smLaeuft}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- a via stop on the bus ridden -------------------------------------------------------------------
//
//   510H  Hbf(1) 7:05 --> Markt(2) 7:08 --> Heide(3) 7:17 --> Bahnhof(4) 7:29 --> Schule(5) 7:37
//   1H    Hbf(1) 7:00 --> Markt(2) 7:03
//   R7H   Hbf(1) 7:10 --> Bahnhof(4) 7:25
//
//   Explicit transfer: between 510 and R7 one changes only at Bahnhof(4).
//
// A journey from Hbf to Schule via a stop of the 510 stays on the 510 through it: the via stop is passed
// on the vehicle ridden, which is no change, so the explicit transfers of the 510 (a record that names the
// 510) do not bar riding on at a stop they do not list.
class UeberHaltestelleImBus : public ::testing::TestWithParam<int> {};

TEST_P(UeberHaltestelleImBus, DieFahrtBleibtImBusUndPassiertDenUeberHalt) {
    PlanerNetz netz{"Hbf", "Markt", "Heide", "Bahnhof", "Schule"};
    netz.Plan("510H", {{1, {705}}, {2, {708}}, {3, {717}}, {4, {729}}, {5, {737}}});
    netz.Plan("1H", {{1, {700}}, {2, {703}}});
    netz.Plan("R7H", {{1, {710}}, {4, {725}}});
    netz.ExpliziteUmstiege("510 R7;4\r\n");
    netz.Fertig();
    ModalAntworter antworter;
    auto wunsch = netz.Wunsch(1, 5, 700);
    wunsch->UberHSt = GetParam();
    const auto fahrten = netz.MethodeA(*wunsch);
    EXPECT_EQ(Erste(*fahrten), (Ergebnis{705, 737, {"510H", "510H"}}));
    ASSERT_GT(fahrten->Count(), 0);
    const TFahrt& f = *fahrten->GetItem(0);
    EXPECT_EQ(f.TeilFahrten.GetItem(0)->TFZielHSt, GetParam());
    EXPECT_EQ(f.TeilFahrten.GetItem(0)->TFFahrtNr, f.TeilFahrten.GetItem(1)->TFFahrtNr);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

INSTANTIATE_TEST_SUITE_P(Ueberhalte, UeberHaltestelleImBus, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 2 ? "Markt" : "Heide");
                         });

// ---- the backward pass's window misses the first leg ---------------------------------------------------
//
//   1H  Anger(1) 10:05 --> Bruecke(2) 10:15
//   2H                     Bruecke(2) 10:00 16:30 18:00 --> Zoll(3) 10:30 17:00 18:30
//   3H  Anger(1) 9:30 10:40 --> Bruecke(2) 12:05 17:40                  (only with mitUmweg)
//
// From Anger at 10:00 the forward pass finds 1H and 2H, arriving 17:00. The backward pass from 17:00
// takes a line only where it serves the stop within 12:00 to 17:00: not 1H, which is at Bruecke at 10
// only. Without 3H it finds nothing; with 3H it finds 3H at 9:30, before the request, whose lines ridden
// from 10:00 would arrive at 18:30. Either way the forward pass's journey is the answer.
namespace {

class RueckwaertsFenster : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        netz.Plan("1H", {{1, {1005}}, {2, {1015}}});
        netz.Plan("2H", {{2, {1000, 1630, 1800}}, {3, {1030, 1700, 1830}}});
        if (GetParam()) netz.Plan("3H", {{1, {930, 1040}}, {2, {1205, 1740}}});
        netz.Fertig();
    }

    PlanerNetz netz{"Anger", "Bruecke", "Zoll"};
    ModalAntworter antworter;
};

}  // namespace

TEST_P(RueckwaertsFenster, DieFahrtDesVorwaertslaufsBleibt) {
    auto wunsch = netz.Wunsch(1, 3, 1000);
    std::vector<TKettenGlied> weg;
    const std::vector<std::string> linien =
        ASternSuche(netz.umgebung, *wunsch, &netz.umsteigezeiten, netz.ordner.Text() + "KNOTEN", &weg);
    EXPECT_EQ(linien, (std::vector<std::string>{"1H", "2H"}));
    EXPECT_EQ(weg.size(), linien.size());
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)), (Ergebnis{1005, 1700, {"1H", "2H"}}));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

INSTANTIATE_TEST_SUITE_P(Rueckwaertslauf, RueckwaertsFenster, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "VorDerAnfrage" : "FindetNichts");
                         });

// The same for an arrival request, the passes the other way round:
//
//   1H                     Bruecke(2) 16:45 --> Zoll(3) 16:55
//   2H  Anger(1) 7:00 10:30 16:30 --> Bruecke(2) 7:30 11:00 17:00
//   3H                     Bruecke(2) 7:55 14:55 --> Zoll(3) 10:50 17:30
//
// At Zoll by 17:00 the backward pass finds 2H at 10:30 and 1H. The forward pass from 10:30 takes a line
// only where it serves the stop within 10:00 to 15:00: not 1H, which is at Bruecke at 16 only; it finds
// 3H, arriving 17:30, after the request, whose lines ridden back from 17:00 would leave Anger at 7:00.
TEST(RueckwaertsFensterAnkunft, DieFahrtDesErstenLaufsBleibt) {
    PlanerNetz netz{"Anger", "Bruecke", "Zoll"};
    netz.Plan("1H", {{2, {1645}}, {3, {1655}}});
    netz.Plan("2H", {{1, {700, 1030, 1630}}, {2, {730, 1100, 1700}}});
    netz.Plan("3H", {{2, {755, 1455}}, {3, {1050, 1730}}});
    netz.Fertig();
    ModalAntworter antworter;
    auto wunsch = netz.Wunsch(1, 3, 1700, true);
    const std::vector<std::string> linien =
        ASternSuche(netz.umgebung, *wunsch, &netz.umsteigezeiten, netz.ordner.Text() + "KNOTEN");
    EXPECT_EQ(linien, (std::vector<std::string>{"2H", "1H"}));
    EXPECT_EQ(Erste(*netz.MethodeA(*wunsch)), (Ergebnis{1030, 1655, {"2H", "1H"}}));
    EXPECT_TRUE(antworter.Anfragen.empty());
}
