// The rules of the nearby-stop confirmation and the transfer-node notice.
#include <gtest/gtest.h>

#include "shell/auswahl/StrHStAuswahl.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

// Replaces the place's nearby stops with the given (number, minutes) pairs, kept in the given
// order; the list is cleared first, so a second call does not add to the stops already there.
void Setzen(TOrt& ort, const std::vector<std::pair<int, int>>& hst) {
    ort.Haltestellen.Clear();
    for (auto [nr, min] : hst) {
        auto h = std::make_unique<TOrtsHaltestelle>();
        h->Nummer = nr;
        h->Fussweg = min;
        ort.Haltestellen.Add(std::move(h));
    }
}

// One pre-check case: Name becomes the test's name, Haltestellen fill the place and Erwartet must
// hold six entries, because the test reads slots 0 to 5 whatever the number of stops.
struct TVorauswahlFall {
    const char* Name;
    std::vector<std::pair<int, int>> Haltestellen;  // number, minutes
    std::vector<bool> Erwartet;                     // per slot 0..5
};

class StrHStVorauswahl : public ::testing::TestWithParam<TVorauswahlFall> {};

// Asks StrHStVorangekreuzt for each of the six slots; SCOPED_TRACE adds the slot number to any
// failure, so one wrong slot shows which one it is.
TEST_P(StrHStVorauswahl, KreuztDieNahenHaltestellenAn) {
    TOrt ort;
    Setzen(ort, GetParam().Haltestellen);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StrHStVorangekreuzt(ort, i), GetParam().Erwartet[static_cast<std::size_t>(i)]);
    }
}

// As the cases expect, slot 0 is always checked, even at 30 minutes. Another slot is checked up to
// five minutes beyond the nearest stop: nearest 3 gives 7 and 8 checked and 9 not, and nearest 0
// gives 5 checked and 6 not. A slot with stop number 0 is never checked, and an empty place checks
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StrHStVorauswahl,
    ::testing::Values(
        TVorauswahlFall{"Naechste3Andere7bis9",
                        {{1, 3}, {2, 7}, {4, 8}, {5, 9}},
                        {true, true, true, false, false, false}},
        TVorauswahlFall{
            "ErsteIstImmerAngekreuzt", {{1, 30}, {2, 3}}, {true, true, false, false, false, false}},
        TVorauswahlFall{
            "GenauFuenfMehrZaehltNoch", {{1, 0}, {2, 5}, {4, 6}}, {true, true, false, false, false, false}},
        TVorauswahlFall{"LeererPlatzNie", {{1, 2}, {0, 2}, {4, 2}}, {true, false, true, false, false, false}},
        TVorauswahlFall{"SechsGleichNahe",
                        {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 9}},
                        {true, true, true, true, true, true}},
        TVorauswahlFall{"KeineHaltestelle", {}, {false, false, false, false, false, false}}),
    [](const ::testing::TestParamInfo<TVorauswahlFall>& info) { return std::string(info.param.Name); });

// Pads a line name to five characters, with the spare spaces split evenly: "5" gets two spaces on
// each side and "15" one. A three-character name and the empty name come back unchanged.
TEST(StrHStAuswahl, LinienNameZentrieren) {
    EXPECT_EQ(LinienNameZentrieren("5"), "  5  ");
    EXPECT_EQ(LinienNameZentrieren("15"), " 15 ");
    EXPECT_EQ(LinienNameZentrieren("115"), "115");
    EXPECT_EQ(LinienNameZentrieren(""), "");
}

// The flags are per slot: true at slots 1 and 3 keeps stops 2 and 5, in that order. An empty flag
// vector removes every stop.
TEST(StrHStAuswahl, UebernehmenBehaeltNurAngekreuzteInPlatzfolge) {
    TOrt ort;
    Setzen(ort, {{1, 3}, {2, 7}, {4, 8}, {5, 9}});
    StrHStUebernehmen(ort, {false, true, false, true, false, false});
    ASSERT_EQ(ort.Haltestellen.Count(), 2);
    EXPECT_EQ(ort.Haltestellen.GetItem(0)->Nummer, 2);
    EXPECT_EQ(ort.Haltestellen.GetItem(1)->Nummer, 5);
    StrHStUebernehmen(ort, {});
    EXPECT_EQ(ort.Haltestellen.Count(), 0);
}

