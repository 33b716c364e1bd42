// Operating days: the expression table, the special-day question (once per travel day and half, never
// for a special day the calendar defines) and the footnotes of a trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "tests/common/ModalAntworter.h"
#include "tests/planner/PlanerNetzTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

// Token codes of an expression list, as the table below reads them: a positive number asks whether
// that special day applies, a negative one whether it does not, terms side by side are joined by
// or, UND joins by and, AUF and ZU bracket a group and NICHT stands before a term or group.
constexpr int UND = 0, AUF = 30000, ZU = 30001, NICHT = 30002;

// One row of the table; Negation is passed as the first argument of BetriebstageAusdruckAuswerten
// and inverts a non-empty result, e.g. {3} gives true but "Tag3Negiert" false, while an empty list
// stays true even when negated.
struct AusdruckFall {
    const char* Name;
    std::vector<int> Tokens;
    bool Negation;
    bool Erwartet;
};

// Special day 3 and 4 apply on the day, 5 does not.
TSondertagesatz Tageswerte() {
    TSondertagesatz werte;
    werte.SetWert(3, TSondertagesatz::kGilt);
    werte.SetWert(4, TSondertagesatz::kGilt);
    werte.SetWert(5, TSondertagesatz::kGiltNicht);
    return werte;
}

class Ausdruecke : public ::testing::TestWithParam<AusdruckFall> {};

}  // namespace

// Every token refers to special day 3, 4 or 5, which Tageswerte defines, so any question raised
// would show up in antworter and fail the last check.
TEST_P(Ausdruecke, Wert) {
    const AusdruckFall& fall = GetParam();
    TIntegerList tokens;
    for (int t : fall.Tokens) tokens.Add(t);
    TIntegerList antworten, gefragt;
    TPlanerUmgebung umgebung;
    ModalAntworter antworter(mrNo);
    // The fourth argument is false for the day half; the night half below passes true with
    // Sondertage[1].
    EXPECT_EQ(BetriebstageAusdruckAuswerten(fall.Negation, tokens, Tageswerte(), false, antworten, &gefragt, umgebung),
              fall.Erwartet);
    EXPECT_TRUE(antworter.Anfragen.empty()) << "every special day is defined";
}

