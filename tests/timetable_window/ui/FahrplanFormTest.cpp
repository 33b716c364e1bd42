// The line-timetable window offscreen, as a user meets it: at most nine windows, the first plan of a new
// window, edit mode kept per window, the question before closing a changed plan, the cursor and the marked
// range, the two grids scrolling together; on the sample: the open dialog with a typed line, a line number
// typed into the grid going on in the dialog it opens, a plan with train numbers, the school period and a
// remark, "Fahrpläne" in the main window, and "Fahrt im Fahrplan zeigen" on a journey the planner finds.
// Screenshots of the windows are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <filesystem>
#include <memory>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/fenster/FahrplanKursdaten.h"
#include "timetable_window/ui/FahrplanFensterAnmelden.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace fs = std::filesystem;

namespace {

// Wraps QStringZuAnsi so that window titles, status panel texts and list items can be compared
// with the std::string literals in the expectations. Every check of displayed text in these tests
// goes through it.
std::string T(const QString& text) {
    return QStringZuAnsi(text);
}

// Closes every timetable window (a changed plan is dropped) and frees them.
void AlleSchliessen() {
    // While this answerer lives it answers mrNo to any question. A window with a changed plan
    // therefore closes without saving instead of waiting on the save question: in
    // SchliessenFragtBeiUngespeichertenAenderungen, mrNo is what lets close succeed.
    ModalAntworter nein(mrNo);
    for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
    // Closed windows are only freed when the deferred-delete events are delivered. Until then
    // FahrplanfensterAnzahl still counts them, so the next test or assertion would see them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The grid cell of a trip and a stop row as the window draws it.
TFahrplanZelle Zelle(TFahrplanForm& f, int fahrt, int hst) {
    // Builds the cell location the drawing code works with. A cell's background, font and elements
    // can then be checked through Beschreiben instead of reading pixels.
    TGitterZellenOrt ort;
    ort.FesteSpalten = f.StringGrid1->FixedCols();
    // The column comes from the trip number and the grid's current fixed column count, which is 2
    // in view mode and 3 in edit mode. The same trip therefore maps to a different column in each
    // mode.
    ort.Spalte = TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, ort.FesteSpalten);
    ort.Zeile = f.Zeichnung().HStZuZeile(hst);
    // The rectangle starts at the origin with a fixed size. The callers read the cell's
    // background, font, text and elements, not its position.
    ort.Rechteck = {0, 0, 40, 14};
    return f.Zeichnung().Beschreiben(ort);
}

class FahrplanFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::unique_ptr<TLinienPlan>> plaene;
        // Plan 5H for day 1 has five stop rows with ten times each, which gives ten trips. The
        // grid therefore shows 2 fixed plus 10 trip columns (ColCount 12), and the cursor stops at
        // trip 10, stop 5.
        plaene.push_back(
            FahrplanTestSystem::Plan("5H", 1,
                                     {{1, {700, 730, 800, 830, 900, 930, 1000, 1030, 1100, 1130}},
                                      {2, {705, 735, 805, 835, 905, 935, 1005, 1035, 1105, 1135}},
                                      {3, {710, 740, 810, 840, 910, 940, 1010, 1040, 1110, 1140}},
                                      {4, {715, 745, 815, 845, 915, 945, 1015, 1045, 1115, 1145}},
                                      {5, {720, 750, 820, 850, 920, 950, 1020, 1050, 1120, 1150}}}));
        // A second plan of the same line for day 2; the window picks day 1 from EditorVTag below.
        plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 2));
        system.Speichern(std::move(plaene));
        // EditorLinie and EditorVTag name the plan a new window opens, as
        // EinNeuesFensterOeffnetDenLetztenPlan shows.
        DesktopEinstellungen->EditorLinie = "5H";
        DesktopEinstellungen->EditorVTag = 1;
    }
    // Every window is closed after each test, so the nine-window limit and the window count start
    // from zero in the next test.
    void TearDown() override { AlleSchliessen(); }

    // Saves the plans in SetUp. DatenDatei reads the stored data back, which lets a test compare
    // it before and after closing a window.
    FahrplanTestSystem system;
};

}  // namespace

