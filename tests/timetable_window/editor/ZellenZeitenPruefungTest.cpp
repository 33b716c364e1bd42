// Times a clock cannot show never reach the store: the cell entry (in place and through the time dialog)
// and the automatic time refuse a minute above 59 and keep the old value, the time dialog refuses what a
// cell cannot hold, and a save refuses impossible times and asks before times that run backwards.
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable_window/fenster/ZeitenPruefung.h"

namespace {

struct TZellenZeitFall {
    const char* Name;
    int VTag;
    const char* Text;
    bool Angenommen;
    const char* Meldung;  // part of the refusal
};

class ZellenZeitFall : public FahrplanEditorTest, public ::testing::WithParamInterface<TZellenZeitFall> {};

// Typing straight into the grid cell: the cell at trip 1, row 2 of the standard plan is expected
// to hold 705 before the entry, and that value is what a refusal must leave behind.
TEST_P(ZellenZeitFall, ImGitter) {
    const TZellenZeitFall& fall = GetParam();
    Laden(FahrplanTestSystem::StandardPlan("5H", fall.VTag));
    // Every modal message shown during the test is answered with OK and kept in Anfragen, so the
    // test can count and read the refusals.
    ModalAntworter antworter(mrOk);
    EXPECT_EQ(editor->ZellenTextSetzen(1, 2, fall.Text), fall.Angenommen);
    if (fall.Angenommen) {
        // For an accepted text the stored value is the text read as a number, so a leading digit
        // such as the 2 of "20745" stays part of the stored value, and "-1" stores an empty cell.
        EXPECT_EQ(Plan().GetZeit(1, 2), std::stoi(fall.Text));
        EXPECT_TRUE(antworter.Anfragen.empty());
    } else {
        EXPECT_EQ(Plan().GetZeit(1, 2), 705) << "the old value stays";
        // A refusal must not mark the model as changed, or a later save would write the unchanged
        // plan again.
        EXPECT_FALSE(modell->Geandert);
        // Exactly one message per refusal, and it is an error message, not a question.
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_NE(antworter.Anfragen[0].Text.find(fall.Meldung), std::string::npos)
            << antworter.Anfragen[0].Text;
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    }
}

TEST_P(ZellenZeitFall, UeberDenDialogUhrzeitEingeben) {
    const TZellenZeitFall& fall = GetParam();
    // The cursor is put on trip 1, row 2, so the time dialog acts on the same cell as the in-place
    // entry.
    Laden(FahrplanTestSystem::StandardPlan("5H", fall.VTag), 1, 2);
    const int wert = std::stoi(fall.Text);
    // The dialog stub fills in the value and confirms, as a user pressing OK would; the editor's
    // own check after the dialog has to refuse the value.
    dialoge.ZeitAntwort = [wert](TEditorZeitEingabeDaten& d) {
        d.Wert = wert;
        return true;
    };
    ModalAntworter antworter(mrOk);
    editor->ZeitEingeben();
    if (fall.Angenommen) {
        EXPECT_EQ(Plan().GetZeit(1, 2), wert);
        EXPECT_TRUE(antworter.Anfragen.empty());
    } else {
        EXPECT_EQ(Plan().GetZeit(1, 2), 705) << "the old value stays";
        EXPECT_FALSE(modell->Geandert);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_NE(antworter.Anfragen[0].Text.find(fall.Meldung), std::string::npos)
            << antworter.Anfragen[0].Text;
    }
}

// Both texts are matched as substrings: the first for a minute above 59 or an hour above 31, the
// second for a number the cell's storage cannot hold.
const char* const UhrzeitMeldung = "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 31.59";
const char* const ZellenMeldung = "passt nicht in eine Zelle des Fahrplans";

// Worked cases: "760" has minute 60 and "2599" has minute 99, so both are refused; "3200" is
// refused while "3159" and "3201" pass, and "-1" clears the cell. On type 8 (a data plan) "2599"
// passes, but "40000" is still refused because of the cell's size.
INSTANTIATE_TEST_SUITE_P(Faelle, ZellenZeitFall,
                         ::testing::Values(TZellenZeitFall{"Minute99", 1, "2599", false, UhrzeitMeldung},
                                           TZellenZeitFall{"Minute60", 1, "760", false, UhrzeitMeldung},
                                           TZellenZeitFall{"Stunde32", 1, "3200", false, UhrzeitMeldung},
                                           TZellenZeitFall{"NurAusstiegMinute60", 1, "10760", false, UhrzeitMeldung},
                                           TZellenZeitFall{"Zielanzeige", 1, "3201", true, ""},
                                           TZellenZeitFall{"Spaet", 1, "3159", true, ""},
                                           TZellenZeitFall{"NurEinstieg", 1, "20745", true, ""},
                                           TZellenZeitFall{"Leer", 1, "-1", true, ""},
                                           TZellenZeitFall{"Ueber16Bit", 1, "40000", false, ZellenMeldung},
                                           TZellenZeitFall{"Ueber16BitLeert", 1, "65535", false, ZellenMeldung},
                                           TZellenZeitFall{"Ueber16BitNull", 1, "65536", false, ZellenMeldung},
                                           TZellenZeitFall{"DatenplanBeliebig", 8, "2599", true, ""},
                                           TZellenZeitFall{"DatenplanUeber16Bit", 8, "40000", false, ZellenMeldung}),
                         [](const ::testing::TestParamInfo<TZellenZeitFall>& info) {
                             // The Name field becomes the test name, so every case needs a
                             // distinct identifier.
                             return std::string(info.param.Name);
                         });

TEST_F(FahrplanEditorTest, AutomatischeZeitUeber3159WirdNichtGesetzt) {
    // Trip 2 after trip 1 (20 minutes later): 31.50 + 20 minutes has no cell value.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {3150, -1}}, {2, {3155, -1}}}), 2, 1);
    // A 20-minute step from trip 1 at 31.50 gives 32.10, which has no cell value, so the cell
    // stays empty (-1).
    editor->EditorParameter.Takt = 20;
    ModalAntworter antworter(mrOk);
    editor->ZeitAutomatisch(false);
    EXPECT_EQ(Plan().GetZeit(2, 1), -1);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find(UhrzeitMeldung), std::string::npos);
}