// The lambda turns Name into the test name, so each Name must be unique and a valid identifier.
// Worked case "Klammer3Und5Oder4": (3 and 5) is false because 5 does not apply, or 4 is true,
// giving true.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Ausdruecke,
    ::testing::Values(AusdruckFall{"Leer", {}, false, true}, AusdruckFall{"LeerNegiert", {}, true, true},
                      AusdruckFall{"Tag3", {3}, false, true}, AusdruckFall{"Tag5", {5}, false, false},
                      AusdruckFall{"NichtTag3", {-3}, false, false}, AusdruckFall{"NichtTag5", {-5}, false, true},
                      AusdruckFall{"Tag3Negiert", {3}, true, false},
                      AusdruckFall{"NotTag3", {NICHT, 3}, false, false},
                      AusdruckFall{"NotNotTag3", {NICHT, NICHT, 3}, false, false},
                      AusdruckFall{"Tag3UndTag4", {3, UND, 4}, false, true},
                      AusdruckFall{"Tag3UndTag5", {3, UND, 5}, false, false},
                      AusdruckFall{"Tag3OderTag5", {3, 5}, false, true},
                      AusdruckFall{"Tag5OderNichtTag4", {5, -4}, false, false},
                      AusdruckFall{"Klammer3Und5Oder4", {AUF, 3, UND, 5, ZU, 4}, false, true},
                      AusdruckFall{"Klammer3Und5Oder5", {AUF, 3, UND, 5, ZU, 5}, false, false},
                      AusdruckFall{"NotKlammer3Und5", {NICHT, AUF, 3, UND, 5, ZU}, false, true},
                      AusdruckFall{"Tag4UndNotKlammer3Oder5", {4, UND, NICHT, AUF, 3, 5, ZU}, false, false},
                      AusdruckFall{"ZuViaDerSpitze", {3, ZU, UND, 4}, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

// A fixture with a travel day on which special day 3 applies, 6 is undefined by day and night, and one
// footnote 7 restricting its trip to special day 6.
class Sondertagfrage : public ::testing::Test {
protected:
    void SetUp() override {
        tag.Datum = 45000;
        tag.Sondertage[0].SetWert(3, TSondertagesatz::kGilt);
        // Day 6 left undefined is what makes footnote 7 raise a question when a trip carrying it
        // is looked up.
        tag.Sondertage[0].SetWert(6, TSondertagesatz::kUndefiniert);
        auto fn = std::make_unique<TFussnote>();
        fn->FN = 7;
        fn->ST1.Add(6);
        fussnoten.Add(std::unique_ptr<TQDSRec>(std::move(fn)));
        // The index is rebuilt after each Add; the footnote 8 test adds to the same list and
        // rebuilds again.
        fussnoten.IndexNeuAufbauen();
        umgebung.Fussnoten = &fussnoten;
        //   row  stop   trip 1  trip 2  trip 3
        //   1    A(1)   0800    0900    1000
        //   2    B(2)   0810    0910    1010      trips 1 and 2 carry footnote 7
        PlanFuellen(plan, {{1, {800, 900, 1000}}, {2, {810, 910, 1010}}});
        // Only trips 1 and 2 carry footnote 7, so trip 3 runs whatever the answer.
        plan.SetFussnote1(1, 7);
        plan.SetFussnote1(2, 7);
    }

    TFahrttag tag;
    TFussnoten fussnoten;
    TPlanerUmgebung umgebung;
    // Declared before plan so it is built first; plan keeps the pointer from get(), and
    // haltestellen must outlive it.
    std::unique_ptr<THaltestellen> haltestellen = TestHaltestellen({"A", "B", "C"});
    TLinienPlan plan{haltestellen.get()};
};

}  // namespace

// As the calls here read, after the trip number come the alighting row and then the boarding row.
TEST_F(Sondertagfrage, WirdProTagUndHalbtagEinmalGestellt) {
    ModalAntworter antworter(mrYes);
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 1, 2, 1));
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 2, 2, 1));
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 3, 2, 1));
    // Trips 1 and 2 both depend on day 6, yet only one question is recorded: the answer lands in
    // SondertagAntworten[0] and the day in SondertagGefragt[0], and the second lookup reads those
    // instead of asking again.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdBestaetigung);
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Sie haben kein spezielles Datum für die Verbindung gewählt (oder in der Kalenderdatei fehlt für den "
              "gewählten Tag eine Sondertageangabe).\r\r"
              "Soll für die Verbindungssuche angenommen werden, dass der betreffende Tag ein #BBB<Sondertag 6>#bbb ist?");
    EXPECT_EQ(tag.SondertagGefragt[0].GetSpaceText(), "6");
    EXPECT_TRUE(tag.SondertagAntworten[0].Contains(6));

    // The night half asks its own question, once.
    TIntegerList tokens;
    tokens.Add(6);
    // Two passes over the night half, so the count rises by one only if the night's answer is also
    // remembered, in the [1] lists.
    for (int i = 0; i < 2; ++i)
        BetriebstageAusdruckAuswerten(false, tokens, tag.Sondertage[1], true, tag.SondertagAntworten[1],
                                      &tag.SondertagGefragt[1], umgebung);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_NE(antworter.Anfragen[1].Text.find("dass die Fahrt in einer #BBBNacht vor einem <Sondertag 6>#bbb stattfindet?"),
              std::string::npos);
}

// With the answer No, both trips carrying footnote 7 are off, trip 3 without a footnote still
// runs, and clearing the answers makes the next lookup ask a second time.
TEST_F(Sondertagfrage, NeinSperrtDieFahrtenUndEinNeuerTagFragtNeu) {
    ModalAntworter antworter(mrNo);
    EXPECT_FALSE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 1, 2, 1));
    EXPECT_FALSE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 2, 2, 1));
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 3, 2, 1));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    tag.AntwortenLeeren();
    EXPECT_FALSE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 1, 2, 1));
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
}