TEST_F(FahrplanFormTest, NeunFensterUndKeinZehntes) {
    // Each of the nine calls must return a window; the streamed index tells which call failed.
    for (int i = 0; i < 9; ++i) ASSERT_NE(FahrplanfensterNeu(nullptr), nullptr) << i;
    EXPECT_EQ(FahrplanfensterAnzahl(), 9);
    {
        // mrOk acknowledges the error the tenth call shows. The answerer records each question, so
        // its text and kind can be checked afterwards.
        ModalAntworter antworter(mrOk);
        EXPECT_EQ(FahrplanfensterNeu(nullptr), nullptr);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Die maximale Anzahl Fahrplanfenster (9) ist bereits erreicht.");
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    }
    EXPECT_EQ(FahrplanfensterAnzahl(), 9);
    // The shell's slots count and open the same windows.
    FahrplanFensterAnmelden();
    // After FahrplanFensterAnmelden the services object counts the same nine windows. Its list
    // pairs each window with its line, here 5H for the first.
    EXPECT_EQ(FahrplanFensterDienste().FahrplanFensterAnzahl(), 9);
    ASSERT_EQ(FahrplanFensterDienste().FahrplanFensterListe().size(), 9u);
    EXPECT_EQ(FahrplanFensterDienste().FahrplanFensterListe()[0].second, "5H");
    // With eight a ninth opens.
    FahrplanfensterListe().back()->close();
    // The closed ninth window only leaves the count once deferred deletes run: 9 minus 1 gives 8.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FahrplanfensterAnzahl(), 8);
    // Opening through the services works again once a window has gone: 8 plus 1 gives 9.
    FahrplanFensterDienste().FahrplanfensterNeu(nullptr);
    EXPECT_EQ(FahrplanfensterAnzahl(), 9);
    // Assigning a default services object undoes FahrplanFensterAnmelden, so later tests start
    // without the registered windows.
    FahrplanFensterDienste() = TFahrplanFensterDienste();
}

TEST_F(FahrplanFormTest, EinNeuesFensterOeffnetDenLetztenPlan) {
    // EditorY 99 lies beyond the five stop rows, so the window clamps it to the last row, 5.
    // EditorX 4 is kept as trip 4.
    DesktopEinstellungen->EditorX = 4;
    DesktopEinstellungen->EditorY = 99;
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(f->objectName(), QStringLiteral("FahrplanForm"));
    EXPECT_EQ(T(f->windowTitle()), "5 H Mo-Fr - Fahrplanansicht - Quorada");
    EXPECT_EQ(T(f->StatusPanel[0]->text()), "Nur Ansicht");
    EXPECT_EQ(f->AktuelleFahrt(), 4);
    EXPECT_EQ(f->AktuelleHSt(), 5);  // beyond the plan: its last row
    EXPECT_EQ(f->StringGrid1->FixedCols(), 2);
    // 2 fixed columns plus the plan's 10 trips.
    EXPECT_EQ(f->StringGrid1->ColCount(), 12);
    EXPECT_EQ(f->StringGrid1->FixedRows(), 2);
    // The second fixed row is twice the first plus 4 pixels high; for a first row of 14 pixels
    // that gives 32.
    EXPECT_EQ(f->StringGrid1->RowHeight(1), 2 * f->StringGrid1->RowHeight(0) + 4);
    // BildFarben counts the colours in the saved screenshot. More than three shows the window drew
    // more than a plain background.
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_Ansicht")), 3);
    // The window's place and plan are kept for the next one when it closes.
    f->ZelleAnsteuern(7, 2, false);
    // Closing writes the cursor (trip 7, stop 2) and the line back into the desktop settings,
    // where the next new window reads them.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DesktopEinstellungen->EditorLinie, "5H");
    EXPECT_EQ(DesktopEinstellungen->EditorX, 7);
    EXPECT_EQ(DesktopEinstellungen->EditorY, 2);
}

