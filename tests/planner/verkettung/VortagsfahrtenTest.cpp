// Whole searches just after midnight: the trips of the day before's plans from 24:00 on run in the
// travel day's small hours, 24 hours earlier, for departure and arrival searches and with every method
// (A, B, A+B); they are checked against the day before's day type and operating days, and a night bus
// keeps its own rule for the night before.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/Datum.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/methode_a/QdAStern.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "settings/QuoradaEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/planner/FahrtDruckTestHilfe.h"
#include "tests/planner/PlanerNetzTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

enum class TMethode { A, B, AB };

std::string MethodenName(const ::testing::TestParamInfo<TMethode>& info) {
    switch (info.param) {
        case TMethode::A:
            return "MethodeA";
        case TMethode::B:
            return "MethodeB";
        default:
            return "MethodenAUndB";
    }
}

// The departure, the arrival and the legs of the first journey, "" when there is none.
std::string ErsteVerbindung(const TFahrten& fahrten) {
    return fahrten.Count() == 0 ? std::string() : FahrtText(*fahrten.GetItem(0));
}

//   T1H (tram)
//     day type 1:  A(1) 05:20  24:19 --> B(2) 05:26  24:25       trip 2 (24:19) carries footnote 7
//     day type 2:  A(1) 06:00  24:49 --> B(2) 06:06  24:55
//   B2H (bus, day type 1)
//                                        B(2) 00:35  06:35 --> C(3) 00:40  06:40
//   N5H (night bus, day type 1: its night from the evening on)
//                                                              C(3) 23:50  24:19 --> D(4) 23:58  24:27
//
// Footnote 7: special day 6 applies. The travel day is Wednesday 11.3.2026; its day before has day type 1
// unless a test says otherwise.
class VortagsNetz : public ::testing::Test {
protected:
    void SetUp() override {
        auto fn = std::make_unique<TFussnote>();
        fn->FN = 7;
        fn->ST1.Add(6);
        fussnoten.Add(std::unique_ptr<TQDSRec>(std::move(fn)));
        fussnoten.IndexNeuAufbauen();
        netz.umgebung.Fussnoten = &fussnoten;
        netz.Plan("T1H", {{1, {520, 2419}}, {2, {526, 2425}}}, vmStrassenbahn).SetFussnote1(2, 7);
        netz.Plan("T1H", {{1, {600, 2449}}, {2, {606, 2455}}}, vmStrassenbahn, 2);
        netz.Plan("B2H", {{2, {35, 635}}, {3, {40, 640}}});
        netz.Plan("N5H", {{3, {2350, 2419}}, {4, {2358, 2427}}}, vmNachtBus);
        netz.Fertig();
    }

    // A request whose day before has special day 6 (asked, answered by the answerer).
    std::unique_ptr<TFahrtwunsch> Wunsch(int von, int nach, int zeit, bool ankunft = false) {
        auto wunsch = netz.Wunsch(von, nach, zeit, ankunft);
        // The travel day itself has no special day 6: only the day before's answer counts.
        wunsch->Fahrttag.Sondertage[0].SetWert(6, TSondertagesatz::kGiltNicht);
        wunsch->Fahrttag.Sondertage[1].SetWert(6, TSondertagesatz::kGiltNicht);
        return wunsch;
    }

    PlanerNetz netz{"A", "B", "C", "D"};
    TFussnoten fussnoten;
};

class Vortagsfahrten : public VortagsNetz, public ::testing::WithParamInterface<TMethode> {
protected:
    std::unique_ptr<TFahrten> Suchen(TFahrtwunsch& wunsch) {
        if (GetParam() == TMethode::A) return netz.MethodeA(wunsch);
        return netz.MethodeB(wunsch, GetParam() == TMethode::AB);
    }
};

// The special-day questions among the answerer's requests (method B also reports that the small system
// has no headway statistics).
std::vector<std::string> Sondertagfragen(const ModalAntworter& antworter) {
    std::vector<std::string> fragen;
    for (const TModalAnfrage& a : antworter.Anfragen)
        if (a.Text.find("Sondertag") != std::string::npos) fragen.push_back(a.Text);
    return fragen;
}

// Changing lines: the small system has no line table, from which method B alone takes the lines one may
// change to; methods A and A+B find the change.
class VortagsfahrtenMitUmstieg : public Vortagsfahrten {};

}  // namespace

