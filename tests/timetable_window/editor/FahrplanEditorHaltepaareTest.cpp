// Stop pairs and on-demand stops: the dwell-time correction over the arrival and departure rows of a stop
// with its warnings, the merging of doubled rows with and without questions, on-demand ranges from the
// marked rows, and the conversion of 10000/20000 time marks into ranges.
#include <algorithm>
#include <tuple>

#include "tests/timetable_window/FahrplanEditorTestHilfe.h"

namespace {

// Rows: stop 1, stop 2 twice (a pair), stop 3; trips 1 to 3 empty, trip 4 runs as given.
std::unique_ptr<TLinienPlan> PaarPlan(const std::vector<int>& fahrt4) {
    // Rows 2 and 3 both belong to stop 2 and form the arrival/departure pair that the dwell
    // correction works on. Only trip 4 has times.
    std::vector<TTestPlanZeile> zeilen;
    const int stops[] = {1, 2, 2, 3};
    for (std::size_t r = 0; r < 4; ++r) zeilen.push_back({stops[r], {-1, -1, -1, fahrt4[r]}});
    return FahrplanTestSystem::Plan("5H", 2, zeilen);
}

const std::string AlleGeloescht = "Auf Fahrt 4 wurden alle Zeiten gelöscht.";
const std::string Unterschiedlich =
    "Auf Fahrt 4 sind zwei unterschiedliche Zeiten bei Aufenthalt am Anfang oder Ende der Fahrt eingetragen. "
    "Dies muss von Hand bearbeitet werden";

}  // namespace