// The checks themselves over a plan.
TEST(ZeitenPruefung, ErsteUngueltigeUndErsteRueckwaertsZeit) {
    FahrplanTestSystem system;
    // Each entry is a row with its stop and then one time per trip: trip 1 reads 7.00, 7.11, 7.10
    // and goes backwards at row 3, while trip 2 goes from 23.50 past midnight.
    auto plan = FahrplanTestSystem::Plan("5H", 1, {{1, {700, 2350}}, {2, {711, 2405}}, {3, {710, 2410}}});
    EXPECT_FALSE(ErsteUngueltigeZeit(*plan).Gefunden());
    const TPlanZelle zurueck = ErsteRueckwaertsZeit(*plan);
    EXPECT_EQ(std::make_pair(zurueck.Fahrt, zurueck.HSt), std::make_pair(1, 3));
    // Setting row 3 to 7.15 makes trip 1 run forward again, so no backward time is left.
    plan->SetZeit(1, 3, 715);
    EXPECT_FALSE(ErsteRueckwaertsZeit(*plan).Gefunden()) << "past midnight as 24.05 runs forward";
    // Minute 99 at trip 2, row 2 makes that cell the first impossible time.
    plan->SetZeit(2, 2, 2399);
    const TPlanZelle falsch = ErsteUngueltigeZeit(*plan);
    EXPECT_EQ(std::make_pair(falsch.Fahrt, falsch.HSt), std::make_pair(2, 2));
    // On type 8 the same 2399 counts as valid, because the check skips data plans.
    plan->VTag = 8;
    EXPECT_FALSE(ErsteUngueltigeZeit(*plan).Gefunden()) << "a data plan holds numbers";
}

class ZeitenSpeichern : public FahrplanEditorTest {
protected:
    // The standard plan is stored first so that LinienPlanOffnen finds "5H" of type 1; any message
    // shown while opening is answered with OK.
    void SetUp() override {
        FahrplanEditorTest::SetUp();
        system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
    }
    // Reads the plan back from the store into a fresh plan, so the assertions look at what was
    // written, not at the editor's working copy.
    std::unique_ptr<TLinienPlan> Gespeichert() {
        auto p = std::make_unique<TLinienPlan>(Haltestellen);
        EXPECT_TRUE(Gesamtfahrplan->LinienPlanLesen("5H", 1, *p));
        return p;
    }
};

