// The main window's menus, popup menu and button bar on the sample timetable system, offscreen: every
// command's caption and shortcut, the hidden commands, the commands that other subsystems fill at start-up
// (disabled until a recording stand-in fills their slot), "Fahrpläne" with nine windows, the settings file
// dialogs, the online city map, "Beenden" with the close query, and the update button's background check.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/update/UpdateHttp.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TestHttpServer.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own registry and temporary program folder, recorded waits, and copies of the
// three global service tables. Tests may overwrite these tables freely because TearDown puts the
// copies back.
class MainFormMenues : public ::testing::Test {
protected:
    // The sample system must be in the folder before Starten runs the program. The tables are
    // copied here, before the test body runs, because a test body may clear or refill them.
    void SetUp() override {
        BeispielKopieren(Ordner());
        altFahrplan = FahrplanFensterDienste();
        altLinien = LinienausgabeDienste();
        altHaupt = HauptfensterDienste();
    }
    // Writing the copies back matters because slots set by a test capture that test's locals, such
    // as aufrufe or neu by reference. Left in place, they would dangle in the next test.
    void TearDown() override {
        FahrplanFensterDienste() = altFahrplan;
        LinienausgabeDienste() = altLinien;
        HauptfensterDienste() = altHaupt;
    }
    // Both the sample copy in SetUp and each program run in Starten use this path, so the files
    // and the program meet in one folder.
    fs::path Ordner() const { return fs::path(programm.path().toStdString()); }

    // Every check on the main window runs inside the callback while the program run is in
    // progress. Nothing may touch TMainForm after Starten returns.
    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(Ordner(), imFenster);
    }

    RegistryImTempOrdner registry;
    // The program folder lives as long as the fixture, so Ordner() stays valid in SetUp, in the
    // tests and in TearDown.
    QTemporaryDir programm;
    WartenAufgezeichnet warten;  // the program's waits return at once
    // Copies of the global service tables taken in SetUp and written back in TearDown.
    TFahrplanFensterDienste altFahrplan;
    TLinienausgabeDienste altLinien;
    THauptfensterDienste altHaupt;
};

// Looks up an action by object name anywhere below the main window. A missing name records a
// failure naming it but still returns null, so the caller decides whether to go on.
QAction* Aktion(TMainForm& f, const char* name) {
    QAction* a = f.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_TRUE(a) << name;
    return a;
}