// A day the calendar defines decides by itself: kGiltNicht blocks trip 1 and kGilt lets it run,
// and neither raises a question, also after AntwortenLeeren.
TEST_F(Sondertagfrage, EinVomKalenderDefinierterTagWirdNieGefragt) {
    ModalAntworter antworter(mrYes);
    tag.Sondertage[0].SetWert(6, TSondertagesatz::kGiltNicht);
    EXPECT_FALSE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 1, 2, 1));
    tag.Sondertage[0].SetWert(6, TSondertagesatz::kGilt);
    tag.AntwortenLeeren();
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 1, 2, 1));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

// Without a list of asked days (nullptr) nothing is asked: the undefined day 6 answers 'J' like
// the applying day 3, and only kGiltNicht gives 'N'.
TEST_F(Sondertagfrage, OhneGefragtListeKeineFrageUndJa) {
    ModalAntworter antworter(mrNo);
    TIntegerList antworten;
    EXPECT_EQ(SondertagErfragen(6, tag.Sondertage[0], false, nullptr, umgebung), 'J');
    EXPECT_EQ(SondertagErfragen(3, tag.Sondertage[0], false, nullptr, umgebung), 'J');
    tag.Sondertage[0].SetWert(3, TSondertagesatz::kGiltNicht);
    EXPECT_EQ(SondertagErfragen(3, tag.Sondertage[0], false, nullptr, umgebung), 'N');
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(Sondertagfrage, AbschnittDerFussnoteBetrifftDieFahrtNicht) {
    // Footnote 8 restricts only the section from stop 2 on; a ride from row 1 to row 2 touches it at its
    // end, a ride of a plan that stops earlier does not.
    auto fn = std::make_unique<TFussnote>();
    fn->FN = 8;
    fn->ST1.Add(5);  // special day 5 does not apply
    fn->VH1 = 3;
    fn->BH1 = 3;
    fussnoten.Add(std::unique_ptr<TQDSRec>(std::move(fn)));
    fussnoten.IndexNeuAufbauen();
    // Day 5 defined as not applying, so wherever footnote 8 holds the trip is blocked without a
    // question.
    tag.Sondertage[0].SetWert(5, TSondertagesatz::kGiltNicht);
    //   row  stop   trip 1
    //   1    A(1)   0800
    //   2    B(2)   0810
    //   3    C(3)   0820    footnote 8 holds only between C and C
    TLinienPlan drei(nullptr);
    PlanFuellen(drei, {{1, {800}}, {2, {810}}, {3, {820}}});
    drei.SetFussnote1(1, 8);
    ModalAntworter antworter(mrYes);
    // The ride ending at row 2 runs, while the one from row 2 to row 3, which reaches stop C named
    // by VH1 and BH1, is blocked by footnote 8.
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, drei, tag, 1, 2, 1));
    EXPECT_FALSE(FahrtVerkehrtAmFahrttag(umgebung, drei, tag, 1, 3, 2));
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(Sondertagfrage, FehlendeZeilenKommenAusDerFahrt) {
    ModalAntworter antworter(mrYes);
    // A row of 0 is taken from the trip: boarding at row 2, the last one, leaves no row to alight
    // at, so that call is false.
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 3, 0, 1));
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 3, 2, 0));
    EXPECT_FALSE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 3, 0, 2)) << "no row after the last";
    // Trip 0, and trip 99 beyond the plan's three trips, both come back true in this fixture.
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 0, 0, 0));
    EXPECT_TRUE(FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 99, 0, 0));
}