TEST_F(FahrplanFormTest, OhneLetztenPlanDieErsteLinieDerLinienliste) {
    // With no last plan recorded, the window falls back to the line list.
    DesktopEinstellungen->EditorLinie.clear();
    {
        TFahrplanForm* leer = FahrplanfensterNeu(nullptr);
        ASSERT_NE(leer, nullptr);
        EXPECT_EQ(T(leer->windowTitle()), "Fahrplanansicht - Quorada");  // an empty line list: an empty plan
        // Closed but not freed here; TearDown's AlleSchliessen delivers the deferred delete.
        leer->close();
    }
    // Adds line "5" to the line list. With EditorLinie empty, a new window takes the first line of
    // that list.
    FahrplanTestSystem::Linie("5", 11);
    ModalAntworter antworter(mrOk);
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    // Falling back to the list's first line asks no question.
    EXPECT_TRUE(antworter.Anfragen.empty());
    // Line "5" from the list leads to the saved plan 5H for day 1. The setting then records the
    // list's name "5", not the plan's name.
    EXPECT_EQ(f->Modell().Plan().Linie, "5H");
    EXPECT_EQ(f->Modell().Plan().VTag, 1);
    EXPECT_EQ(DesktopEinstellungen->EditorLinie, "5");
}

TEST_F(FahrplanFormTest, EditModusGehoertJedemFensterSelbst) {
    TFahrplanForm* a = FahrplanfensterNeu(nullptr);
    ASSERT_NE(a, nullptr);
    // Switching one window into edit mode does several things: it writes the global EditModus
    // setting, adds a third fixed column, raises the header rows to 4 and clears the "Nur Ansicht"
    // status text.
    a->MenuItemEditModusClick();
    EXPECT_TRUE(a->IstEditModus());
    EXPECT_TRUE(ErweiterteEinstellungen->EditModus);
    EXPECT_EQ(T(a->windowTitle()), "5 H Mo-Fr - Fahrplaneditor - Quorada");
    EXPECT_EQ(a->StringGrid1->FixedCols(), 3);
    EXPECT_EQ(a->Modell().KopfzeilenAnzahl, 4);
    EXPECT_TRUE(a->Aktion("MenuItemEditModus")->isChecked());
    EXPECT_EQ(T(a->StatusPanel[0]->text()), "");
    // A new window starts in view mode; the first stays in edit mode and the setting keeps its choice.
    TFahrplanForm* b = FahrplanfensterNeu(nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IstEditModus());
    EXPECT_TRUE(a->IstEditModus());
    EXPECT_TRUE(ErweiterteEinstellungen->EditModus);
    EXPECT_EQ(T(b->windowTitle()), "5 H Mo-Fr - Fahrplanansicht - Quorada");
    EXPECT_EQ(b->StringGrid1->FixedCols(), 2);
    Bildschirmfoto(a, "FahrplanForm_Editor");
    // Leaving edit mode with a changed plan asks; "Abbrechen" stays in edit mode.
    a->Modell().Plan().SetZeit(1, 1, 650);
    a->GeandertSetzen(true);
    EXPECT_EQ(T(a->StatusPanel[0]->text()), "Geändert");
    {
        // Cancel on the save question keeps the window in edit mode with its menu item still
        // checked.
        ModalAntworter antworter(mrCancel);
        a->MenuItemEditModusClick();
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    EXPECT_TRUE(a->IstEditModus());
    EXPECT_TRUE(a->Aktion("MenuItemEditModus")->isChecked());
    {
        // No discards the change: edit mode ends and the global setting follows to false.
        ModalAntworter antworter(mrNo);
        a->MenuItemEditModusClick();
    }
    EXPECT_FALSE(a->IstEditModus());
    EXPECT_FALSE(ErweiterteEinstellungen->EditModus);
}

TEST_F(FahrplanFormTest, SchliessenFragtBeiUngespeichertenAenderungen) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->EditModusSetzen(true);
    f->Modell().Plan().SetZeit(1, 1, 650);
    f->GeandertSetzen(true);
    // The stored data before the change; it is compared again after the window has closed without
    // saving.
    const std::string vorher = system.DatenDatei();
    {
        ModalAntworter antworter(mrCancel);
        // close returns false while the question is cancelled, so the window stays visible and
        // counted.
        EXPECT_FALSE(f->close());
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Der Fahrplan der Linie #BBB5H#bbb für #BBBMo-Fr#bbb wurde geändert.\r\rMöchten Sie die "
                  "Änderungen speichern?");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FahrplanfensterAnzahl(), 1);
    EXPECT_TRUE(f->isVisible());
    {
        ModalAntworter antworter(mrNo);
        // Answering No lets close succeed. The window leaves the count once deferred deletes run.
        EXPECT_TRUE(f->close());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FahrplanfensterAnzahl(), 0);
    EXPECT_EQ(system.DatenDatei(), vorher);  // closed without saving
}

