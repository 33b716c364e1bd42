// Remarks (FPANMERK.TXT) follow the trips and rows they are attached to through every command that
// inserts, deletes, exchanges, moves or sorts trips or rows, in the plan and, after a save, in the remarks
// table and its file: a remark never moves to another trip.
#include <filesystem>

#include "settings/ablage/Programmstart.h"
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/plaene/AnmerkungenZurueckschreiben.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// A remark of line 5H on a trip position, a row position or neither.
void AnmerkungAnlegen(TFahrplanAnmerkungen& tabelle, int vtag, int fpos, int hpos, const std::string& text) {
    auto a = std::make_unique<TFahrplanAnmerkung>(0, &tabelle);
    a->Linie = "5H";
    a->VTAG = vtag;
    a->ZEIT = -1;
    a->FPOS = fpos;
    a->HPOS = hpos;
    a->TEXT = text;
    tabelle.Add(std::move(a));
}

// The trip a remark text names now: the full hour of its first time (the trips' identity), 0 for a
// remark on no trip, -1 when the text is gone.
int AnmerkungsFahrt(const TLinienPlan& plan, const std::string& text) {
    for (int i = 0; i < plan.Anmerkungen->Count(); ++i) {
        const TFahrplanAnmerkung* a = plan.Anmerkungen->GetAnmerkung(i);
        if (a->TEXT != text) continue;
        if (a->FPOS == 0) return 0;
        for (int zeile = 1; zeile <= plan.GetHStAnz(); ++zeile)
            if (plan.GetZeit(a->FPOS, zeile) >= 0) return plan.GetZeit(a->FPOS, zeile) / 100 * 100;
        return -2;
    }
    return -1;
}

// The stop of the row a remark text names now, -1 when the text is gone.
int AnmerkungsHaltestelle(const TLinienPlan& plan, const std::string& text) {
    for (int i = 0; i < plan.Anmerkungen->Count(); ++i) {
        const TFahrplanAnmerkung* a = plan.Anmerkungen->GetAnmerkung(i);
        if (a->TEXT == text) return a->HPOS == 0 ? 0 : plan.HStNummer[static_cast<std::size_t>(a->HPOS)];
    }
    return -1;
}

struct TAnmerkungsBefehl {
    const char* Name;
    int Fahrt, HSt;  // the cursor
    std::function<void(TFahrplanEditor&)> Befehl;
    int FahrtDanach;  // the trip (its 7/8/9 o'clock time) the trip remark names after the command; -1 gone
    int HStDanach;    // the stop the row remark names after the command; -1 gone
};

class AnmerkungenFolgen : public FahrplanEditorTest, public ::testing::WithParamInterface<TAnmerkungsBefehl> {};