// Each row holds an object name, the caption as ANSI text and the expected shortcut. A caption
// keeps its '&' mnemonic where the action has one, as in "Suchver&fahren A".
TEST_F(MainFormMenues, BeschriftungenUndTastenJeBefehl) {
    struct Fall {
        const char* name;
        const char* text;
        QKeyCombination taste;
    };
    // A default-constructed combination marks rows whose command has no shortcut.
    const QKeyCombination keine{};
    const Fall faelle[] = {
        {"ActionEinstellungen", "Einstellungen...", keine},
        {"ActionEinstellungenSichern", "Einstellungen sichern...", keine},
        {"ActionEinstellungenLaden", "Einstellungen laden...", keine},
        {"ActionEinstellungenStandard", "Standardwerte", keine},
        {"ActionUpdate", "Update...", keine},
        {"ActionFensterNachstes", "Nächstes Fenster", Qt::CTRL | Qt::Key_Tab},
        {"ActionFensterVoriges", "Voriges Fenster", Qt::CTRL | Qt::SHIFT | Qt::Key_Tab},
        {"ActionFensterListe", "Fensterliste...", Qt::CTRL | Qt::Key_F12},
        {"ActionFensterDruckablage", "Druckablage", QKeyCombination(Qt::Key_F11)},
        {"ActionBeenden", "Beenden", keine},
        {"ActionVerbindungNeu", "Neue Verbindung...", Qt::CTRL | Qt::Key_N},
        {"ActionVerbindungStart", "Start ändern...", QKeyCombination(Qt::Key_F5)},
        {"ActionVerbindungZiel", "Ziel ändern...", QKeyCombination(Qt::Key_F6)},
        {"ActionVerbindungTag", "Tag ändern...", QKeyCombination(Qt::Key_F7)},
        {"ActionVerbindungUhrzeit", "Uhrzeit ändern...", QKeyCombination(Qt::Key_F8)},
        {"ActionSonderwunsche", "Sonderwünsche...", QKeyCombination(Qt::Key_F9)},
        {"ActionVerbindungStartZielTauschen", "Start und Ziel vertauschen", Qt::CTRL | Qt::Key_F5},
        {"ActionVerbindungUberHStEingeben", "Über-Haltestelle eingeben...", Qt::CTRL | Qt::Key_F6},
        {"ActionVerbindungUberHStLoschen", "Über-Haltestelle löschen", Qt::CTRL | Qt::SHIFT | Qt::Key_F6},
        {"ActionZuletztBenutztStart", "Zuletzt benutzte Starthaltestellen", Qt::SHIFT | Qt::Key_F5},
        {"ActionZuletztBenutztZiel", "Zuletzt benutzte Zielhaltestellen", Qt::SHIFT | Qt::Key_F6},
        {"ActionZuletztBenutztLoschen", "Zuletzt benutzte Haltestellen löschen", keine},
        {"ActionVerbindungNachsterTag", "Nächster Tag", keine},
        {"ActionVerbindungVorigerTag", "Voriger Tag", keine},
        {"MenuItemSuchverfahrenA", "Suchver&fahren A", keine},
        {"MenuItemSuchverfahrenB", "Such&verfahren B", keine},
        {"MenuItemLinienvorgabe", "&Linienvorgabe...", QKeyCombination(Qt::Key_F10)},
        {"MenuItemSuchverfahrenInfo", "Inf&o über Suchverfahren", keine},
        {"MenuItemSucheStarten", "Su&che starten", Qt::CTRL | Qt::Key_S},
        {"MenuItemEwigeListe", "Ew&ige Liste", keine},
        {"MenuItemTagHinweis", "Hinweis zu&m Tag", Qt::CTRL | Qt::Key_F7},
        {"MenuItemZeitHinweis", "Hinw&eis zur Uhrzeit", Qt::CTRL | Qt::Key_F8},
        {"ActionFahrplane", "Fahrpläne", Qt::CTRL | Qt::Key_F},
        {"ActionLinienskizzen", "Grafische Linienverläufe", Qt::CTRL | Qt::Key_G},
        {"ActionFahrkartenAssistent", "Ticketassistent...", Qt::CTRL | Qt::Key_T},
        {"ActionFahrkartenUbersicht", "Ticketübersicht", keine},
        {"ActionFahrkartenAutomat", "Tickets am Automaten", Qt::CTRL | Qt::Key_A},
        {"ActionFahrkartenTarifringe", "Übersicht Tarifringe", keine},
        {"ActionInfoAktuell", "Aktuell", keine},
        {"ActionInfoQuorada", "Quorada", keine},
        {"ActionInfoRUR", "RUR", keine},
        {"ActionInfoVerkehrsunternehmen", "Verkehrsunternehmen", keine},
        {"ActionInfoSchultage", "Kalender mit Schulferien", keine},
        {"ActionInfoOnlineStadtplan", "Online-Stadtplan (Link zu OpenStreetMap)", keine},
        {"ActionInfoQuoradaHomepage", ProduktWebAdresse, keine},
        {"ActionInfoTwitter", "Quorada bei X", keine},
        {"ActionHilfeInhalt", "Quorada-Hilfe", QKeyCombination(Qt::Key_F1)},
        {"ActionHilfeAutor", "Autor und Herausgeber", keine},
        {"ActionHilfeInfo", "Info", keine},
    };
    // All rows are checked in one program run. A missing action is reported by Aktion and then
    // skipped, so one bad row does not stop the others.
    Starten([&](TMainForm& f) {
        for (const Fall& fall : faelle) {
            QAction* a = Aktion(f, fall.name);
            if (!a) continue;
            // Captions are converted with QStringZuAnsi before comparing, so umlauts such as
            // "Nächstes" are compared as ANSI bytes against the literal in the row.
            EXPECT_EQ(QStringZuAnsi(a->text()), fall.text) << fall.name;
            // For a keine row the action must have an empty key sequence. Every other row expects
            // exactly the one combination given, such as Ctrl+Shift+Tab for "Voriges Fenster".
            EXPECT_EQ(a->shortcut(), fall.taste == keine ? QKeySequence() : QKeySequence(fall.taste))
                << fall.name;
        }
        // The menu bar, top to bottom; "&QLM" and "&Schülerstatistik" are hidden.
        std::vector<std::string> menues;
        // Only visible menu-bar entries are collected, which is how the hidden menus are left out
        // of the expected list.
        for (QAction* m : f.menuBar()->actions())
            if (m->isVisible()) menues.push_back(QStringZuAnsi(m->text()));
        EXPECT_EQ(menues, (std::vector<std::string>{"&Datei", "&Verbindung", "&Fahrpläne", "&Tarif",
                                                    "&Informationen", "&Hilfe"}));
        // The hidden inert commands stay hidden.
        for (const char* name :
             {"ActionFahrplansystemLaden", "ActionFahrplansystemImportieren",
              "ActionFahrplansystemExportieren", "ActionISADatenImportieren", "ActionISADatenExportieren",
              "ActionCSVDatenImportieren", "ActionDINOImportieren", "ActionGTFSImportieren",
              "ActionJQVDatenImportieren", "ActionServerModusStarten", "ActionServerModusBeenden",
              "ActionPreisbereichUbersichtErstellen", "MenuItemReisezeituebersicht",
              "MenuItemReisezeituebersichtVision"})
            if (QAction* a = Aktion(f, name)) {
                // Each listed command must exist (Aktion fails otherwise) and must not be visible.
                EXPECT_FALSE(a->isVisible()) << name;
            }
        // The server-mode button on the window is hidden as well, matching its hidden menu
        // commands.
        EXPECT_FALSE(f.BitBtnServerModusStarten->isVisible());
        // The popup menu.
        std::vector<std::string> popup;
        // Separators become "-", so the comparison checks their positions too. These captions
        // differ from the menu commands' captions (for example "&Neue Verbindung..." against "Neue
        // Verbindung..."), so the popup holds actions of its own.
        for (QAction* a : f.PopupMenuMain->actions())
            popup.push_back(a->isSeparator() ? "-" : QStringZuAnsi(a->text()));
        EXPECT_EQ(popup,
                  (std::vector<std::string>{"&Neue Verbindung...", "&Start ändern...", "&Ziel ändern...",
                                            "&Tag ändern...", "&Uhrzeit ändern...", "Su&che starten", "-",
                                            "Hilfe", "-", "&Einstellungen...", "&Beenden"}));
        // The button bar.
        std::vector<std::string> knoepfe;
        // The initializer list fixes the order in which the button texts are compared.
        for (QToolButton* b : {f.SpeedButtonNeu, f.SpeedButtonFahrplane, f.SpeedButtonTarif,
                               f.SpeedButtonAktuell, f.SpeedButtonUpdate, f.SpeedButtonHilfe})
            knoepfe.push_back(QStringZuAnsi(b->text()));
        EXPECT_EQ(knoepfe, (std::vector<std::string>{"Verbindung", "Fahrpläne", "Fahrkarten", "Aktuell",
                                                     "Update", "Hilfe"}));
        Bildschirmfoto(f, "MainFormMenues");
    });
}