// Out-of-range and out-of-order times typed into the cells: the store holds no time above xx:59 and every
// running time along a trip of the saved plan lies between 0 and 24 hours.
TEST_F(ZeitenSpeichern, NurMoeglicheZeitenImSpeicher) {
    {
        ModalAntworter antworter(mrOk);
        EXPECT_FALSE(editor->ZellenTextSetzen(1, 2, "2599"));
        // Minute 64 is refused just like minute 99; neither value reaches the model.
        EXPECT_FALSE(editor->ZellenTextSetzen(1, 3, "1064"));
    }
    // 9.05 -> 6.50 at trip 3 runs backwards.
    ModalAntworter antworter(mrOk);
    EXPECT_TRUE(editor->ZellenTextSetzen(3, 3, "650"));
    EXPECT_TRUE(modell->Geandert);
    // A snapshot of the data file, so the test can show that answering "Nein" writes nothing.
    const std::string vorher = system.DatenDatei();
    {
        ModalAntworter nein(mrNo);
        // Answering "Nein" to the question cancels the save: Speichern returns false and the plan
        // stays marked as changed.
        EXPECT_FALSE(modell->Speichern());
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text,
                  "Die Zeiten der Fahrt in Spalte 3 sind #BBBnicht aufsteigend#bbb (Zeile 3).\r\rSoll der "
                  "Fahrplan trotzdem gespeichert werden?");
        EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    }
    EXPECT_EQ(system.DatenDatei(), vorher) << "nothing saved silently";
    EXPECT_TRUE(modell->Geandert);
    // Setting 9.10 back makes trip 3 run forward, so the next save asks nothing, as the empty
    // Anfragen below confirms.
    editor->ZellenTextSetzen(3, 3, "910");
    {
        ModalAntworter ja(mrYes);
        EXPECT_TRUE(modell->Speichern());
        EXPECT_TRUE(ja.Anfragen.empty());
    }
    const std::unique_ptr<TLinienPlan> gespeichert = Gespeichert();
    const TLinienPlan& p = *gespeichert;
    // Every saved trip is checked row by row; empty cells (negative values) are skipped, and
    // vorige stays -1 until the trip has its first time.
    for (int f = 1; f <= p.GetFahrtenAnzahl(); ++f) {
        int vorige = -1;
        for (int r = 1; r <= p.GetHStAnz(); ++r) {
            const int zeit = p.GetZeit(f, r);
            if (zeit < 0) continue;
            EXPECT_LE(zeit % 100, 59) << f << "/" << r;
            const int minuten = ZellenMinuten(zeit);
            if (vorige >= 0) {
                // Converted to minutes, each step must be between 0 and 24*60, so 23.50 followed
                // by 24.05 counts as 15 minutes forward.
                EXPECT_GE(minuten - vorige, 0) << f << "/" << r;
                EXPECT_LE(minuten - vorige, 24 * 60) << f << "/" << r;
            }
            vorige = minuten;
        }
    }
}

// A plan that holds an impossible time (an older store, a bypassing tool) is not saved.
TEST_F(ZeitenSpeichern, UnmoeglicheZeitVerhindertDasSpeichern) {
    Plan().SetZeitenModell(1);
    // The time is written into the model directly, so the cell-entry check never sees it.
    Plan().SetZeit(2, 2, 2599);
    // The model is marked as changed by hand, so Speichern really tries to save and meets the
    // impossible time.
    modell->Geandert = true;
    const std::string vorher = system.DatenDatei();
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(modell->Speichern());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("Spalte 2, Zeile 2: #BBB2599#bbb"), std::string::npos)
        << antworter.Anfragen[0].Text;
    EXPECT_EQ(system.DatenDatei(), vorher);
    // The store still holds the standard plan's 805 for this cell.
    EXPECT_EQ(Gespeichert()->GetZeit(2, 2), 805);
}

// The editor's own warning comes with "Ja": the out-of-order plan is saved as the user wants.
TEST_F(ZeitenSpeichern, RueckwaertsNachJaGespeichert) {
    // Every question is answered "Ja", so the warning about backward times lets the save go on.
    ModalAntworter antworter(mrYes);
    // 11.11 at row 2 makes trip 1 run backwards; the warning names column 1, and the stored value
    // is 1111.
    ASSERT_TRUE(editor->ZellenTextSetzen(1, 2, "1111"));
    EXPECT_TRUE(modell->Speichern());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("Spalte 1"), std::string::npos);
    EXPECT_EQ(Gespeichert()->GetZeit(1, 2), 1111);
}

}  // namespace