TEST_F(FahrplanFormTest, SpeichernAusDemFensterUndWiederOeffnen) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->EditModusSetzen(true);
    // The save action must be visible once edit mode is on, before it is triggered.
    EXPECT_TRUE(f->Aktion("ActionSpeichern")->isVisible());
    f->Modell().Plan().SetZeit(2, 3, 741);
    f->GeandertSetzen(true);
    {
        // mrOk would answer any question; the empty list shows that saving asks none.
        ModalAntworter antworter(mrOk);
        f->Aktion("ActionSpeichern")->trigger();
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    // After saving, the changed mark disappears from the status panel.
    EXPECT_EQ(T(f->StatusPanel[0]->text()), "");
    // A second window opens the same plan from storage and reads back the saved 741 at the same
    // position.
    TFahrplanForm* g = FahrplanfensterNeu(nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Modell().Plan().GetZeit(2, 3), 741);
}

TEST_F(FahrplanFormTest, CursorUndFahrtenbereich) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    // A small window, so the ten trip columns do not all fit and moving to a far trip has to
    // scroll.
    f->resize(420, 300);
    QApplication::processEvents();
    // Coordinates below the plan are clamped up to trip 1, stop 1. 99, 99 is clamped down to trip
    // 10, stop 5.
    f->ZelleAnsteuern(0, 0, false);
    EXPECT_EQ(f->AktuelleFahrt(), 1);
    EXPECT_EQ(f->AktuelleHSt(), 1);
    f->ZelleAnsteuern(99, 99, false);
    EXPECT_EQ(f->AktuelleFahrt(), 10);
    EXPECT_EQ(f->AktuelleHSt(), 5);
    EXPECT_GT(f->StringGrid1->LeftCol(), f->StringGrid1->FixedCols());  // the far trip was scrolled to
    // "Fahrtenbereich Anfang" on trip 5 with trip 9 marked marks 5 to 9.
    f->ZelleAnsteuern(9, 1, true);
    f->Aktion("ActionSpalteMarkieren")->trigger();
    f->ZelleAnsteuern(5, 1, true);
    f->Aktion("ActionSpaltenMarkAnfang")->trigger();
    for (int fahrt = 1; fahrt <= 10; ++fahrt)
        EXPECT_EQ(f->Modell().IstFahrtMarkiert(fahrt), fahrt >= 5 && fahrt <= 9) << fahrt;
    // The keys move the cursor; a new row marks the rows of the same stop.
    f->StringGrid1->setFocus();
    // Down moves from stop 1 to stop 2, and row 2 becomes the reference row.
    QTest::keyClick(f->StringGrid1, Qt::Key_Down);
    EXPECT_EQ(f->AktuelleHSt(), 2);
    EXPECT_EQ(f->Modell().ReferenzZeile, 2);
    // Right moves from trip 5 to trip 6.
    QTest::keyClick(f->StringGrid1, Qt::Key_Right);
    EXPECT_EQ(f->AktuelleFahrt(), 6);
    Bildschirmfoto(f, "FahrplanForm_Markiert");
}

TEST_F(FahrplanFormTest, ZweitesGitterScrolltMitUndZeigtKursdaten) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->resize(420, 360);
    // Course data on trip 1 gives the second grid content to draw.
    TFahrtKursdaten k;
    k.Wendezeit = 6;
    k.Folgefahrt = 745;
    k.AbHaltestelle = "MKT";
    k.AufLinie = "7";
    FahrtKursdatenSetzen(f->Modell().Plan(), 1, k);
    // Once shown, the second grid takes the first grid's column count and column widths.
    f->StringGrid2->show();
    QApplication::processEvents();
    EXPECT_EQ(f->StringGrid2->ColCount(), f->StringGrid1->ColCount());
    EXPECT_EQ(f->StringGrid2->ColWidth(1), f->StringGrid1->ColWidth(1));
    // Scrolling either grid sets the other to the same left column: 6 set on the second appears in
    // the first, 2 set on the first appears in the second.
    f->StringGrid2->SetLeftCol(6);
    EXPECT_EQ(f->StringGrid1->LeftCol(), 6);
    f->StringGrid1->SetLeftCol(2);
    EXPECT_EQ(f->StringGrid2->LeftCol(), 2);
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_Dienstzeilen")), 3);
}

TEST_F(FahrplanFormTest, GitterZeigenSchaltetLinienUndFetteZeilen) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    // Grid lines start switched on: horizontal lines only, no vertical ones.
    const bool an = f->Aktion("MenuItemGitterZeigen")->isChecked();
    ASSERT_TRUE(an);
    EXPECT_TRUE(f->StringGrid1->HorzLine());
    EXPECT_FALSE(f->StringGrid1->VertLine());
    // Switching them off hides the horizontal lines, stores GitterVerstecken in the editor
    // settings and turns off GitterZeigen in the drawing.
    f->Aktion("MenuItemGitterZeigen")->trigger();
    EXPECT_FALSE(f->StringGrid1->HorzLine());
    EXPECT_TRUE(EditorEinstellungen->GitterVerstecken);
    EXPECT_FALSE(f->Zeichnung().GitterZeigen);
    // With the lines off, stop row 5 of trip 1 is drawn in bold while row 4 is not.
    EXPECT_TRUE(Zelle(*f, 1, 5).Schrift().Style & fsBold);
    EXPECT_FALSE(Zelle(*f, 1, 4).Schrift().Style & fsBold);
}

// ---- the sample
// ---------------------------------------------------------------------------------------------

namespace {

class FahrplanFormBeispielTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The day is taken before the clock is set: MittwochImMaerz reads the clock itself.
        const TDateTime mittwoch = MittwochImMaerz();
        // From here on the program clock returns ten twenty-fourths of a day after that Wednesday.
        // The previous clock function is kept so TearDown can restore it.
        altUhr = UhrSetzen([mittwoch] { return mittwoch + 10.0 / 24.0; });
        // Installs the program's fonts before any window draws.
        ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, true);
        // Windows in the sample open R7H for day 1 unless a test opens another plan.
        DesktopEinstellungen->EditorLinie = "R7H";
        DesktopEinstellungen->EditorVTag = 1;
    }
    void TearDown() override {
        // Windows are closed while the test clock is still set; the old clock is restored
        // afterwards.
        AlleSchliessen();
        UhrSetzen(altUhr);
    }

    // The sample's global objects are loaded from the sample folder for the lifetime of each test.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TUhrFunktion altUhr;
};

// The journeys of a departure search without a window, as qdtool search runs it.
void Suchen(TFahrtwunsch& wunsch, TFahrten& fahrten, std::int32_t von, std::int32_t nach, int zeit) {
    // Start and destination are both given as category 1 with a stop number. Zeit1 equals Zeit2,
    // so the search asks for a single time.
    wunsch.Start->Kategorie = 1;
    wunsch.Start->Nummer = von;
    wunsch.Ziel->Kategorie = 1;
    wunsch.Ziel->Nummer = nach;
    wunsch.Zeit1 = wunsch.Zeit2 = zeit;
    // The travel day is the same Wednesday the clock points to, and its calendar entry is loaded
    // from the planner environment.
    wunsch.Fahrttag.Datum = MittwochImMaerz();
    wunsch.Fahrttag.AusKalenderLaden(*wunsch.Umgebung());
    // The search steps write into lists that live only for this call. Only fahrten, passed in by
    // the caller, keeps the journeys found.
    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TPlanerSuchschritte schritte(*wunsch.Umgebung(), wunsch, alte, fertige, fahrten);
    TVerbindungSucheAnzeige anzeige;
    TVerbindungSuche suche(schritte, anzeige);
    suche.Suchen(0, false);
}

}  // namespace

TEST_F(FahrplanFormBeispielTest, ZugnummernPeriodeUndAnmerkung) {
    // mrOk answers anything, so the empty list checks that opening R7H asks no question.
    ModalAntworter antworter(mrOk);
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->resize(900, 520);
    EXPECT_TRUE(antworter.Anfragen.empty());
    // R7: the train numbers in their own header row.
    EXPECT_EQ(f->Modell().Plan().Linie, "R7H");
    // For R7 the train numbers have their own header row, row 2.
    ASSERT_EQ(f->Modell().ZeileZugnummern, 2);
    TGitterZellenOrt ort;
    ort.FesteSpalten = 2;
    // With two fixed columns, column 2 is the first trip column, so this cell is trip 1's train
    // number.
    ort.Spalte = 2;
    ort.Zeile = 2;
    ort.Rechteck = {0, 0, 60, 14};
    EXPECT_EQ(f->Zeichnung().Beschreiben(ort).Text(), "#IIIRB#iii 24711");
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_R7_Zugnummern")), 5);

    // 520: the school trips in the school period's colour, the remark's corner at Ostermünde Hafen.
    f->Modell().LinienPlanOffnen("520H", 1, {}, false);
    EXPECT_TRUE(antworter.Anfragen.empty());
    const TLinienPlan& plan = f->Modell().Plan();
    int schulfahrt = 0;
    // Finds the first trip whose first footnote is 1, the school trip. The loop condition stops it
    // once one is found.
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl() && schulfahrt == 0; ++fahrt)
        if (plan.GetFussnote1(fahrt) == 1) schulfahrt = fahrt;
    ASSERT_GT(schulfahrt, 0);
    const int hafen = Haltestellen->NummerVonName("Ostermünde Hafen");
    int hafenZeile = 0;
    // Finds the plan row whose assigned stop number is Ostermünde Hafen; if several match, the
    // last one wins.
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst)
        if (plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] == hafen) hafenZeile = hst;
    ASSERT_GT(hafenZeile, 0);
    // The school trip's cell in that row takes its background from colour table entry 400, 0.
    EXPECT_EQ(Zelle(*f, schulfahrt, hafenZeile).Grund, FarbTabellen->Farbe(400, 0));
    // Trip 2 carries the remark's corner as a pixel element in that row; trip 3 carries none.
    EXPECT_NE(Zelle(*f, 2, hafenZeile).Erstes(TZellenElementArt::Pixel), nullptr);
    EXPECT_EQ(Zelle(*f, 3, hafenZeile).Erstes(TZellenElementArt::Pixel), nullptr);
    f->ZelleAnsteuern(schulfahrt, hafenZeile, false);
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_520_Periode_Anmerkung")), 5);
}

TEST_F(FahrplanFormBeispielTest, ImOeffnenDialogGetippte510OeffnetDieHinrichtung) {
    // The answerer plays the user: it shows the open dialog, types 510 into the line field and
    // clicks OK. Any other question is reported as a failure.
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!dialog) {
            ADD_FAILURE() << a.Text;
            return static_cast<int>(mrOk);
        }
        dialog->show();
        QApplication::processEvents();
        dialog->EditLinie->clear();
        QTest::keyClicks(dialog->EditLinie, QStringLiteral("510"));
        Bildschirmfoto(dialog, "FahrplanForm_OeffnenDialog");
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        // The dialog's own result is passed back as the answer to the modal call.
        return dialog->result();
    });
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->Aktion("MenuItemOffnen")->trigger();
    // Typing 510 opens the plan 510H for day 1, since the clock's day is a Wednesday.
    EXPECT_EQ(f->Modell().Plan().Linie, "510H");
    EXPECT_EQ(f->Modell().Plan().VTag, 1);  // the plan of today, a Wednesday
    EXPECT_EQ(T(f->windowTitle()), "510 H Mo-Fr - Fahrplanansicht - Quorada");
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_510")), 5);
}

TEST_F(FahrplanFormBeispielTest, InsGitterGetippte520OeffnetDieLinie520) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->resize(900, 520);
    f->show();
    QApplication::processEvents();
    ASSERT_EQ(f->Modell().Plan().Linie, "R7H");
    // The first key opens the dialog; the keys typed after it reach the control that has the focus then.
    std::string angezeigt;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
        if (!dialog) return static_cast<int>(mrOk);
        dialog->show();
        QApplication::processEvents();
        for (Qt::Key taste : {Qt::Key_2, Qt::Key_0}) QTest::keyClick(dialog->focusWidget(), taste);
        angezeigt = T(dialog->EditLinie->text());
        Bildschirmfoto(dialog, "FahrplanForm_OeffnenDialog_getippt");
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        return dialog->result();
    });
    // A click on a trip cell gives the grid the focus and a current cell before any key is typed.
    QTest::mouseClick(
        f->StringGrid1->viewport(), Qt::LeftButton, {},
        f->StringGrid1->CellRect(f->StringGrid1->FixedCols() + 1, f->StringGrid1->FixedRows() + 1).center());
    // Typing 5 in the view-mode grid opens the dialog with the 5 already in the line field. The
    // answerer then types 2 and 0 into whatever has the focus, which gives 520.
    QTest::keyClick(f->StringGrid1, Qt::Key_5);
    EXPECT_EQ(angezeigt, "520");
    // Every question asked along the way was the dialog, never a message.
    for (const TModalAnfrage& a : antworter.Anfragen) EXPECT_EQ(a.Art, TModalArt::Dialog) << a.Text;
    EXPECT_EQ(f->Modell().Plan().Linie, "520H");
    EXPECT_EQ(T(f->windowTitle()), "520 H Mo-Fr - Fahrplanansicht - Quorada");
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_520_getippt")), 5);
}

TEST_F(FahrplanFormBeispielTest, FahrtImFahrplanZeigenOeffnetDieLinieMitDerTeilfahrt) {
    TPlanerUmgebung umgebung;
    // The environment is bound to the sample's data before the request and the output form use it.
    PlanerUmgebungBinden(umgebung);
    TFahrtwunsch wunsch(&umgebung);
    TFahrtenAusgabeForm ausgabe(umgebung);
    // Writing the permanent list is replaced by a function that returns an empty string for any
    // journeys and name.
    ausgabe.Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
    ausgabe.Ausgabe().Fahrtwunsch = &wunsch;
    ausgabe.ListeWaehlen(false);
    // Searches from Rabenwald Hbf to Ostermünde Hafen at time 800 on the Wednesday.
    Suchen(wunsch, ausgabe.Ausgabe().FahrtenSuchergebnis, Haltestellen->NummerVonName("Rabenwald Hbf"),
           Haltestellen->NummerVonName("Ostermünde Hafen"), 800);
    ASSERT_GT(ausgabe.Ausgabe().FahrtenSuchergebnis.Count(), 0);
    ausgabe.resize(720, 480);
    ausgabe.show();
    ModalAntworter antworter(mrOk);
    ausgabe.NachSucheZeigen();
    QApplication::processEvents();

    // Without the timetable windows the command stays disabled.
    FahrplanFensterDienste() = TFahrplanFensterDienste();
    ausgabe.Aktualisieren();
    EXPECT_FALSE(ausgabe.Aktion("ActionFahrtImFahrplan")->isEnabled());
    FahrplanFensterAnmelden();
    ausgabe.Aktualisieren();
    ASSERT_TRUE(ausgabe.Aktion("ActionFahrtImFahrplan")->isEnabled());

    // The first point row of the journey.
    TFahrtDetailListe* liste = ausgabe.ListBoxFahrt;
    int zeile = -1;
    // Scans from item 1 for the first item whose text starts with P. rfind starting at position 0
    // only tests the prefix.
    for (int i = 1; i < liste->count() && zeile < 0; ++i)
        if (T(liste->item(i)->text()).rfind('P', 0) == 0) zeile = i;
    ASSERT_GT(zeile, 0);
    liste->setCurrentRow(zeile);
    // GewaehlterPunkt maps the selected row to a point index of the displayed journey.
    const int punkt = liste->GewaehlterPunkt();
    ASSERT_GT(punkt, 0);
    // The point is copied before the command runs, so its line, trip number and position can be
    // compared with the opened window.
    const TFahrtPunkt erster = *ausgabe.AnzeigeFahrt->Punkt(punkt);
    // The command opens one window on the point's line for day 1. The cursor sits on the point's
    // trip and stop, and that trip is the first highlighted one.
    ausgabe.Aktion("ActionFahrtImFahrplan")->trigger();
    EXPECT_TRUE(antworter.Anfragen.empty()) << antworter.Anfragen.front().Text;
    ASSERT_EQ(FahrplanfensterAnzahl(), 1);
    TFahrplanForm* f = FahrplanfensterListe().front();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Modell().Plan().Linie, erster.Linie);
    EXPECT_EQ(f->Modell().Plan().VTag, 1);
    EXPECT_EQ(f->AktuelleFahrt(), erster.FahrtNr);
    EXPECT_EQ(f->AktuelleHSt(), erster.Pos);
    ASSERT_GE(f->Modell().FahrtHervorhebung.Count(), 1);
    EXPECT_EQ(f->Modell().FahrtHervorhebung.Items(0)->First(), erster.FahrtNr);
    // The leg's boarding row in its colour (the first grid's focus moved away to the result window).
    EXPECT_EQ(Zelle(*f, erster.FahrtNr, erster.Pos).Grund, FarbTabellen->Farbe(214, 0));
    f->StringGrid1->clearFocus();
    f->resize(900, 520);
    EXPECT_GT(BildFarben(Bildschirmfoto(f, "FahrplanForm_FahrtImFahrplan")), 5);

    // With nine windows the command refuses.
    for (int i = FahrplanfensterAnzahl(); i < 9; ++i) ASSERT_NE(FahrplanfensterNeu(nullptr), nullptr);
    ausgabe.Aktion("ActionFahrtImFahrplan")->trigger();
    ASSERT_FALSE(antworter.Anfragen.empty());
    EXPECT_EQ(antworter.Anfragen.back().Text,
              "Die maximale Anzahl Fahrplanfenster (9) ist bereits erreicht. Schließen "
              "Sie zunächst einige Fahrplanfenster.");
    EXPECT_EQ(FahrplanfensterAnzahl(), 9);
    // Removes the registered windows again for the tests that follow.
    FahrplanFensterDienste() = TFahrplanFensterDienste();
}

// ---- the main window
// ------------------------------------------------------------------------------------------

TEST(FahrplanFormHauptfenster, FahrplaeneOeffnetEinFensterUndDanachDasFenstermenue) {
    // The registry is redirected into a temporary folder, and the sample is copied into a
    // temporary program folder for a full program run.
    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    BeispielKopieren(fs::path(programm.path().toStdString()));
    // Waiting is replaced by a function that returns at once; the previous one is restored at the
    // end.
    const TWarteFunktion altWarten = WartenSetzen([](int) {});
    ModalAntworter antworter(mrOk);
    // Each run starts the program on the copied folder, runs the given check inside the main
    // window and closes every timetable window before the run ends.
    auto laufen = [&](const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            imFenster(f);
            AlleSchliessen();
        });
    };
    // Without the timetable windows "Fahrpläne" stays disabled.
    FahrplanFensterDienste() = TFahrplanFensterDienste();
    // The first run checks that "Fahrpläne" is disabled without registered windows.
    laufen([](TMainForm& f) { EXPECT_FALSE(f.ActionFahrplane->isEnabled()); });

    FahrplanFensterAnmelden();
    laufen([](TMainForm& f) {
        ASSERT_TRUE(f.ActionFahrplane->isEnabled());
        f.ActionFahrplane->trigger();
        ASSERT_EQ(FahrplanfensterAnzahl(), 1);
        TFahrplanForm* fenster = FahrplanfensterListe().front();
        EXPECT_EQ(fenster->Modell().Plan().Linie, "1H");  // the settings' first plan of this edition
        fenster->resize(900, 520);
        EXPECT_GT(BildFarben(Bildschirmfoto(fenster, "FahrplanForm_AusDemHauptfenster")), 5);
        // The second time: the menu of the open windows and a new one.
        f.ActionFahrplane->trigger();
        const QList<QAction*> aktionen = f.FahrplanFensterMenu->actions();
        ASSERT_EQ(aktionen.size(), 2);
        EXPECT_EQ(T(aktionen[0]->text()), "Fenster &1 (1H)");
        EXPECT_EQ(T(aktionen[1]->text()), "&Neues Fenster");
        f.FahrplanFensterMenu->hide();
        // The new-window entry opens a second window beside the first.
        aktionen[1]->trigger();
        EXPECT_EQ(FahrplanfensterAnzahl(), 2);
    });
    // Restores waiting and the default services so later tests run unchanged.
    WartenSetzen(altWarten);
    FahrplanFensterDienste() = TFahrplanFensterDienste();
}