// Every menu with its commands by component name in their order, "-" a separator (with its name when it
// has one), "[x]" a checkable command, "(verborgen)" a hidden menu, command or separator; sub-menus
// indented.
TEST_F(MainFormMenues, DieMenuesInIhrerOrdnung) {
    // Walks every menu, hidden ones included, into one flat list of lines, so the comparison
    // covers order, nesting, separators, checkability and visibility together.
    Starten([&](TMainForm& f) {
        std::vector<std::string> zeilen;
        // The walk is held in a std::function because a lambda cannot call itself by name. Each
        // level adds two spaces to einzug.
        std::function<void(const QMenu*, const std::string&)> menu = [&](const QMenu* m,
                                                                         const std::string& einzug) {
            // A menu's own line shows "(verborgen)" when its menu action is hidden, as for
            // "MenuQLM", even if the items inside are visible.
            zeilen.push_back(einzug + QStringZuAnsi(m->objectName()) +
                             (m->menuAction()->isVisible() ? "" : " (verborgen)"));
            for (QAction* a : m->actions()) {
                // A sub-menu item is not listed as an item. The recursive call writes the
                // sub-menu's header at the parent's item indentation, so "MenuFenster" appears as
                // "  MenuFenster" with its items at four spaces.
                if (a->menu()) {
                    menu(a->menu(), einzug + "  ");
                    continue;
                }
                // Separators print "-" followed by their object name, so an unnamed separator is
                // just "-" and a named one reads like "-NVDVTrenner".
                std::string zeile =
                    einzug + "  " + (a->isSeparator() ? "-" : "") + QStringZuAnsi(a->objectName());
                if (a->isCheckable()) zeile += " [x]";
                if (!a->isVisible()) zeile += " (verborgen)";
                zeilen.push_back(zeile);
            }
        };
        // Every menu-bar entry is passed on as a menu, and unlike the first test the hidden ones
        // are walked too.
        for (QAction* a : f.menuBar()->actions()) menu(a->menu(), "");
        const std::vector<std::string> erwartet = {
            "MenuDatei",
            "  ActionEinstellungen",
            "  ActionEinstellungenSichern",
            "  ActionEinstellungenLaden",
            "  ActionEinstellungenStandard",
            "  -",
            "  ActionUpdate",
            "  -",
            "  ActionFahrplansystemLaden (verborgen)",
            "  ActionFahrplansystemImportieren (verborgen)",
            "  ActionFahrplansystemExportieren (verborgen)",
            "  ActionISADatenImportieren (verborgen)",
            "  ActionISADatenExportieren (verborgen)",
            "  ActionCSVDatenImportieren (verborgen)",
            "  ActionDINOImportieren (verborgen)",
            "  ActionGTFSImportieren (verborgen)",
            "  -NVDVTrenner",
            "  ActionJQVDatenImportieren (verborgen)",
            "  -NServerTrenner (verborgen)",
            "  ActionServerModusStarten (verborgen)",
            "  ActionServerModusBeenden (verborgen)",
            "  -",
            "  MenuFenster",
            "    ActionFensterNachstes",
            "    ActionFensterVoriges",
            "    ActionFensterListe",
            "    -",
            "    ActionFensterDruckablage",
            "  ActionBeenden",
            "MenuVerbindung",
            "  ActionVerbindungNeu",
            "  ActionVerbindungStart",
            "  ActionVerbindungZiel",
            "  ActionVerbindungTag",
            "  ActionVerbindungUhrzeit",
            "  ActionVerbindungUberHStEingeben",
            "  ActionSonderwunsche",
            "  MenuWeiteres",
            "    ActionVerbindungStartZielTauschen",
            "    ActionZuletztBenutztStart",
            "    ActionZuletztBenutztZiel",
            "    ActionZuletztBenutztLoschen",
            "    -",
            "    ActionVerbindungNachsterTag",
            "    ActionVerbindungVorigerTag",
            "    -",
            "    ActionVerbindungUberHStLoschen",
            "  -",
            "  MenuItemSuchverfahrenA [x]",
            "  MenuItemSuchverfahrenB [x]",
            "  MenuItemLinienvorgabe",
            "  MenuItemSuchverfahrenInfo",
            "  -",
            "  MenuItemSucheStarten",
            "  MenuItemReisezeituebersicht (verborgen)",
            "  MenuItemReisezeituebersichtVision (verborgen)",
            "  MenuItemEwigeListe",
            "  -",
            "  MenuItemTagHinweis",
            "  MenuItemZeitHinweis",
            "MenuFahrplaene",
            "  ActionFahrplane",
            "  ActionLinienskizzen",
            "MenuTarif",
            "  ActionFahrkartenAssistent",
            "  ActionFahrkartenUbersicht",
            "  ActionFahrkartenAutomat",
            "  ActionFahrkartenTarifringe",
            "  ActionPreisbereichUbersichtErstellen (verborgen)",
            "MenuQLM (verborgen)",
            "  MenuQLMSchwerbehinderte",
            "    MenuQLMAnrufFahrten",
            "      ActionQLMFahrtenAusVDV",
            "      ActionQLMAnrufFahrtenEinlesen",
            "    ActionQLMEinsteigerHEinlesen",
            "    ActionQLMFahrtenlisteExportieren",
            "    ActionQLMFahrtenlisteWTageZusammenfassen",
            "    ActionQLMZahlungZuAuftrageHinzufugen",
            "    ActionQLMSQQKMZ",
            "    ActionQLMSQQYVT",
            "  MenuQLMHarlingmoor",
            "    ActionQLMAbAnListeWQD",
            "MenuBPV (verborgen)",
            "  ActionBPVDINOImportieren (verborgen)",
            "  ActionBPVCSVImportieren (verborgen)",
            "  - (verborgen)",
            "  ActionBPVEinstellungen",
            "  MenuBPVDaten",
            "    ActionBPVSchulerEditor",
            "    ActionBPVSchulenEditor",
            "    -",
            "    ActionBPVGruppenEditor",
            "  -",
            "  ActionBPVJobListeErstellen",
            "  ActionBPVJobListeAbarbeiten",
            "  -",
            "  ActionBPBSelektiveStatistik",
            "  ActionBPVBesetzFahrplaneExportieren",
            "MenuInformationen",
            "  ActionInfoAktuell",
            "  ActionInfoQuorada",
            "  ActionInfoRUR",
            "  ActionInfoVerkehrsunternehmen",
            "  -NInfoGrafiken",
            "  MenuItemGrfInf0",  // one item per information graphic of the sample
            "  MenuItemGrfInf1",
            "  -",
            "  ActionInfoSchultage",
            "  -",
            "  ActionInfoOnlineStadtplan",
            "  -",
            "  ActionInfoQuoradaHomepage",
            "MenuHilfe",
            "  ActionHilfeInhalt",
            "  ActionHilfeAutor",
            "  -",
            "  ActionHilfeInfo",
        };
        // One whole-list comparison, so an insertion, a reordering or a visibility change anywhere
        // shows up as a mismatch.
        EXPECT_EQ(zeilen, erwartet);
        // The command no menu shows belongs to the window.
        EXPECT_TRUE(f.actions().contains(f.ActionInfoTwitter));
        // Status tips are checked separately because the listing above holds only object names.
        EXPECT_EQ(QStringZuAnsi(f.ActionVerbindungNachsterTag->statusTip()),
                  "Nächster Tag (Woche mit Umschalt)");
        EXPECT_EQ(QStringZuAnsi(f.ActionUpdate->statusTip()), "Nach Update suchen");
    });
}