TEST_P(Vortagsfahrten, AbfahrtKurzNachMitternachtNimmtDieFahrtDesVortags) {
    ModalAntworter antworter(mrYes);
    auto wunsch = Wunsch(1, 2, 10);
    auto fahrten = Suchen(*wunsch);
    ASSERT_EQ(ErsteVerbindung(*fahrten), "T1H 1@19-2@25");
    // The leg names the trip of the day before's plan and keeps the travel day's date.
    const TFahrt& fahrt = *fahrten->GetItem(0);
    EXPECT_EQ(fahrt.TeilFahrten.GetItem(0)->TFFahrtNr, 2);
    EXPECT_TRUE(fahrt.TeilFahrten.GetItem(0)->TFVortag);
    EXPECT_EQ(fahrt.FahrtDaten.VDatum, DatumKodieren(2026, 3, 11));
    // The day before's special day was asked once, as a day (not as the travel day's night).
    const std::vector<std::string> fragen = Sondertagfragen(antworter);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("dass der betreffende Tag ein #BBB<Sondertag 6>#bbb ist?"), std::string::npos);
}

TEST_P(Vortagsfahrten, DerVortagOhneDenSondertagFaehrtNicht) {
    ModalAntworter antworter(mrNo);
    auto wunsch = Wunsch(1, 2, 10);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*wunsch)), "T1H 1@520-2@526");
}

TEST_P(Vortagsfahrten, NachDerLetztenFahrtDesVortagsBleibtAllesWieBisher) {
    ModalAntworter antworter(mrYes);
    auto wunsch = Wunsch(1, 2, 20);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*wunsch)), "T1H 1@520-2@526");
    EXPECT_TRUE(Sondertagfragen(antworter).empty());
}

TEST_P(Vortagsfahrten, AnkunftKurzNachMitternacht) {
    ModalAntworter antworter(mrYes);
    auto wunsch = Wunsch(1, 2, 40, true);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*wunsch)), "T1H 1@19-2@25");
    // Later in the morning the travel day's trip leaves later.
    auto spaeter = Wunsch(1, 2, 600, true);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*spaeter)), "T1H 1@520-2@526");
}

TEST_P(VortagsfahrtenMitUmstieg, VonDerFahrtDesVortagsInDieDesReisetags) {
    ModalAntworter antworter(mrYes);
    auto abfahrt = Wunsch(1, 3, 10);
    auto fahrten = Suchen(*abfahrt);
    ASSERT_EQ(ErsteVerbindung(*fahrten), "T1H 1@19-2@25 B2H 2@35-3@40");
    EXPECT_TRUE(fahrten->GetItem(0)->TeilFahrten.GetItem(0)->TFVortag);
    EXPECT_FALSE(fahrten->GetItem(0)->TeilFahrten.GetItem(1)->TFVortag);
    auto ankunft = Wunsch(1, 3, 45, true);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*ankunft)), "T1H 1@19-2@25 B2H 2@35-3@40");
}

TEST_P(Vortagsfahrten, DerVortagFaehrtNachSeinerTagesart) {
    ModalAntworter antworter(mrYes);
    auto wunsch = Wunsch(1, 2, 10);
    wunsch->Fahrttag.VTagVornacht = 2;
    auto fahrten = Suchen(*wunsch);
    ASSERT_EQ(ErsteVerbindung(*fahrten), "T1H 1@49-2@55");
    EXPECT_EQ(fahrten->GetItem(0)->TeilFahrten.GetItem(0)->TFFahrtNr, 2);
    // Its trip carries no footnote: nothing is asked.
    EXPECT_TRUE(Sondertagfragen(antworter).empty());
}

TEST_P(Vortagsfahrten, DerNachtbusZaehltDieNachtVorherEinmal) {
    ModalAntworter antworter(mrNo);
    auto wunsch = Wunsch(3, 4, 10);
    auto fahrten = Suchen(*wunsch);
    ASSERT_GE(fahrten->Count(), 1);
    EXPECT_EQ(ErsteVerbindung(*fahrten), "N5H 3@19-4@27");
    int nachtbusse = 0;
    for (int i = 0; i < fahrten->Count(); ++i)
        if (FahrtText(*fahrten->GetItem(i)) == "N5H 3@19-4@27") ++nachtbusse;
    EXPECT_EQ(nachtbusse, 1);
}