TEST_P(AnmerkungenFolgen, DemBefehl) {
    const TAnmerkungsBefehl& fall = GetParam();
    // Trips at 7, 8 and 9 o'clock over stops 1, 2, 3; the remarks on the 8 o'clock trip, on the row of
    // stop 2, on the cell of both and on the whole plan.
    auto plan = FahrplanTestSystem::StandardPlan("5H", 1);
    AnmerkungAnlegen(*FahrplanAnmerkungen, 1, 2, 0, "Fahrt acht");
    AnmerkungAnlegen(*FahrplanAnmerkungen, 0, 0, 2, "Zeile Markt");
    AnmerkungAnlegen(*FahrplanAnmerkungen, 1, 0, 0, "Ganzer Plan");
    plan->AnmerkungenUbernehmen(FahrplanAnmerkungen);
    Laden(std::move(plan), fall.Fahrt, fall.HSt);
    ASSERT_EQ(AnmerkungsFahrt(Plan(), "Fahrt acht"), 800);
    ModalAntworter antworter(mrOk);
    fall.Befehl(*editor);
    EXPECT_EQ(AnmerkungsFahrt(Plan(), "Fahrt acht"), fall.FahrtDanach);
    EXPECT_EQ(AnmerkungsHaltestelle(Plan(), "Zeile Markt"), fall.HStDanach);
    EXPECT_EQ(AnmerkungsFahrt(Plan(), "Ganzer Plan"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, AnmerkungenFolgen,
    ::testing::Values(
        TAnmerkungsBefehl{"SpalteDavorLoeschen", 1, 1, [](TFahrplanEditor& e) { e.SpalteLoschen(); }, 800, 2},
        TAnmerkungsBefehl{"SpalteSelbstLoeschen", 2, 1, [](TFahrplanEditor& e) { e.SpalteLoschen(); }, -1, 2},
        TAnmerkungsBefehl{"SpalteDavorEinfuegen", 1, 1, [](TFahrplanEditor& e) { e.SpalteEinfugen(); }, 800, 2},
        TAnmerkungsBefehl{"SpalteNachRechtsTauschen", 2, 1, [](TFahrplanEditor& e) { e.SpalteTauschen(false); },
                     800, 2},
        TAnmerkungsBefehl{"SpalteNachLinksTauschen", 3, 1, [](TFahrplanEditor& e) { e.SpalteTauschen(true); }, 800,
                     2},
        TAnmerkungsBefehl{"FahrtenSortierenNachTausch", 1, 1,
                     [](TFahrplanEditor& e) {
                         e.SpalteTauschen(false);
                         e.FahrtenSortieren(0);
                     },
                     800, 2},
        TAnmerkungsBefehl{"ZeileDavorLoeschen", 1, 1, [](TFahrplanEditor& e) { e.ZeileLoschen(); }, 800, 2},
        TAnmerkungsBefehl{"ZeileSelbstLoeschen", 1, 2, [](TFahrplanEditor& e) { e.ZeileLoschen(); }, 800, -1},
        TAnmerkungsBefehl{"ZeileDavorEinfuegen", 1, 1, [](TFahrplanEditor& e) { e.ZeileEinfugen(); }, 800, 2},
        TAnmerkungsBefehl{"ZeileDuplizieren", 1, 1, [](TFahrplanEditor& e) { e.ZeileDuplizieren(); }, 800, 2},
        TAnmerkungsBefehl{"ZeileNachObenVerschieben", 1, 2, [](TFahrplanEditor& e) { e.ZeilenVerschieben(true); },
                     800, 2},
        TAnmerkungsBefehl{"ZeileNachUntenVerschieben", 1, 1,
                     [](TFahrplanEditor& e) { e.ZeilenVerschieben(false); }, 800, 2}),
    [](const ::testing::TestParamInfo<TAnmerkungsBefehl>& info) { return std::string(info.param.Name); });

// Deleting the 7 o'clock trip and saving: the remarks file holds the 8 o'clock trip's remark at its new
// position, a remark for every type stays for the others, and the reopened plan shows it on that trip.
TEST_F(FahrplanEditorTest, GeloeschteSpalteUndSpeichernSchreibtDieAnmerkungenMit) {
    // The program folder comes back also when an assertion ends the test early.
    struct TVerzeichnisZurueck {
        std::string Alt = ProgrammVerzeichnis;
        ~TVerzeichnisZurueck() { ProgrammVerzeichnis = Alt; }
    } zurueck;
    ProgrammVerzeichnis = system.ordner.Text();
    std::filesystem::create_directories(system.ordner.Pfad() / "DATA");
    system.ordner.Schreiben("DATA/FPANMERK.TXT",
                            "LINIE;RI;VTAG;HST;ZEIT;FPOS;HPOS;FNOTE;TEXT;SPECTEXT\r\n"
                            "5;H;1;0;-1;2;0;0;Fahrt acht;\r\n"
                            "5;H;0;0;-1;3;0;0;Fahrt neun alle Tage;\r\n"
                            "7;H;1;0;-1;2;0;0;Andere Linie;\r\n");
    FahrplanAnmerkungen->LoadFromFile(system.ordner.Text() + "DATA\\FPANMERK.TXT");
    system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
    }
    sicht.Fahrt = 1;
    sicht.HSt = 1;
    editor->SpalteLoschen();
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->Speichern());
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    TFahrplanAnmerkungen gelesen;
    gelesen.LoadFromFile(system.ordner.Text() + "DATA\\FPANMERK.TXT");
    // Type 1 (this plan) at the new positions; the all-types remark kept for the types 2 to 6.
    EXPECT_EQ(gelesen.AnmerkungsText("5H", 1, 0, 1, 1, -1, 1), "Fahrt acht");
    EXPECT_EQ(gelesen.AnmerkungsText("5H", 1, 0, 1, 2, -1, 1), "Fahrt neun alle Tage");
    EXPECT_EQ(gelesen.AnmerkungsText("5H", 1, 0, 1, 3, -1, 1), "");
    for (int vtag = 2; vtag <= 6; ++vtag)
        EXPECT_EQ(gelesen.AnmerkungsText("5H", vtag, 0, 1, 3, -1, 1), "Fahrt neun alle Tage") << vtag;
    EXPECT_EQ(gelesen.AnmerkungsText("7H", 1, 0, 1, 2, -1, 1), "Andere Linie");
    {
        ModalAntworter antworter(mrOk);
        ASSERT_TRUE(modell->LinienPlanOffnen("5H", 1, {}, false));
    }
    EXPECT_EQ(AnmerkungsFahrt(Plan(), "Fahrt acht"), 800);
    EXPECT_EQ(AnmerkungsFahrt(Plan(), "Fahrt neun alle Tage"), 900);
}

// A save without moved remarks leaves the remarks file alone.
TEST_F(FahrplanEditorTest, OhneVerschobeneAnmerkungenBleibtDieDateiUnberuehrt) {
    auto plan = FahrplanTestSystem::StandardPlan("5H", 1);
    AnmerkungAnlegen(*FahrplanAnmerkungen, 0, 2, 0, "Fahrt acht");
    plan->AnmerkungenUbernehmen(FahrplanAnmerkungen);
    EXPECT_FALSE(AnmerkungenZurueckschreiben(*FahrplanAnmerkungen, *plan));
    EXPECT_EQ(FahrplanAnmerkungen->Count(), 1);
    EXPECT_EQ(FahrplanAnmerkungen->GetAnmerkung(0)->VTAG, 0);
}

}  // namespace