// All three tables are emptied before the program starts, so every service command starts
// disabled. The test then fills the slots, re-evaluates the actions and triggers each command
// once.
TEST_F(MainFormMenues, DienstbefehleErstMitGefuelltemSlot) {
    FahrplanFensterDienste() = {};
    LinienausgabeDienste() = {};
    HauptfensterDienste() = {};
    Starten([&](TMainForm& f) {
        const char* befehle[] = {"ActionFahrplane",
                                 "ActionLinienskizzen",
                                 "ActionFahrkartenTarifringe",
                                 "ActionFahrkartenUbersicht",
                                 "ActionFahrkartenAutomat",
                                 "ActionInfoVerkehrsunternehmen",
                                 "ActionQLMFahrtenlisteExportieren"};
        // These are the commands that depend on a filled slot. Here each must be present, because
        // the result is used without a null check.
        for (const char* name : befehle) EXPECT_FALSE(Aktion(f, name)->isEnabled()) << name;
        std::vector<std::string> aufrufe;
        // merken turns a label into a slot that appends that label when called. The slot ignores
        // the parent widget it is given.
        const auto merken = [&aufrufe](const std::string& was) {
            return [&aufrufe, was](QWidget*) { aufrufe.push_back(was); };
        };
        FahrplanFensterDienste().FahrplanfensterNeu = merken("Fahrplanfenster");
        // An empty window list is returned so "Fahrpläne" goes straight to opening a new window
        // instead of showing its window menu.
        FahrplanFensterDienste().FahrplanFensterListe = [] {
            return std::vector<std::pair<QWidget*, std::string>>();
        };
        // Records the number of parts in the order it receives. "Linienskizze 0" is expected, so
        // the command sends an order with no parts here.
        LinienausgabeDienste().LinienskizzenFormZeigen = [&aufrufe](QWidget*,
                                                                    const TLinienskizzenAuftrag& a) {
            aufrufe.push_back("Linienskizze " + std::to_string(a.Teile.size()));
        };
        // The expected "InfoGrafik 2" comes from "Übersicht Tarifringe", the third command
        // triggered.
        LinienausgabeDienste().InfoGrafikZeigen = [&aufrufe](int n) {
            aufrufe.push_back("InfoGrafik " + std::to_string(n));
        };
        HauptfensterDienste().FahrkartenlisteZeigen = merken("Ticketuebersicht");
        HauptfensterDienste().FahrkartenautomatFormOffnen = merken("Automat");
        HauptfensterDienste().VerkehrsunternehmenBearbeiten = merken("Verkehrsunternehmen");
        // Special functions are keyed by the action's object name. Only this QLM command gets a
        // slot, which the check on ActionQLMSQQKMZ below relies on.
        HauptfensterDienste().Sonderfunktionen["ActionQLMFahrtenlisteExportieren"] = merken("QLM");
        // Enabled states are recomputed here from the now filled slots before any command is
        // checked or triggered.
        f.AktionenAktualisieren();
        for (const char* name : befehle) {
            QAction* a = Aktion(f, name);
            EXPECT_TRUE(a->isEnabled()) << name;
            a->trigger();
        }
        // Each trigger runs its slot at once, so the recorded labels follow the order of befehle.
        EXPECT_EQ(aufrufe,
                  (std::vector<std::string>{"Fahrplanfenster", "Linienskizze 0", "InfoGrafik 2",
                                            "Ticketuebersicht", "Automat", "Verkehrsunternehmen", "QLM"}));
        // A QLM command without a slot stays disabled.
        EXPECT_FALSE(Aktion(f, "ActionQLMSQQKMZ")->isEnabled());
        // "&Schülerstatistik" shows once a slot of its commands is filled; its two imports stay hidden.
        EXPECT_FALSE(f.MenuBPV->menuAction()->isVisible());
        // One filled slot among the "Schülerstatistik" commands is enough to make that menu
        // visible.
        HauptfensterDienste().Sonderfunktionen["ActionBPVEinstellungen"] = merken("BPV");
        f.AktionenAktualisieren();
        EXPECT_TRUE(f.MenuBPV->menuAction()->isVisible());
        EXPECT_TRUE(Aktion(f, "ActionBPVEinstellungen")->isEnabled());
        EXPECT_FALSE(Aktion(f, "ActionBPVDINOImportieren")->isVisible());
        EXPECT_FALSE(Aktion(f, "ActionBPVCSVImportieren")->isVisible());
    });
}

