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
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Fahrtsuche.h"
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

INSTANTIATE_TEST_SUITE_P(Methoden, Vortagsfahrten, ::testing::Values(TMethode::A, TMethode::B, TMethode::AB),
                         MethodenName);
INSTANTIATE_TEST_SUITE_P(Methoden, VortagsfahrtenMitUmstieg, ::testing::Values(TMethode::A, TMethode::AB),
                         MethodenName);