// The cases trace the rule. With equal pair times at the start of a trip the upper row is emptied,
// and at the end the lower one. A pair that is the whole trip is emptied with a warning. Differing
// pair times at the start or end stay and warn. A lone time at the start moves down and at the end
// moves up. A lone time mid-trip fills the empty half. The model is marked changed in every case,
// even when nothing moved.
TEST_F(FahrplanEditorTest, AufenthaltKorrigierenFaelle) {
    struct TFall {
        const char* Name;
        std::vector<int> Vorher;
        std::vector<int> Nachher;
        std::vector<std::string> Meldungen;
    };
    const std::vector<TFall> faelle = {
        {"gleiche Zeiten am Anfang", {-1, 700, 700, 710}, {-1, -1, 700, 710}, {}},
        {"gleiche Zeiten am Ende", {740, 750, 750, -1}, {740, 750, -1, -1}, {}},
        {"nur das Paar", {-1, 800, 800, -1}, {-1, -1, -1, -1}, {AlleGeloescht}},
        {"verschiedene Zeiten am Anfang", {-1, 700, 702, 710}, {-1, 700, 702, 710}, {Unterschiedlich}},
        {"verschiedene Zeiten am Ende", {650, 700, 702, -1}, {650, 700, 702, -1}, {Unterschiedlich}},
        {"echter Aufenthalt", {650, 700, 702, 710}, {650, 700, 702, 710}, {}},
        {"nur unten mitten in der Fahrt", {650, -1, 700, 710}, {650, 700, 700, 710}, {}},
        {"nur oben mitten in der Fahrt", {650, 700, -1, 710}, {650, 700, 700, 710}, {}},
        {"nur oben am Anfang", {-1, 700, -1, 710}, {-1, -1, 700, 710}, {}},
        {"nur unten am Ende", {650, -1, 700, -1}, {650, 700, -1, -1}, {}},
        {"nur oben am Ende", {650, 700, -1, -1}, {650, 700, -1, -1}, {}},
        {"nur unten am Anfang", {-1, -1, 700, 710}, {-1, -1, 700, 710}, {}},
        {"einzige Zeit unten", {-1, -1, 700, -1}, {-1, -1, 700, -1}, {}},
        {"keine Zeit", {-1, -1, -1, -1}, {-1, -1, -1, -1}, {}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The plan is loaded with the cursor on trip 1, row 1. The correction still reaches trip
        // 4, as the checks on its column show.
        Laden(PaarPlan(fall.Vorher), 1, 1);
        ModalAntworter antworter(mrOk);
        editor->AufenthaltKorrigieren();
        EXPECT_EQ(Spalte(4), fall.Nachher);
        EXPECT_EQ(Texte(antworter), fall.Meldungen);
        EXPECT_TRUE(modell->Geandert);
    }
}

TEST_F(FahrplanEditorTest, AufenthaltKorrigierenNurBeiGleichemHaltepunkt) {
    Laden(PaarPlan({-1, 700, 700, 710}), 1, 1);
    // Changing the stop-point letter of row 3 makes the two rows different stop points, so the
    // pair is left untouched.
    Plan().HStBuchstabeWechseln(3, true);
    editor->AufenthaltKorrigieren();
    EXPECT_EQ(Spalte(4), (std::vector<int>{-1, 700, 700, 710}));
}

TEST_F(FahrplanEditorTest, DoppelteZeileOhneNachbarnTutNichts) {
    // The cursor row 1 (stop 1) has no neighbouring row of the same stop. Nothing is asked or
    // changed and all four rows remain.
    Laden(PaarPlan({650, 700, 702, 710}), 4, 1);
    ModalAntworter antworter(mrYes);
    editor->DoppelteZeileLoschen();
    EXPECT_EQ(Plan().GetHStAnz(), 4);
    EXPECT_FALSE(modell->Geandert);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(FahrplanEditorTest, DoppelteZeileMitNurBit16VerschiedenOhneFrage) {
    // The cursor sits on row 3, whose neighbour row 2 is the same stop. The two rows differ only
    // in the HStNichtSortiert flag.
    Laden(PaarPlan({650, -1, 705, 710}), 4, 3);
    Plan().SetHStFlags(3, TLinienPlan::HStNichtSortiert);
    modell->HStMarkiert[4] = true;
    // Answering mrNo would refuse any question, but none comes: the rows merge and 0705 fills the
    // empty half. The mark on row 4 shifts up to row 3.
    ModalAntworter antworter(mrNo);
    editor->DoppelteZeileLoschen();
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(Spalte(4), (std::vector<int>{650, 705, 710}));
    EXPECT_EQ(MarkierteHSt(), std::vector<int>{3});
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, DoppelteZeileNeinObenJaUnten) {
    // The cursor row 2 has same-stop neighbours above (bold) and below (barrier-free), so each
    // merge asks first. The first answer, No, keeps the upper row. The second, Yes, merges the
    // lower one, whose flags end up on row 2.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{2, {700}}, {2, {705}}, {2, {-1}}}), 1, 2);
    Plan().SetHStFlags(1, TLinienPlan::HStFett);
    Plan().SetHStFlags(3, TLinienPlan::HStBarrierefrei);
    int frage = 0;
    ModalAntworter antworter([&](TModalAnfrage&) { return ++frage == 1 ? mrNo : mrYes; });
    editor->DoppelteZeileLoschen();
    EXPECT_EQ(Texte(antworter),
              (std::vector<std::string>{
                  "Eigenschaften stimmen nicht mit der darüber liegenden Haltestelle überein. "
                  "Trotzdem löschen und dabei als gleich betrachten?",
                  "Eigenschaften stimmen nicht mit der darunter liegenden Haltestelle überein. "
                  "Trotzdem löschen und dabei als gleich betrachten?"}));
    EXPECT_EQ(Spalte(1), (std::vector<int>{700, 705}));
    EXPECT_EQ(Plan().GetHStFlags(2), TLinienPlan::HStBarrierefrei);
}

TEST_F(FahrplanEditorTest, DoppelteZeileAbbrechenAendertNichts) {
    // Cancel on the flag question leaves both rows, their times and the unchanged state as they
    // were.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{2, {700}}, {2, {-1}}}), 1, 2);
    Plan().SetHStFlags(1, TLinienPlan::HStFett);
    ModalAntworter antworter(mrCancel);
    editor->DoppelteZeileLoschen();
    EXPECT_EQ(Plan().GetHStAnz(), 2);
    EXPECT_EQ(Spalte(1), (std::vector<int>{700, -1}));
    EXPECT_FALSE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, BedarfHalteAusMarkiertenZeilen) {
    std::vector<TTestPlanZeile> zeilen;
    // Eight rows for stops 1 to 6, then 1 and 2 again, with two trips. The cursor is on trip 2.
    for (int r = 0; r < 8; ++r) zeilen.push_back({1 + r % 6, {700 + r, 800 + r}});
    Laden(FahrplanTestSystem::Plan("5H", 1, zeilen), 2, 1);
    for (int h : {3, 4, 7}) modell->HStMarkiert[static_cast<std::size_t>(h)] = true;
    // The marked rows 3 and 4 form one range and row 7 another. Both are stored for the cursor's
    // trip 2 with the sign of the argument, hence -2.
    editor->BedarfHalteSetzen(-1);
    EXPECT_EQ(Plan().BedarfHalte.Eintraege(), (std::vector<TBedarfHalt>{{-2, 3, 4}, {-2, 7, 7}}));
    EXPECT_TRUE(modell->Geandert);
    EXPECT_TRUE(dialoge.KurzMeldungen.empty());
    // Alighting-only ranges of the same trip stand beside them; no mark removes the trip's ranges of a sign.
    modell->HStMarkierungenLoschen();
    modell->HStMarkiert[5] = true;
    editor->BedarfHalteSetzen(1);
    EXPECT_EQ(Plan().BedarfHalte.Eintraege(), (std::vector<TBedarfHalt>{{-2, 3, 4}, {-2, 7, 7}, {2, 5, 5}}));
    modell->HStMarkierungenLoschen();
    editor->BedarfHalteSetzen(-1);
    // With no mark the call removes trip 2's ranges of that sign. The negative ones had already
    // been replaced, so only the positive call is expected to report that none remain.
    EXPECT_TRUE(dialoge.KurzMeldungen.empty());
    editor->BedarfHalteSetzen(1);
    EXPECT_EQ(Plan().BedarfHalte.Count(), 0);
    EXPECT_EQ(dialoge.KurzMeldungen,
              std::vector<std::string>{"Fahrplan enthält keine Nur-Einstieg- oder Nur-Ausstieg-Halte mehr."});
}

// Times carry a mark in their ten-thousands digit, which the conversion strips. The expected
// entries show 1xxxx becoming a range on the positive trip number, 2xxxx on the negative one and
// 3xxxx on both. Adjacent marked rows of a trip join into one range.
TEST_F(FahrplanEditorTest, ZeitmarkenWerdenZuBedarfHalten) {
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 20800}}, {2, {10705, 805}}, {3, {10710, 30810}}}), 1,
          1);
    Plan().BedarfHalte.EintragHinzufugen(1, 2, 1, 3);
    {
        // Cancel on the OK/Cancel question must leave the marked times and the change flag
        // untouched.
        ModalAntworter antworter(mrCancel);
        editor->ZeitmarkenZuBedarfHalten();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen));
        EXPECT_EQ(Plan().GetZeit(1, 2), 10705);
        EXPECT_FALSE(modell->Geandert);
    }
    ModalAntworter antworter(mrOk);
    editor->ZeitmarkenZuBedarfHalten();
    EXPECT_EQ(Spalte(1), (std::vector<int>{700, 705, 710}));
    EXPECT_EQ(Spalte(2), (std::vector<int>{800, 805, 810}));
    std::vector<TBedarfHalt> erwartet{{1, 2, 3}, {2, 3, 3}, {-2, 1, 1}, {-2, 3, 3}};
    std::vector<TBedarfHalt> ist = Plan().BedarfHalte.Eintraege();
    // The order in which the entries are stored is not under test, so both lists are sorted by
    // trip and first row before comparing.
    auto ordnen = [](const TBedarfHalt& a, const TBedarfHalt& b) {
        return std::tie(a.Fahrt, a.Erste) < std::tie(b.Fahrt, b.Erste);
    };
    std::sort(erwartet.begin(), erwartet.end(), ordnen);
    std::sort(ist.begin(), ist.end(), ordnen);
    EXPECT_EQ(ist, erwartet);
    EXPECT_TRUE(modell->Geandert);
}