// neu counts calls to open a new timetable window. The list function labels the current windows
// L1, L2 and so on from the vector, so the test controls how many windows the program sees.
TEST_F(MainFormMenues, FahrplaeneMitNeunFensternOhneNeuesFenster) {
    std::vector<std::unique_ptr<QWidget>> fenster;
    int neu = 0;
    FahrplanFensterDienste().FahrplanfensterNeu = [&neu](QWidget*) { ++neu; };
    FahrplanFensterDienste().FahrplanFensterListe = [&fenster] {
        std::vector<std::pair<QWidget*, std::string>> liste;
        for (std::size_t i = 0; i < fenster.size(); ++i)
            liste.emplace_back(fenster[i].get(), "L" + std::to_string(i + 1));
        return liste;
    };
    Starten([&](TMainForm& f) {
        // With an empty list, triggering opens a new window through the slot instead of showing a
        // menu.
        ASSERT_TRUE(f.ActionFahrplane->isEnabled());
        f.ActionFahrplane->trigger();
        EXPECT_EQ(neu, 1);
        // With eight windows the menu shows eight window entries plus "&Neues Fenster", nine in
        // all.
        for (int i = 0; i < 8; ++i) fenster.push_back(std::make_unique<QWidget>());
        f.ActionFahrplane->trigger();
        ASSERT_EQ(f.FahrplanFensterMenu->actions().size(), 9);
        EXPECT_EQ(QStringZuAnsi(f.FahrplanFensterMenu->actions().back()->text()), "&Neues Fenster");
        // The menu is closed before the next trigger, which fills it again.
        f.FahrplanFensterMenu->close();
        // At nine windows the menu holds the nine windows and no "&Neues Fenster" entry, so its
        // size stays nine and neu stays 1.
        fenster.push_back(std::make_unique<QWidget>());
        f.ActionFahrplane->trigger();
        const QList<QAction*> eintraege = f.FahrplanFensterMenu->actions();
        ASSERT_EQ(eintraege.size(), 9);
        // Entries read "Fenster &n (label)", with n counted from 1 and the digit as mnemonic.
        EXPECT_EQ(QStringZuAnsi(eintraege[0]->text()), "Fenster &1 (L1)");
        EXPECT_EQ(QStringZuAnsi(eintraege[8]->text()), "Fenster &9 (L9)");
        f.FahrplanFensterMenu->close();
        EXPECT_EQ(neu, 1);
    });
}