// The first departure and the last arrival at a stop, to which the main window moves a request more than
// half an hour before (after) them, take the day before's trips from 24:00 on, by its day type.
TEST_F(VortagsNetz, ErsteUndLetzteZeitAnDerHaltestelle) {
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 10, false, 1, nullptr, 1, 1), 520)
        << "without the day before";
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 10, false, 1, nullptr, 1, 1, 1), 19);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 10, false, 1, nullptr, 1, 1, 2), 49);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 20, false, 1, nullptr, 1, 1, 1), 520);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 100, true, 2, nullptr, 1, 1), -1);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 100, true, 2, nullptr, 1, 1, 1), 25);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 24, true, 2, nullptr, 1, 1, 1), -1);
}

// The printout shows the leg of the day before's trip at 0.19 on the travel day's date.
TEST_F(VortagsNetz, DerAusdruckZeigtDieFahrtAmReisetag) {
    GlobaleObjekteAnlegen();
    QuoradaEinstellungen->SetDefaults();
    ModalAntworter antworter(mrYes);
    auto wunsch = Wunsch(1, 2, 10);
    auto fahrten = netz.MethodeA(*wunsch);
    ASSERT_EQ(ErsteVerbindung(*fahrten), "T1H 1@19-2@25");
    const std::vector<TDruckText> texte = FahrtAufA4Drucken(*fahrten->GetItem(0));
    GlobaleObjekteFreigeben();
    const auto gedruckt = [&](const std::string& text) {
        return std::any_of(texte.begin(), texte.end(), [&](const TDruckText& t) { return t.Text == text; });
    };
    EXPECT_TRUE(gedruckt("0.19 Uhr"));
    EXPECT_TRUE(gedruckt("0.25 Uhr"));
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const TDruckText& t) {
        return t.Text.rfind(KurzDatumText(DatumKodieren(2026, 3, 11)) + " (", 0) == 0;
    }));
}

// The lines the searches consider at a stop within a window of the small hours: the day before's hours
// from 24 on count for a line that is no night bus.
TEST_F(VortagsNetz, LinienImFensterDerFruehenStunden) {
    TMyStringList linien;
    TLinienFrage frage{.Von = 0, .Bis = 200, .VTag = 1, .NachtVorVTag = 1, .NachtNachVTag = 1};
    LinienAnHaltestelle(netz.umgebung, 1, frage, linien);
    EXPECT_EQ(linien.Count(), 0) << "the travel day's own hours start at 5";
    frage.VortagVTag = 1;
    LinienAnHaltestelle(netz.umgebung, 1, frage, linien);
    ASSERT_EQ(linien.Count(), 1);
    EXPECT_EQ(linien[0], "T1");
    // The night bus keeps its own rule: its night's hours count only with the night before chosen.
    LinienAnHaltestelle(netz.umgebung, 3, frage, linien);
    EXPECT_FALSE(linien.Contains("N5"));
    frage.NachtVorher = true;
    LinienAnHaltestelle(netz.umgebung, 3, frage, linien);
    EXPECT_TRUE(linien.Contains("N5"));
}

namespace {

// ---- a tram through a via stop, and day before's plans with other rows -------------------------------
//
//   T3H (tram)
//     day type 1:  A(1) 01:20  24:19 --> V(2) 01:22  24:22 --> B(3) 01:26  24:25
//     day type 2:  A(1) 06:00  24:49 --> E(4) 06:03  24:52 --> B(3) 06:06  24:55    another stop in row 2
//     day type 3:  V(2) 06:00  24:49 --> A(1) 06:03  24:52 --> B(3) 06:06  24:55    rows 1 and 2 swapped
//   X4H (bus, day type 1)
//                  A(1) 00:15  -------------------------------> B(3) 00:20         does not pass V
//
// The travel day is Wednesday 11.3.2026 (day type 1); its day before has day type 1 unless a test says
// otherwise.
class VortagsNetzMitUeberhalt : public ::testing::Test {
protected:
    void SetUp() override {
        netz.Plan("T3H", {{1, {120, 2419}}, {2, {122, 2422}}, {3, {126, 2425}}}, vmStrassenbahn);
        netz.Plan("T3H", {{1, {600, 2449}}, {4, {603, 2452}}, {3, {606, 2455}}}, vmStrassenbahn, 2);
        netz.Plan("T3H", {{2, {600, 2449}}, {1, {603, 2452}}, {3, {606, 2455}}}, vmStrassenbahn, 3);
        netz.Plan("X4H", {{1, {15}}, {3, {20}}});
    }

    PlanerNetz netz{"A", "V", "B", "E"};
};

class VortagsfahrtenImNetzMitUeberhalt : public VortagsNetzMitUeberhalt,
                                         public ::testing::WithParamInterface<TMethode> {
protected:
    std::unique_ptr<TFahrten> Suchen(TFahrtwunsch& wunsch) {
        if (GetParam() == TMethode::A) return netz.MethodeA(wunsch);
        return netz.MethodeB(wunsch, GetParam() == TMethode::AB);
    }
};

// Riding through the via stop on the tram is a change from T3 to T3 to method B, which takes the lines
// one may change to from the line table the small system lacks; methods A and A+B find the journey.
class VortagsfahrtenUeberV : public VortagsfahrtenImNetzMitUeberhalt {
protected:
    // From A to B via V, leaving from 0:10 or arriving by 0:40.
    std::unique_ptr<TFahrten> UeberVSuchen(bool ankunft) {
        auto wunsch = netz.Wunsch(1, 3, ankunft ? 40 : 10, ankunft);
        wunsch->UberHSt = 2;
        return Suchen(*wunsch);
    }
};

// Whether every journey of the list passes the stop (boards or alights there).
bool AllePassieren(const TFahrten& fahrten, std::int32_t hst) {
    for (int i = 0; i < fahrten.Count(); ++i) {
        bool passiert = false;
        const TFahrt& f = *fahrten.GetItem(i);
        for (int k = 0; k < f.TeilFahrten.Count(); ++k)
            passiert = passiert || f.TeilFahrten.GetItem(k)->TFStartHSt == hst ||
                       f.TeilFahrten.GetItem(k)->TFZielHSt == hst;
        if (!passiert) return false;
    }
    return true;
}

}  // namespace

// The day before's plan counts only with the travel day's rows: with another stop in a row, or the rows in
// another order, its trips from 24:00 on are not ridden (they would leave from other stops), and the
// request just after midnight gets the travel day's first trip as without the day before.
TEST_P(VortagsfahrtenImNetzMitUeberhalt, EinVortagsplanMitAnderenZeilenZaehltNicht) {
    ModalAntworter antworter(mrYes);
    netz.Fertig();
    for (const int vortag : {2, 3}) {
        SCOPED_TRACE("day type of the day before " + std::to_string(vortag));
        auto wunsch = netz.Wunsch(2, 3, 10);
        wunsch->Fahrttag.VTagVornacht = vortag;
        const auto fahrten = Suchen(*wunsch);
        EXPECT_EQ(ErsteVerbindung(*fahrten), "T3H 2@122-3@126");
        for (int i = 0; i < fahrten->Count(); ++i)
            for (int k = 0; k < fahrten->GetItem(i)->TeilFahrten.Count(); ++k)
                EXPECT_FALSE(fahrten->GetItem(i)->TeilFahrten.GetItem(k)->TFVortag)
                    << FahrtText(*fahrten->GetItem(i));
    }
    // With the travel day's rows the day before's trip is ridden.
    auto wunsch = netz.Wunsch(2, 3, 10);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*wunsch)), "T3H 2@22-3@25");
}

// The first time at V for the main window's adjustment of a request just after midnight counts the day
// before's trips only where the searches ride them: not from a plan of the day before with other rows.
TEST_F(VortagsNetzMitUeberhalt, ErsteZeitNurAusEinemVortagsplanMitDenZeilenDesReisetags) {
    netz.Fertig();
    for (const auto& [vortag, erste] : std::vector<std::pair<int, int>>{{1, 22}, {2, 122}, {3, 122}})
        EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(netz.umgebung, 10, false, 2, nullptr, 1, 1, vortag), erste)
            << "day type of the day before " << vortag;
}

// A request via V just after midnight: its only journey rides the day before's trip through V, staying on
// the tram there, and the bus that is quicker but does not pass V is left out.
TEST_P(VortagsfahrtenUeberV, UeberhaltMitDerFahrtDesVortags) {
    ModalAntworter antworter(mrYes);
    netz.Fertig();
    auto ohne = netz.Wunsch(1, 3, 10);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*ohne)), "X4H 1@15-3@20") << "without the via stop";
    for (const bool ankunft : {false, true}) {
        SCOPED_TRACE(ankunft ? "arrival" : "departure");
        const auto fahrten = UeberVSuchen(ankunft);
        ASSERT_EQ(ErsteVerbindung(*fahrten), "T3H 1@19-2@22 T3H 2@22-3@25");
        EXPECT_TRUE(AllePassieren(*fahrten, 2));
        const TFahrt& fahrt = *fahrten->GetItem(0);
        for (int k = 0; k < 2; ++k) {
            EXPECT_TRUE(fahrt.TeilFahrten.GetItem(k)->TFVortag) << k;
            EXPECT_EQ(fahrt.TeilFahrten.GetItem(k)->TFFahrtNr, 2) << k;
        }
        EXPECT_EQ(fahrt.UberHSt, 2);
    }
}