namespace {

// The times of one trip whose cells carry every kind of value:
//
//   row  stop      cell      meaning
//   1    Dorf(1)    1900     a plain time
//   2    Tor(2)    <1912     alighting only (10000 + hhmm)
//   3    Markt(3)  >1922     boarding only (20000 + hhmm)
//   4    Post(4)   30000 + 1925, both marks: neither boarding nor alighting
//   5    Bahnhof(5)  -1      no time
//   6    Ende(6)     Ziel    the destination marker 3201
//
// A plan in the explicit model (as the editor holds it) and the same plan read back from the
// whole-timetable store, which hands out plans in the profile model.
struct ZellenFall {
    // Zeit, Einstieg and Ausstieg are minutes after midnight for trip 1 at row Zeile, with -1 for
    // none.
    const char* Name;
    int Zeile;
    int Zeit;
    int Einstieg;
    int Ausstieg;
};

class Zellenmarken : public ::testing::TestWithParam<ZellenFall> {
protected:
    // Built once for all parameters of the suite; the stored plan comes back from the
    // whole-timetable store, netz->gesamt, under line "24R" with 1 as the second argument.
    static void SetUpTestSuite() {
        netz = std::make_unique<PlanerNetz>(
            std::initializer_list<std::string>{"Dorf", "Tor", "Markt", "Post", "Bahnhof", "Ende"});
        netz->Plan("24R", {{1, {1900}},
                           {2, {NurAusstiegMarke + 1912}},
                           {3, {NurEinstiegMarke + 1922}},
                           {4, {BeideHaltMarken + 1925}},
                           {5, {-1}},
                           {6, {ZielanzeigeMarke}}});
        netz->Fertig();
        gespeichert = netz->gesamt.LinienPlanHolen("24R", 1);
    }
    // gespeichert is released before netz, whose store handed it out.
    static void TearDownTestSuite() {
        gespeichert.reset();
        netz.reset();
    }
    static std::unique_ptr<PlanerNetz> netz;
    static std::shared_ptr<TLinienPlan> gespeichert;
};
std::unique_ptr<PlanerNetz> Zellenmarken::netz;
std::shared_ptr<TLinienPlan> Zellenmarken::gespeichert;

}  // namespace

TEST_P(Zellenmarken, ZeitEinstiegUndAusstiegInBeidenZeitmodellen) {
    const ZellenFall& fall = GetParam();
    ASSERT_TRUE(gespeichert);
    // Model 0 is the profile model; the loop below checks the explicit plan and the stored one
    // against the same row values.
    ASSERT_EQ(gespeichert->GetZeitenModell(), 0) << "the store hands out profiles";
    for (const TLinienPlan* plan : {netz->plaene.front().get(), gespeichert.get()}) {
        SCOPED_TRACE(plan->GetZeitenModell() == 0 ? "profile model" : "explicit model");
        EXPECT_EQ(FahrtZeitMin(*plan, 1, fall.Zeile), fall.Zeit);
        EXPECT_EQ(FahrtEinstiegZeitMin(*plan, 1, fall.Zeile), fall.Einstieg);
        EXPECT_EQ(FahrtAusstiegZeitMin(*plan, 1, fall.Zeile), fall.Ausstieg);
    }
}

// 1900 gives 19 × 60 = 1140 minutes; the marked cells lose their mark first, so <1912 gives 1152,
// >1922 gives 1162 and 1925 gives 1165. An alighting-only cell gives no boarding time and a
// boarding-only cell no alighting time, while the both-marks cell, the empty cell and the
// destination marker give -1 for boarding and alighting.
INSTANTIATE_TEST_SUITE_P(Zellen, Zellenmarken,
                         ::testing::Values(ZellenFall{"Zeit", 1, 1140, 1140, 1140},
                                           ZellenFall{"NurAussteigen", 2, 1152, -1, 1152},
                                           ZellenFall{"NurEinsteigen", 3, 1162, 1162, -1},
                                           ZellenFall{"BeideMarken", 4, 1165, -1, -1},
                                           ZellenFall{"Leer", 5, -1, -1, -1},
                                           ZellenFall{"Zielanzeige", 6, -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });
