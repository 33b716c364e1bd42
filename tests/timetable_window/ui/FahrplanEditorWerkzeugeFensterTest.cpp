// The editor's trip tools in the line-timetable window on a copy of the sample, as a user meets them:
// trips copied and pasted from the menu, the merge dialog answered through the modal seam, the single plan
// file into a chosen folder, the symbol properties, and the loop and branch trip report of "E&xtras" that
// names the sample's ring line; the texts the window puts on the clipboard (serving lines, QR text), the
// route text, the stop table as CSV, the marking of today's trips, and the launches of the "&System" menu.
// Screenshots of the menus and the windows are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/editor/EditorFahrtenZusammenfassenDialog.h"
#include "timetable_window/ui/listen/VerkehrsunternehmenEditor.h"
#include "timetable_window/ui/werkzeuge/GleichzeitigeFahrtenDialog.h"
#include "timetable_window/ui/werkzeuge/SystemWerkzeugForms.h"

namespace fs = std::filesystem;

namespace {

// Each test works on its own copy of the sample. Members are built in declaration order, so the
// order matters: the temporary folder first, then its path, then the copy in it, then the global
// objects loaded from that folder.
class FahrplanEditorWerkzeugeFensterTest : public ::testing::Test {
protected:
    // The stored editor line and day type choose the plan the window opens: line R7H, type 1. The
    // single-file test relies on this when it expects "R7H-1.LFP".
    void SetUp() override {
        DesktopEinstellungen->EditorLinie = "R7H";
        DesktopEinstellungen->EditorVTag = 1;
        {
            // Any modal raised while the window opens is answered OK. The block ends this answerer
            // before the tests install their own.
            ModalAntworter antworter(mrOk);
            f = FahrplanfensterNeu(nullptr);
        }
        ASSERT_NE(f, nullptr);
        f->resize(1000, 560);
        f->activateWindow();
        // The key click below goes to the window's handle, so the window must be active first. The
        // wait allows up to 2000 ms.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 2000));
        // Ctrl+Shift+Space switches the window into edit mode. The assertion after it requires
        // edit mode before any test runs.
        QTest::keyClick(f->windowHandle(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
        ASSERT_TRUE(f->IstEditModus());
    }
    // Any question raised while the windows close is answered No.
    void TearDown() override {
        ModalAntworter nein(mrNo);
        for (TFahrplanForm* g : FahrplanfensterListe()) g->close();
        // Runs the deletions the closing windows posted now, before the fixture's members,
        // including the temporary folder, are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The temporary folder is removed with everything in it when the fixture is destroyed.
    QTemporaryDir programm;
    fs::path ordner{programm.path().toStdString()};
    // The sample copy lives inside the temporary folder, so changes the tests make to the plans
    // never reach the shared sample.
    std::string kopie = BeispielKopieren(ordner);
    BeispielGlobaleObjekte beispiel{ordner};
    // A command of the window by its name (the editor's commands are the binding's actions).
    QAction* A(const char* name) const {
        // findChild searches the whole widget tree below the window for an action with that object
        // name.
        QAction* a = f->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        // When the action is missing, the test records a failure but gets the dummy action.
        // trigger() on the dummy does nothing, so the test goes on without dereferencing null.
        return a ? a : &leer;
    }
    // The clipboard's text as a system text (Windows-1252).
    static std::string Zwischenablage() { return QStringZuAnsi(QGuiApplication::clipboard()->text()); }
    // The menu popped up over the window, kept as a screenshot.
    void MenuFoto(QMenu* menu, const char* name) {
        // The menu pops up at window point (40, 40), mapped to screen coordinates, so it stands
        // over the window in the screenshot.
        menu->popup(f->mapToGlobal(QPoint(40, 40)));
        QApplication::processEvents();
        // The screenshot must have a BildFarben value above 2 before the menu is hidden again.
        EXPECT_GT(BildFarben(Bildschirmfoto(menu, name)), 2);
        menu->hide();
    }
    TFahrplanForm* f = nullptr;
    // Mutable, so the const accessor A can hand out a non-const pointer to it.
    mutable QAction leer;
    WartenAufgezeichnet warten;  // the short messages' three seconds
};

// The (object name, caption) pairs of a menu's items, separators left out.
std::vector<std::pair<std::string, std::string>> Eintraege(const QMenu* menu) {
    std::vector<std::pair<std::string, std::string>> e;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) e.emplace_back(a->objectName().toStdString(), QStringZuAnsi(a->text()));
    return e;
}

}  // namespace

// Copy trip 1, paste it at trip 2, then merge the two through the merge dialog by their FA
// footnotes.
TEST_F(FahrplanEditorWerkzeugeFensterTest, FahrtenKopierenEinfuegenUndZusammenfassen) {
    TLinienPlan& plan = f->Modell().Plan();
    const int anzahl = plan.GetFahrtenAnzahl();
    // Trips 1 and 2 must both exist for the copy, the paste and the merge.
    ASSERT_GE(anzahl, 2);
    f->ZelleAnsteuern(1, 1, true);
    // With the cursor on trip 1, marking the column marks trip 1. That is what the copy command
    // takes.
    A("ActionSpalteMarkieren")->trigger();
    ASSERT_TRUE(f->Modell().FahrtMarkiert[1]);
    // "B&earbeiten" / "Fahrten &kopieren" by its key.
    f->EditorBindung->MenuBearbeiten->popup(f->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    EXPECT_GT(BildFarben(Bildschirmfoto(f->EditorBindung->MenuBearbeiten, "FahrplanEditor_MenuWerkzeuge")),
              2);
    // K is the mnemonic of the copy item in the popped-up menu, so the key press triggers the copy
    // through the menu.
    QTest::keyClick(f->EditorBindung->MenuBearbeiten, Qt::Key_K);
    QApplication::processEvents();
    EXPECT_EQ(f->LetzteKurzMeldung, "1 Fahrten in die Zwischenablage kopiert.");

    // Pasted at trip 2: a copy of trip 1 with the same FA footnote, so the two run alike.
    f->ZelleAnsteuern(2, 1, true);
    // The paste inserts at the cursor's trip, so the count grows by exactly one.
    A("MenuItemFahrtenEinfugen")->trigger();
    ASSERT_EQ(plan.GetFahrtenAnzahl(), anzahl + 1);
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "Geändert");
    // Both trips get trip 1's attributes, differing only in the FA footnote: 10 on trip 1 and 20
    // on trip 2. These are the two footnotes the dialog is told to merge.
    TFahrtattribut a = plan.GetAttribute(1);
    a.FussnoteFA = 10;
    plan.SetAttribute(1, a);
    a.FussnoteFA = 20;
    plan.SetAttribute(2, a);

    std::vector<std::string> meldungen;
    // The merge dialog is filled with A=10, B=20 and new footnote 21, then confirmed with OK, and
    // its own result is returned. Every other modal is recorded and answered OK.
    ModalAntworter antworter([&](TModalAnfrage& anfrage) {
        if (auto* d = GezeigterDialog<TEditorFahrtenZusammenfassenDialog>(anfrage)) {
            EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Fahrten zusammenfassen");
            EXPECT_GT(BildFarben(Bildschirmfoto(d, "FahrplanEditor_FahrtenZusammenfassen")), 2);
            Tippen(d->EditFussnoteA, "10");
            Tippen(d->EditFussnoteB, "20");
            Tippen(d->EditFussnoteNeu, "21");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        meldungen.push_back(anfrage.Text);
        return static_cast<int>(mrOk);
    });
    A("ActionFahrtenZusammenfassen")->trigger();
    // Exactly one other modal appears: the report on the superfluous trip.
    EXPECT_EQ(meldungen, std::vector<std::string>{"1 Fahrten sind jetzt überflüssig und mit Fußnote 999."});
    // Worked result: trip 1 (FA 10) takes the new footnote 21. Trip 2 (FA 20) becomes the
    // superfluous one, marked 999 and inactive.
    EXPECT_EQ(plan.GetFussnoteFA(1), 21);
    EXPECT_EQ(plan.GetFussnoteFA(2), 999);
    EXPECT_FALSE(plan.IstFahrtAktiv(2));
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, EinzeldateiUndSymboleigenschaften) {
    // Setting before any copy names the copy command.
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemSymboleigenschaftenSetzen")->trigger();
        // Before anything was copied, setting the symbol properties raises one message naming the
        // copy command.
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Keine Symboleigenschaften in der Zwischenablage. \r\rVerwenden Sie "
                  "zunächst den Befehl #BBBSymboleigenschaften kopieren#bbb.");
    }
    A("MenuItemSymboleigenschaftenKopieren")->trigger();
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemSymboleigenschaftenSetzen")->trigger();
        // Properties copied from this same line are set again without a single question.
        EXPECT_TRUE(antworter.Anfragen.empty()) << "the same line asks nothing";
    }

    // The single file goes into the chosen folder; the store and the changed mark stay.
    const fs::path aus = ordner / "einzeln";
    fs::create_directories(aus);
    // The changed mark is cleared first, so the final check shows the single-file save did not set
    // it.
    f->Modell().GeandertSetzen(false);
    // The working directory before the save. The folder choice must not leave it changed.
    const auto vorher = fs::current_path();
    {
        ModalAntworter antworter([&](TModalAnfrage& anfrage) {
            // Only the folder choice is answered, with the prepared folder. Any other modal is
            // cancelled.
            if (anfrage.Art != TModalArt::VerzeichnisWaehlen) return static_cast<int>(mrCancel);
            anfrage.Verzeichnis = PfadZuText(aus);
            return static_cast<int>(mrOk);
        });
        A("ActionAlsLFPSpeichern")->trigger();
    }
    // The file is named after the plan's line and day type from SetUp: R7H and 1.
    EXPECT_TRUE(fs::exists(aus / "R7H-1.LFP"));
    EXPECT_EQ(fs::current_path(), vorher);
    EXPECT_FALSE(f->Modell().Geandert);
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, SchleifenberichtNenntDieRinglinie) {
    ModalAntworter antworter(mrOk);
    // The report arrives as one message. The test checks only two fragments of it and prints the
    // whole report on failure.
    A("ActionSchleifenUndStichfahrtenSuchen")->trigger();
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string& bericht = antworter.Anfragen[0].Text;
    EXPECT_NE(bericht.find(" ringförmig (9 ...)"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find(" Fahrtwege auf "), std::string::npos);
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, ListenUndStartbefehleImSystemmenue) {
    auto* system = f->findChild<QMenu*>(QStringLiteral("MenuSystem"));
    auto* listen = f->findChild<QMenu*>(QStringLiteral("MenuListen"));
    ASSERT_NE(system, nullptr);
    ASSERT_NE(listen, nullptr);
    // The lists submenu is visible in the system menu.
    EXPECT_TRUE(listen->menuAction()->isVisible());
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"ActionListenEditorUmsteigezeiten", "Umsteigezeiten"},
        {"ActionListenEditorSondertage", "Sondertage"},
        {"ActionListenEditorFussnoten", "Fußnoten"},
        {"ActionListenEditorKomplFussnoten", "Komplementäre Fußnoten"},
        {"ActionListenEditorVerkehrsunternehmen", "Verkehrsunternehmen"},
        {"ActionListenEditorLinienVerkehrsunternehmen", "Linienverkehrsunternehmen"},
        {"ActionListenEditorEinstiegshinweise", "Einstiegshinweise"},
        {"ActionListenEditorExplizitUmsteigen", "Explizite Umsteigehaltestellen"},
        {"ActionListenEditorEinstiegUmdrehen", "Umdrehen von Einstiegshinweisen"},
        {"ActionListenEditorLinienInfoTexte", "Linieninformationstexte"},
        {"ActionListenEditorHStPlanVULin", "Linienbezogene Vorgaben für Haltestellenfahrpläne"},
        {"ActionListenEditorFarben", "Farben"},
        {"ActionListenEditorKalender", "Kalender"},
    };
    // Object names, captions and their order must match exactly. Separators are not counted.
    EXPECT_EQ(Eintraege(listen), erwartet);
    // Every target exists, so every launch is enabled.
    for (const QAction* a : listen->actions()) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    const auto imSystem = Eintraege(system);
    // These two entries only need to appear somewhere in the system menu; their position is not
    // checked. Each must also be enabled.
    for (const auto& eintrag : std::vector<std::pair<std::string, std::string>>{
             {"ActionGleichzeitigeFahrten", "Gleichzeitige Fahrten zählen..."},
             {"ActionSystemUmstMoglSuchen", "Umsteigemöglichkeiten automatisch ermitteln..."}}) {
        EXPECT_NE(std::find(imSystem.begin(), imSystem.end(), eintrag), imSystem.end()) << eintrag.second;
        EXPECT_TRUE(A(eintrag.first.c_str())->isEnabled());
    }
    MenuFoto(system, "FahrplanEditor_MenuSystem");
    MenuFoto(listen, "FahrplanEditor_MenuListen");

    // The operator editor is modal and reads VUNTERN.LST of the list folder.
    std::string vuTitel;
    int vuZeilen = -1;
    // The operator editor is modal, so trigger() below blocks in its event loop. This zero-delay
    // timer runs inside that loop: it records the title and row count, takes the screenshot and
    // closes the editor, which lets trigger() return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TVerkehrsunternehmenEditor*>(w); e && e->isVisible()) {
                vuTitel = QStringZuAnsi(e->windowTitle());
                vuZeilen = e->Modell().Tabelle->Count();
                e->resize(700, 400);
                EXPECT_GT(BildFarben(Bildschirmfoto(e, "FahrplanEditor_Verkehrsunternehmen")), 2);
                e->close();
            }
    });
    A("ActionListenEditorVerkehrsunternehmen")->trigger();
    // rfind with start 0 returns 0 only when the title begins with the prefix.
    EXPECT_EQ(vuTitel.rfind("Verkehrsunternehmen - ", 0), 0u) << vuTitel;
    EXPECT_NE(vuTitel.find("VUNTERN.LST"), std::string::npos) << vuTitel;
    EXPECT_GT(vuZeilen, 0);

    // The transfer-possibilities tool: its window, cancelled.
    {
        std::string titel;
        // The transfer-possibilities window is photographed and its title kept. Every modal, that
        // window included, is cancelled.
        ModalAntworter antworter([&](TModalAnfrage& anfrage) {
            if (auto* d = GezeigterDialog<TUmstMoglAutomatischForm>(anfrage)) {
                titel = QStringZuAnsi(d->windowTitle());
                EXPECT_GT(BildFarben(Bildschirmfoto(d, "FahrplanEditor_UmstMoglAutomatisch")), 2);
            }
            return static_cast<int>(mrCancel);
        });
        A("ActionSystemUmstMoglSuchen")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(titel, "Umsteigemöglichkeiten automatisch");
    }
    // The simultaneous-trips count: its dialog first; Abbrechen ends the command.
    {
        bool dialog = false;
        ModalAntworter antworter([&](TModalAnfrage& anfrage) {
            // The flag stays true once any request was the simultaneous-trips dialog.
            dialog = dialog || GezeigterDialog<TGleichzeitigeFahrtenDialog>(anfrage) != nullptr;
            return static_cast<int>(mrCancel);
        });
        A("ActionGleichzeitigeFahrten")->trigger();
        EXPECT_TRUE(dialog);
        // Cancelling the dialog ends the command, so no second request follows.
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, HeutigeFahrtenKennzeichnenLeertUndFuellt) {
    QAction* heute = A("ActionHeutigeFahrtenKennzeichnen");
    // A reference, so each Count() below reads the list as it stands after each trigger.
    const auto& gueltigkeiten = f->Modell().FahrtGultigkeiten;
    // Starts from a known off state: the setting, the check mark and the list of validities are
    // all cleared.
    DesktopEinstellungen->EditorHeutigeFahrtenKennzeichnen = false;
    heute->setChecked(false);
    f->Modell().FahrtGultigkeiten.Clear();

    // trigger() toggles the checked action. This first one switches the marking on; the second one
    // switches it off again.
    heute->trigger();
    EXPECT_TRUE(DesktopEinstellungen->EditorHeutigeFahrtenKennzeichnen);
    EXPECT_TRUE(heute->isChecked());
    EXPECT_GT(gueltigkeiten.Count(), 0) << "switched on: today's trips are determined";

    heute->trigger();
    EXPECT_FALSE(DesktopEinstellungen->EditorHeutigeFahrtenKennzeichnen);
    EXPECT_FALSE(heute->isChecked());
    EXPECT_EQ(gueltigkeiten.Count(), 0) << "switched off: the marks are gone";
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, QRCodeLinkMitHaltepunkt) {
    TLinienPlan& plan = f->Modell().Plan();
    // The stop number assigned to row 1. It must be positive for the QR text to be built.
    const std::int32_t hst = plan.ZugeordneteHStNummer[1];
    ASSERT_GT(hst, 0);
    // Only the stop-point bits of row 1 are replaced, by those of letter 'b'. The other flags
    // stay.
    plan.SetHStFlags(1, static_cast<std::uint16_t>((plan.GetHStFlags(1) & ~HaltepunktMaske) |
                                                   HaltepunktBuchstabeBits('b')));
    QuoradaEinstellungen->HStPlan().QRCodeText = "https://fahrplan.test/?h=$HST&m=$MAST";
    f->ZelleAnsteuern(1, 1, true);
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemQRCodeLinkKopieren")->trigger();
        // Success raises no modal, only the short message checked below.
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(Zwischenablage(), "https://fahrplan.test/?h=" + std::to_string(hst) + "&m=b");
    EXPECT_EQ(f->LetzteKurzMeldung, "Der Inhalt des QR-Codes wurde in die Zwischenablage kopiert.");

    // An empty QR text is an error, and the clipboard stays.
    QuoradaEinstellungen->HStPlan().QRCodeText.clear();
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemQRCodeLinkKopieren")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, "Der QR-Code wäre leer.");
    }
    // The failed copy left the earlier QR text on the clipboard.
    EXPECT_EQ(Zwischenablage(), "https://fahrplan.test/?h=" + std::to_string(hst) + "&m=b");

    // A row without an assigned stop: nothing at all.
    QuoradaEinstellungen->HStPlan().QRCodeText = "https://fahrplan.test/?h=$HST";
    // Row 1 now has no assigned stop. Both QR commands then do nothing: no modal, no short
    // message, and no clipboard change.
    plan.ZugeordneteHStNummer[1] = 0;
    f->LetzteKurzMeldung.clear();
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemQRCodeLinkKopieren")->trigger();
        A("MenuItemQRCodeAusfuhren")->trigger();
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    EXPECT_EQ(f->LetzteKurzMeldung, "");
    EXPECT_EQ(Zwischenablage(), "https://fahrplan.test/?h=" + std::to_string(hst) + "&m=b");
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, BedienendeLinienVerlaufUndHaltestellentabelle) {
    auto* werkzeuge = f->findChild<QMenu*>(QStringLiteral("MenuItemWerkzeuge"));
    ASSERT_NE(werkzeuge, nullptr);
    // The tools menu is found by object name and photographed before its commands are used.
    MenuFoto(werkzeuge, "FahrplanEditor_Werkzeuge");

    // Serving lines of the current row's stop (no row marked): one line name per line, sorted.
    f->ZelleAnsteuern(1, 1, true);
    A("MenuItemBedienendeLinienKopieren")->trigger();
    const std::string linien = Zwischenablage();
    ASSERT_GE(linien.size(), 2u);
    // Each line name ends with CR LF, the last one included.
    EXPECT_EQ(linien.substr(linien.size() - 2), "\r\n");
    std::vector<std::string> namen;
    std::istringstream zeilen(linien);
    // getline splits at LF only, so each line's trailing CR is cut off.
    for (std::string z; std::getline(zeilen, z);) namen.push_back(z.substr(0, z.find('\r')));
    EXPECT_TRUE(std::is_sorted(namen.begin(), namen.end()));
    EXPECT_NE(std::find(namen.begin(), namen.end(), "R7"), namen.end()) << linien;
    // The message counts the copied lines: as many as there are names.
    EXPECT_EQ(f->LetzteKurzMeldung,
              std::to_string(namen.size()) + " Linien wurden in die Zwischenablage kopiert.");

    // The route text from the first and last stop: "Nein" keeps the route, "Ja" writes it.
    TLinienPlan& plan = f->Modell().Plan();
    // A known route text and a cleared changed mark. They show whether "Nein" really leaves
    // everything untouched.
    plan.Verlauf = "alt";
    f->Modell().GeandertSetzen(false);
    {
        ModalAntworter antworter(mrNo);
        A("MenuItemErsteLetzteInVerlauf")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        // The question begins with this fixed text, followed by the "first - last" names between
        // #BBB and #bbb.
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind(
                      "Erste und letzte Haltestelle als Linienverlauf eintragen?\r\r#BBB", 0),
                  0u);
    }
    EXPECT_EQ(plan.Verlauf, "alt");
    EXPECT_FALSE(f->Modell().Geandert);
    std::string frage;
    {
        ModalAntworter antworter(mrYes);
        A("MenuItemErsteLetzteInVerlauf")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        frage = antworter.Anfragen[0].Text;
    }
    // The question names "first - last"; the route is "@first\@last".
    const std::size_t anfang = frage.find("#BBB") + 4, trenner = frage.find(" - ", anfang);
    ASSERT_NE(trenner, std::string::npos);
    const std::string erste = frage.substr(anfang, trenner - anfang);
    const std::string letzte = frage.substr(trenner + 3, frage.rfind("#bbb") - trenner - 3);
    EXPECT_FALSE(erste.empty());
    EXPECT_EQ(plan.Verlauf, "@" + erste + "\\@" + letzte);
    EXPECT_TRUE(f->Modell().Geandert);
    // After the route is written, the info line is in mode 1.
    EXPECT_EQ(f->InfoZeile.Art, 1);

    // The stop table into the chosen CSV file.
    const fs::path csv = ordner / "haltestellen.csv";
    std::string titel;
    {
        ModalAntworter antworter([&](TModalAnfrage& anfrage) {
            // Only the save-file request is answered, with the CSV path. Its title is kept for the
            // check below.
            if (anfrage.Art != TModalArt::DateiSpeichern) return static_cast<int>(mrCancel);
            titel = anfrage.Titel;
            anfrage.DateiName = PfadZuText(csv);
            return static_cast<int>(mrOk);
        });
        A("ActionHStTabSpeichernAlsText")->trigger();
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    EXPECT_EQ(titel, "CSV-Datei speichern unter");
    // Read in binary, so each line keeps any CR before its LF. Only the count and the ';' of the
    // first line are checked.
    std::ifstream ein(csv, std::ios::binary);
    std::vector<std::string> csvZeilen;
    for (std::string z; std::getline(ein, z);) csvZeilen.push_back(z);
    EXPECT_GT(csvZeilen.size(), 2u);
    EXPECT_NE(csvZeilen.at(0).find(';'), std::string::npos);
}