// Flipping FlacheSpeedButtons in memory serves as a marker. After a cancelled load the flipped
// value must still be there.
TEST_F(MainFormMenues, EinstellungenLadenAbgebrochenAendertNichts) {
    Starten([&](TMainForm& f) {
        const bool vorher = GrundEinstellungen->FlacheSpeedButtons;
        GrundEinstellungen->FlacheSpeedButtons = !vorher;
        // Answers every modal request with Cancel and records it.
        ModalAntworter antwort(mrCancel);
        f.ActionEinstellungenLaden->trigger();
        ASSERT_EQ(antwort.Anfragen.size(), 1u);
        EXPECT_EQ(antwort.Anfragen[0].Art, TModalArt::DateiOeffnen);
        EXPECT_EQ(antwort.Anfragen[0].Titel, "Einstellungen öffnen");
        // The filter is given as description|pattern pairs separated by '|'.
        EXPECT_EQ(antwort.Anfragen[0].Filter, "Einstellungen-Dateien (*.opt)|*.opt|Alle Dateien (*.*)|*.*");
        EXPECT_EQ(GrundEinstellungen->FlacheSpeedButtons, !vorher);
        // The original value is restored before saving, so the file below holds the unchanged
        // settings.
        GrundEinstellungen->FlacheSpeedButtons = vorher;

        // Saved and loaded back: the restart warning follows.
        const std::string datei = PfadZuText(Ordner() / "Quorada-Einstellungen.opt");
        // Answers OK to everything and points both file dialogs at one file in the program folder,
        // so "sichern" writes the file that "laden" then reads. The save dialog must propose the
        // bare file name.
        ModalAntworter sichern([&datei](TModalAnfrage& a) {
            if (a.Art == TModalArt::DateiSpeichern) {
                EXPECT_EQ(a.DateiName, "Quorada-Einstellungen.opt");
            }
            if (a.Art == TModalArt::DateiSpeichern || a.Art == TModalArt::DateiOeffnen) a.DateiName = datei;
            return static_cast<int>(mrOk);
        });
        f.ActionEinstellungenSichern->trigger();
        EXPECT_TRUE(fs::exists(Ordner() / "Quorada-Einstellungen.opt"));
        EXPECT_EQ(sichern.Anfragen[0].Titel, "Einstellungen speichern unter");
        f.ActionEinstellungenLaden->trigger();
        // Three requests: the save dialog, the open dialog and the restart notice, which is
        // therefore at index 2.
        ASSERT_EQ(sichern.Anfragen.size(), 3u);
        EXPECT_EQ(sichern.Anfragen[2].Text,
                  "Starten Sie Quorada zur Sicherheit neu, damit alle Einstellungen wirksam werden.");
    });
}