// Through the via stop the journey goes on with the trip it rides. At V a transfer rule asks 6 minutes
// even of a ride that stays on the tram, so the leg after V is asked from 0:28, after the day before's
// trip has left V (0:22) and after the last time of that plan (24:25): the ride goes on with the trip all
// the same, forwards and backwards.
TEST_P(VortagsfahrtenUeberV, DieFahrtDesVortagsFaehrtDurchDenUeberhaltWeiter) {
    ModalAntworter antworter(mrYes);
    netz.Umsteigezeiten("1;0;2;6;T3;T3;V\r\n");
    netz.Fertig();
    for (const bool ankunft : {false, true}) {
        SCOPED_TRACE(ankunft ? "arrival" : "departure");
        const auto fahrten = UeberVSuchen(ankunft);
        ASSERT_EQ(ErsteVerbindung(*fahrten), "T3H 1@19-2@22 T3H 2@22-3@25");
        const TFahrt& fahrt = *fahrten->GetItem(0);
        EXPECT_TRUE(fahrt.TeilFahrten.GetItem(1)->TFVortag);
        EXPECT_EQ(fahrt.TeilFahrten.GetItem(1)->TFFahrtNr, fahrt.TeilFahrten.GetItem(0)->TFFahrtNr);
    }
}

// The trip lookup asked to go on with a trip of the day before (its number VortagFahrtVersatz + its number
// in that plan, at its own time) finds that trip, at a time after it left (departure) or before it
// arrives (arrival), and after the last time of the day before's plan less 24 hours; without it, the
// travel day's trip.
TEST_F(VortagsNetzMitUeberhalt, DieFahrtsucheFaehrtMitDerFahrtDesVortagsWeiter) {
    netz.Fertig();
    auto wunsch = netz.Wunsch(1, 3, 10);
    const std::shared_ptr<TLinienPlan> plan = netz.gesamt.LinienPlanHolen("T3H", 1);
    ASSERT_TRUE(plan);
    // Going on with the day before's trip 2 (it leaves V at 0:22) or asking without it.
    const int weiter = VortagFahrtVersatz + 2;
    struct TFall {
        const char* Name;
        bool Ankunft;
        int Einstieg, Ausstieg, Zeit;
        bool Weiter;
        int Fahrt, Abfahrt, Ankunftszeit;
    };
    const std::vector<TFall> faelle = {
        {"on from V at 0:23", false, 2, 3, 23, true, weiter, 22, 25},
        {"on from V at 0:28", false, 2, 3, 28, true, weiter, 22, 25},
        {"from V at 0:28", false, 2, 3, 28, false, 1, 122, 126},
        {"back to V by 0:16", true, 1, 2, 16, true, weiter, 19, 22},
        {"to V by 0:16", true, 1, 2, 16, false, 0, -1, -1},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TFahrtSuchErgebnis e;
        FahrtSuchen(netz.umgebung, *wunsch,
                    {.Plan = plan.get(),
                     .Einstieg = fall.Einstieg,
                     .Ausstieg = fall.Ausstieg,
                     .Zeit = fall.Zeit,
                     .Ankunft = fall.Ankunft,
                     .WeiterFahrt = fall.Weiter ? weiter : 0,
                     .WeiterZeit = fall.Weiter ? 22 : 0},
                    e);
        EXPECT_EQ(e.Fahrt, fall.Fahrt);
        if (fall.Fahrt == 0) continue;
        EXPECT_EQ(e.Abfahrt, fall.Abfahrt);
        EXPECT_EQ(e.Ankunft, fall.Ankunftszeit);
    }
}

namespace {

// ---- the day before's latest minute ---------------------------------------------------------------------
//
//   T7H (tram, day type 1)  A(1) 00:18  24:19 --> B(2) 00:19  24:19
//   T8H (tram, day type 1)  C(3) 00:30        --> D(4) 00:40
//            (day type 2)   C(3) 25:15        --> D(4) 25:25
//
// The day before's trip 2 of T7H runs on the travel day at 0:19, the latest minute of its plan, boarding
// and alighting in that minute; trip 1 leaves a minute earlier. The searches pass over the day before's
// trips once a ride could not take any of them: a departure after their latest minute, or (searching
// backwards) a travel day's departure at or after it. T8H serves C after 0:30 only by the trip of a day
// before of day type 2, at 1:15.
class VortagsGrenzNetz : public ::testing::Test {
protected:
    void SetUp() override {
        netz.Plan("T7H", {{1, {18, 2419}}, {2, {19, 2419}}}, vmStrassenbahn);
        netz.Plan("T8H", {{3, {30}}, {4, {40}}}, vmStrassenbahn);
        netz.Plan("T8H", {{3, {2515}}, {4, {2525}}}, vmStrassenbahn, 2);
        netz.Fertig();
    }
    // One pass of method A's search: the departure and arrival it gives (-1 the one it does not).
    std::pair<int, int> ASternLauf(int zeit, bool ankunft) {
        auto wunsch = netz.Wunsch(1, 2, zeit, ankunft);
        const TSuchZustand zustand(*wunsch);
        QdAStern::TVerbindungssuche suche(netz.umgebung, netz.ordner.Text() + "KNOTEN", *wunsch, zustand,
                                          &netz.umsteigezeiten);
        int abfahrt = -1, ankunftszeit = -1;
        EXPECT_EQ(suche.Suchen(abfahrt, ankunftszeit), (std::vector<std::string>{"T7H"}));
        return {abfahrt, ankunftszeit};
    }

    PlanerNetz netz{"A", "B", "C", "D"};
};

class VortagsGrenze : public VortagsGrenzNetz, public ::testing::WithParamInterface<TMethode> {
protected:
    std::unique_ptr<TFahrten> Suchen(TFahrtwunsch& wunsch) {
        if (GetParam() == TMethode::A) return netz.MethodeA(wunsch);
        return netz.MethodeB(wunsch, GetParam() == TMethode::AB);
    }
};

}  // namespace

TEST_P(VortagsGrenze, DieLetzteMinuteDesVortagsZaehlt) {
    ModalAntworter antworter(mrYes);
    auto ab = netz.Wunsch(1, 2, 19);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*ab)), "T7H 1@19-2@19");
    // Arriving by 0:19 the day before's trip leaves a minute later than the travel day's.
    auto an = netz.Wunsch(1, 2, 19, true);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*an)), "T7H 1@19-2@19");
    // A minute later the day before has nothing left: the travel day's evening trip.
    auto spaeter = netz.Wunsch(1, 2, 20);
    EXPECT_EQ(ErsteVerbindung(*Suchen(*spaeter)), "T7H 1@2419-2@2419");
}

// After the travel day's last trip from C only the day before's trip at 1:15 serves it: the check of the
// line at the start and in its window takes the day before's trips up to their last minute on the travel
// day.
TEST_P(VortagsGrenze, NachDerLetztenFahrtDesReisetagsFaehrtNurDerVortag) {
    ModalAntworter antworter(mrYes);
    auto wunsch = netz.Wunsch(3, 4, 110);
    wunsch->Fahrttag.VTagVornacht = 2;
    EXPECT_EQ(ErsteVerbindung(*Suchen(*wunsch)), "T8H 3@115-4@125");
}

// Method A's passes themselves, forwards from 0:19 and backwards from 0:19.
TEST_F(VortagsGrenzNetz, MethodeAFaehrtInDerLetztenMinuteDesVortags) {
    ModalAntworter antworter(mrYes);
    EXPECT_EQ(ASternLauf(19, false), (std::pair<int, int>{-1, 19}));
    EXPECT_EQ(ASternLauf(19, true), (std::pair<int, int>{19, -1}));
    EXPECT_EQ(ASternLauf(20, false), (std::pair<int, int>{-1, 24 * 60 + 19}));
}

INSTANTIATE_TEST_SUITE_P(Methoden, VortagsGrenze, ::testing::Values(TMethode::A, TMethode::B, TMethode::AB),
                         MethodenName);
INSTANTIATE_TEST_SUITE_P(Methoden, Vortagsfahrten, ::testing::Values(TMethode::A, TMethode::B, TMethode::AB),
                         MethodenName);
INSTANTIATE_TEST_SUITE_P(Methoden, VortagsfahrtenMitUmstieg, ::testing::Values(TMethode::A, TMethode::AB),
                         MethodenName);
INSTANTIATE_TEST_SUITE_P(Methoden, VortagsfahrtenImNetzMitUeberhalt,
                         ::testing::Values(TMethode::A, TMethode::B, TMethode::AB), MethodenName);
INSTANTIATE_TEST_SUITE_P(Methoden, VortagsfahrtenUeberV, ::testing::Values(TMethode::A, TMethode::AB),
                         MethodenName);