// With 4 minutes the walk note and four spaces come before the day text; with 0 minutes the day
// text stands alone.
TEST(StrHStAuswahl, FusswegText) {
    EXPECT_EQ(StrHStFusswegText(4, "Mo-Fr Sa "), "(4 min Fußweg)    Mo-Fr Sa ");
    EXPECT_EQ(StrHStFusswegText(0, "So "), "So ");
}

TEST(UmsteigeknotenErsetzen, MitgliedWirdDurchKnotenErsetztMitHinweis) {
    ShellTestSystem system;
    // The list has a header row and one row that makes 4 and 5 members of node stop 2.
    system.ordner.Schreiben("LISTEN/UMSTKNOT.LST", "UHST;ZHST\r\n2;4,5\r\n");
    TUmsteigeknoten knoten;
    knoten.LoadFromFile(system.ordner.Text() + "LISTEN\\UMSTKNOT.LST");
    // Answers every dialog with Ok and records each request, so the notice can be counted and its
    // text read.
    ModalAntworter antworter(mrOk);
    // Member stop 4 comes back as node stop 2, and one information dialog names both stops.
    EXPECT_EQ(UmsteigeknotenErsetzen(4, system.haltestellen, &knoten), 2);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "#BBBMarktplatz#bbb gehört zum Umsteigeknoten #BBBMarkt#bbb und kann nicht als eigenständige "
        "Haltestelle gewählt werden. Alle Haltestellen, die zum Umsteigeknoten gehören, werden automatisch "
        "berücksichtigt.");
    // A stop outside every node, and the node stop itself, stay without a notice.
    EXPECT_EQ(UmsteigeknotenErsetzen(1, system.haltestellen, &knoten), 1);
    // The count is still one: neither stop 1 nor stop 2 showed a dialog.
    EXPECT_EQ(UmsteigeknotenErsetzen(2, system.haltestellen, &knoten), 2);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

// A chosen place: a stop place's stop (and record number) becomes its node stop; of another kind of place
// each nearby stop that belongs to a node is replaced, each with its notice.
TEST(UmsteigeknotenErsetzen, OrtMitKnotenErsetzt) {
    ShellTestSystem system;
    system.ordner.Schreiben("LISTEN/UMSTKNOT.LST", "UHST;ZHST\r\n2;4,5\r\n");
    TUmsteigeknoten knoten;
    knoten.LoadFromFile(system.ordner.Text() + "LISTEN\\UMSTKNOT.LST");
    ModalAntworter antworter(mrOk);
    TOrt haltestelle;
    // Kategorie 1 is the stop place, whose Nummer and Satznummer are both moved to the node stop.
    haltestelle.Kategorie = 1;
    haltestelle.Nummer = haltestelle.Satznummer = 4;
    UmsteigeknotenErsetzen(haltestelle, system.haltestellen, &knoten);
    EXPECT_EQ(haltestelle.Nummer, 2);
    EXPECT_EQ(haltestelle.Satznummer, 2);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);

    TOrt strasse;
    // Kategorie 2 keeps its record number 17; only its nearby stops change.
    strasse.Kategorie = 2;
    strasse.Satznummer = 17;
    Setzen(strasse, {{4, 3}, {1, 5}, {5, 7}});
    UmsteigeknotenErsetzen(strasse, system.haltestellen, &knoten);
    std::vector<int> nahe;
    for (int i = 0; i < strasse.Haltestellen.Count(); ++i) nahe.push_back(strasse.Haltestellen.GetItem(i)->Nummer);
    // Stops 4 and 5 both become node stop 2. The duplicate is kept rather than merged, and each
    // slot keeps its walking minutes.
    EXPECT_EQ(nahe, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(strasse.Satznummer, 17);
    EXPECT_EQ(strasse.Haltestellen.GetItem(2)->Fussweg, 7);
    // Three dialogs in all: one for the stop place and one each for stops 4 and 5 of the street.
    EXPECT_EQ(antworter.Anfragen.size(), 3u);
}

}  // namespace