TEST_F(MainFormMenues, StadtplanUndPopupBefehle) {
    Starten([&](TMainForm& f) {
        // Records shell open requests instead of starting a browser.
        ShellAntworter shell;
        f.ActionInfoOnlineStadtplan->trigger();
        ASSERT_EQ(shell.Anfragen.size(), 1u);
        // The map link uses zoom 14 and two decimal coordinates.
        EXPECT_TRUE(
            std::regex_match(shell.Anfragen[0].Datei,
                             std::regex(R"(https://www\.openstreetmap\.org/#map=14/\d+\.\d+/\d+\.\d+)")))
            << shell.Anfragen[0].Datei;
        // A popup item without a command of its own runs its action: here the settings dialog.
        ModalAntworter antwort(mrCancel);
        // The popup item is found by object name and triggered directly. Its settings dialog is
        // the one request, answered with Cancel.
        for (QAction* a : f.PopupMenuMain->actions())
            if (a->objectName() == QStringLiteral("PopupItemEinstellungen")) a->trigger();
        ASSERT_EQ(antwort.Anfragen.size(), 1u);
        EXPECT_EQ(antwort.Anfragen[0].Art, TModalArt::Dialog);
    });
}

// A window with unsaved edits that refuses to close.
class UngespeichertesFenster : public QWidget {
public:
    // Counts close requests. Every request is refused.
    int Gefragt = 0;

protected:
    // Ignoring the event keeps the window open, as a window with unsaved edits would.
    void closeEvent(QCloseEvent* e) override {
        ++Gefragt;
        e->ignore();
    }
};

// "Beenden" asks the other open window to close. Because that window refuses, the main window
// stays visible.
TEST_F(MainFormMenues, BeendenFragtWieDasSchliessenDesFensters) {
    Starten([&](TMainForm& f) {
        UngespeichertesFenster offen;
        offen.setWindowTitle(QStringLiteral("Editor"));
        offen.show();
        // Lets the show be processed, so the window is open when "Beenden" runs.
        QApplication::processEvents();
        f.ActionBeenden->trigger();
        // At least one request is expected because the window may be asked more than once.
        EXPECT_GE(offen.Gefragt, 1);
        EXPECT_TRUE(f.isVisible());
        // Hidden before the stack object is destroyed at the end of the callback.
        offen.hide();
    });
}

// A window without unsaved edits: it is asked once and agrees.
class SchliessbaresFenster : public QWidget {
public:
    // Counts close requests. Every request is accepted.
    int Gefragt = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        ++Gefragt;
        e->accept();
    }
};

// "Beenden" with another window open (a line timetable, say) asks that window once and closes it with
// the main window, so that no window keeps the program alive.
TEST_F(MainFormMenues, BeendenSchliesstAlleFenster) {
    Starten([&](TMainForm& f) {
        // Created on the heap with WA_DeleteOnClose, so an accepted close deletes it. The QPointer
        // then becomes null.
        auto* offen = new SchliessbaresFenster;
        offen->setAttribute(Qt::WA_DeleteOnClose);
        offen->setWindowTitle(QStringLiteral("Linienfahrplan"));
        QPointer<SchliessbaresFenster> beobachtet(offen);
        offen->show();
        QApplication::processEvents();
        f.ActionBeenden->trigger();
        // Carries out pending deleteLater deletions, so a closed window is gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f.isVisible());
        // Either deleted or at least hidden counts as closed.
        EXPECT_TRUE(beobachtet.isNull() || !beobachtet->isVisible()) << "the other window lives on";
        // The request count can be read only while the object still exists.
        if (beobachtet) {
            EXPECT_EQ(beobachtet->Gefragt, 1);
        }
        // Any visible top-level window other than the desktop fails, with its class name and
        // title.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->isWindow() && w->windowType() != Qt::Desktop)
                << w->metaObject()->className() << " " << w->windowTitle().toStdString();
        // Deletes the window if it survived. When it was already deleted, the pointer is null and
        // the delete does nothing.
        delete beobachtet.data();
    });
}

// A link that no browser opens is said in a German message naming what could not be opened.
TEST_F(MainFormMenues, WeblinksOhneBrowserMelden) {
    // Every shell open request returns SE_ERR_NOASSOC, so each of the three links should produce
    // one shell request and one error message.
    Starten([&](TMainForm& f) {
        ShellAntworter shell(SE_ERR_NOASSOC);
        ModalAntworter meldungen(mrOk);
        f.ActionInfoOnlineStadtplan->trigger();
        Aktion(f, "ActionInfoQuoradaHomepage")->trigger();
        Aktion(f, "ActionInfoTwitter")->trigger();
        ASSERT_EQ(shell.Anfragen.size(), 3u);
        ASSERT_EQ(meldungen.Anfragen.size(), 3u);
        // rfind with start position 0 tests whether the text starts with the prefix. The map
        // message is the heading, two '\r' and then the URL that was requested.
        EXPECT_EQ(meldungen.Anfragen[0].Text.rfind(
                      "Der Online-Stadtplan konnte nicht geöffnet werden:\r\r" + shell.Anfragen[0].Datei, 0),
                  0u)
            << meldungen.Anfragen[0].Text;
        EXPECT_EQ(meldungen.Anfragen[1].Text.rfind("Die Homepage konnte nicht geöffnet werden:", 0), 0u);
        EXPECT_EQ(meldungen.Anfragen[2].Text.rfind("Die Seite bei X konnte nicht geöffnet werden:", 0), 0u);
        // All three messages must be of the error kind.
        for (const TModalAnfrage& a : meldungen.Anfragen) EXPECT_EQ(a.MeldungsArt, mdFehler);
    });
}

TEST_F(MainFormMenues, UpdateKnopfZeigtDenStandDesServers) {
    // The local server serves a two-row update history file in the semicolon-separated format the
    // update check reads.
    TestHttpServer server;
    server.Setzen(
        std::string("/") + UpdateHistoryDatei,
        {200, "OK",
         "DATE;TIME;REV;REL;BEZ;LIN;TEXT\r\n01.01.2020;;0000.001;1;;;\r\n02.01.2020;;9999.998;3;;;\r\n"});
    // The global server base is pointed at the local server, and restored only after Starten
    // returns.
    const std::string altBasis = UpdateServerBasis;
    UpdateServerBasis = server.Basis();
    Starten([&](TMainForm& f) {
        // Before any query the update button uses the "UPDATE" picture.
        EXPECT_EQ(f.UpdateBildName, "UPDATE");
        f.UpdateStatusAbfragen();
        // After querying the served file, the button switches to "UPDATEROT" and its tooltip
        // reports an important update.
        EXPECT_EQ(f.UpdateBildName, "UPDATEROT");
        EXPECT_EQ(QStringZuAnsi(f.SpeedButtonUpdate->toolTip()),
                  "Update durchführen (wichtiges Update vorhanden)");
        // The timer asks once; No never checks.
        GrundEinstellungen->UpdateQueryAtStartupGefragt = false;
        const std::size_t anfragen = server.Anfragen.size();
        // Times are in days, so start plus 1.0/86400.0 is one second after the planned query and
        // 2.0/24.0 adds two hours.
        const double start = f.NaechsteUpdateAbfrage();
        double jetzt = start + 1.0 / 86400.0;
        // UhrSetzen returns the previous clock. It is restored before the assertions, because a
        // failing ASSERT would end the callback early.
        const TUhrFunktion altUhr = UhrSetzen([&jetzt] { return jetzt; });
        ModalAntworter nein(mrNo);
        // The first tick asks once with Ja/Nein and gets No. The second tick, two hours later,
        // must neither ask again nor contact the server.
        f.TimerUpdateTimer();
        jetzt += 2.0 / 24.0;
        f.TimerUpdateTimer();
        UhrSetzen(altUhr);
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
        // Answering No turns the start-up check off.
        EXPECT_FALSE(GrundEinstellungen->UpdateQueryAtStartup);
        // The request count taken before the ticks is unchanged, so neither tick reached the
        // server.
        EXPECT_EQ(server.Anfragen.size(), anfragen);
    });
    UpdateServerBasis = altBasis;
}

}  // namespace
