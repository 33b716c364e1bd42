// The result window offscreen, as a user meets it: an empty list, journeys of a morning with their
// marks, navigation by keys and toolbar, the sort menu with the comparison text in the status bar, a
// time-range search, the kept list, and the placement of a window stored partly off the screen.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/PdfDruck.h"
#include "tests/shell/FahrtenFixture.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Test expectations are narrow std::string literals, so window texts are passed through
// QStringZuAnsi before they are compared with them.
std::string T(const QString& text) { return QStringZuAnsi(text); }

// Each test gets fresh global objects with default settings, a planner environment bound to them,
// one journey request on that environment, and a modal answerer that stands in for every dialog
// the window would show.
class FahrtenAusgabeFormTest : public ::testing::Test {
protected:
    // The order matters: GlobaleObjekteAnlegen must run before QuoradaEinstellungen is used, and
    // the environment is bound before the journey request is built on its address.
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        PlanerUmgebungBinden(umgebung);
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        // The fixture's lines have no line plans: showing a journey fills in the intermediate stops with
        // a remark and reports each missing plan.
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            // rfind with position 0 tests whether the text starts with the phrase. Any other
            // dialog fails the test, but it is still answered with OK so the code under test does
            // not wait for input.
            EXPECT_EQ(a.Text.rfind("Fahrplan der Linie ", 0), 0u) << a.Text;
            // Counted so that DieDetailzeilenDerGezeigtenFahrt can check that showing a journey
            // really asked for the missing plans.
            ++fehlendePlaene;
            return static_cast<int>(mrOk);
        });
    }
    // Teardown runs in reverse order of setup. The answerer goes first, so no late dialog reaches
    // a lambda that captures this fixture. The request is released before the global objects it
    // may refer to are freed.
    void TearDown() override {
        antworter.reset();
        wunsch.reset();
        GlobaleObjekteFreigeben();
    }

    // A window as the main window leaves it after a departure search of the morning (in a size of its
    // own, or as its window record gives it).
    std::unique_ptr<TFahrtenAusgabeForm> FensterMitFahrten(bool eigeneGroesse = true) {
        // The form keeps a raw pointer to the fixture's request. Tests hold the returned form in
        // their own scope, so it is destroyed before TearDown releases the request.
        auto form = std::make_unique<TFahrtenAusgabeForm>(umgebung);
        // The kept-list writer is replaced by a lambda that does nothing and returns an empty
        // string, so no test writes a kept list anywhere.
        form->Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
        form->Ausgabe().Fahrtwunsch = wunsch.get();
        // Called before the journeys are added, in the same order as the other fixture of the
        // result window uses.
        form->ListeWaehlen(false);
        MorgenFahrten(form->Ausgabe().FahrtenSuchergebnis);
        form->Ausgabe().FahrtenSuchergebnis.Sort(TFahrten::NachAnkunft, *wunsch, false);
        // With eigeneGroesse false the form keeps the geometry it took from its stored window
        // bounds, which the splitter test sets beforehand.
        if (eigeneGroesse) form->resize(720, 420);
        form->show();
        // NachSucheZeigen runs after show, so the lists are filled in a visible window.
        // processEvents lets layout and painting finish before the test reads sizes or pixels.
        form->NachSucheZeigen();
        QApplication::processEvents();
        return form;
    }

    // The rectangle is in viewport coordinates. Tests click at its vertical centre, at fixed x
    // positions 9 and 26 for the two mark columns and 200 for the row body.
    QRect ZeilenRechteck(TFahrtenAusgabeForm& form, int zeile) {
        return form.ListBoxFahrten->visualItemRect(form.ListBoxFahrten->item(zeile));
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::unique_ptr<ModalAntworter> antworter;
    int fehlendePlaene = 0;
};

}  // namespace

// This form has no journey request set and no journeys, so it shows the window with nothing to act
// on.
TEST_F(FahrtenAusgabeFormTest, EineLeereListeSperrtDieBefehle) {
    TFahrtenAusgabeForm form(umgebung);
    form.Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
    form.resize(720, 420);
    form.show();
    form.NachSucheZeigen();
    EXPECT_EQ(form.objectName(), QStringLiteral("FahrtenAusgabeForm"));
    EXPECT_EQ(T(form.windowTitle()), "Suchergebnis - Quorada");
    EXPECT_EQ(form.ListBoxFahrten->count(), 0);
    EXPECT_EQ(form.ListBoxFahrt->count(), 0);
    // Each of these commands needs a shown journey. ASSERT_NE stops the test before a missing
    // action would be dereferenced.
    for (const char* name : {"MenuItemBesser", "MenuItemSchlechter", "MenuItemBeste", "MenuItemSchlechteste",
                             "MenuItemSperren", "MenuItemMarkieren", "MenuItemTarifEinzel", "MenuItemTarifZeit",
                             "MenuItemStreckentarifierung", "MenuItemEntfernungsstatistik",
                             "MenuItemLinienverlauf", "MenuItemLoeschen", "MenuItemKopieren",
                             "MenuItemFahrtDrucken", "MenuItemInEwigeListe", "MenuItemSammlungDrucken"}) {
        ASSERT_NE(form.Aktion(name), nullptr) << name;
        EXPECT_FALSE(form.Aktion(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(form.SpeedButtonBesser->isEnabled());
    EXPECT_FALSE(form.SpeedButtonSchlechter->isEnabled());
    // The first status panel shows AktFahrt plus one, so it reads "1" even when there is no
    // journey at all.
    EXPECT_EQ(T(form.StatusPanel[0]->text()), "1");
    EXPECT_EQ(form.StatusPanel[1]->text(), QString());
    EXPECT_EQ(form.StatusPanel[2]->text(), QString());
    // The arrow keys do nothing on an empty list.
    QTest::keyClick(&form, Qt::Key_Right);
    // AktFahrt stays at 0; there is no row to move to and no negative index.
    EXPECT_EQ(form.Ausgabe().AktFahrt, 0);
    // The screenshot is saved for inspection. The count BildFarben returns must exceed 3, so a
    // blank or unpainted grab fails the test.
    const QImage bild = Bildschirmfoto(form, "FahrtenAusgabeForm_leer");
    EXPECT_GT(BildFarben(bild), 3);
}

// The menus as the window builds them: each menu with its commands by component name in their order,
// "-" a separator, "[x]" a checkable command; sub-menus indented.
TEST_F(FahrtenAusgabeFormTest, DieMenuesInIhrerOrdnung) {
    // The menu structure is built by the constructor alone, so this form is never shown.
    TFahrtenAusgabeForm form(umgebung);
    std::vector<std::string> zeilen;
    // The walker is held in a std::function so the lambda can call itself for sub-menus. Each
    // level adds two spaces of indent in front of object names.
    std::function<void(const QMenu*, const std::string&)> menu = [&](const QMenu* m,
                                                                     const std::string& einzug) {
        zeilen.push_back(einzug + T(m->objectName()));
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                zeilen.push_back(einzug + "  -");
            else if (a->menu())
                menu(a->menu(), einzug + "  ");
            else
                zeilen.push_back(einzug + "  " + T(a->objectName()) + (a->isCheckable() ? " [x]" : ""));
        }
    };
    // Every action of the menu bar is taken to carry a menu. The two popups are not in the bar and
    // are looked up by object name.
    for (QAction* a : form.menuBar()->actions()) menu(a->menu(), "");
    for (const char* popup : {"PopupMenuFahrt", "PopupMenuUmsteigezeit"})
        menu(form.findChild<QMenu*>(QString::fromLatin1(popup)), "");
    const std::vector<std::string> erwartet = {"MenuFahrt",
                                               "  MenuItemNeueVerbindung",
                                               "  -",
                                               "  MenuItemBesser",
                                               "  MenuItemSchlechter",
                                               "  MenuItemBeste",
                                               "  MenuItemSchlechteste",
                                               "  -",
                                               "  MenuItemSperren [x]",
                                               "  -",
                                               "  MenuItemFrueher",
                                               "  MenuItemSpaeter",
                                               "  MenuItemRueckfahrt",
                                               "  MenuItemWeiterfahrt",
                                               "  MenuUmsteigezeit",
                                               "    ActionMehrUmstZeit",
                                               "    ActionMehrUmstZeitGleicheLinien",
                                               "    ActionNormaleUmstZeit",
                                               "    ActionKeineUmstZeit",
                                               "    ActionHilfeMehrUmstZeit",
                                               "  MenuFenster",
                                               "    MenuItemNaechstesFenster",
                                               "    MenuItemVorigesFenster",
                                               "    MenuItemFensterListe",
                                               "    MenuItemFensterDruckablage",
                                               "    MenuItemHauptfenster",
                                               "  -",
                                               "  MenuItemSchliessen",
                                               "MenuBearbeiten",
                                               "  MenuItemKopieren",
                                               "  MenuItemAusschneiden",
                                               "  MenuItemLoeschen",
                                               "  ActionAlsDatensatzKopieren",
                                               "MenuAnsicht",
                                               "  MenuItemTarif [x]",
                                               "  MenuItemAbfahrtsbereiche [x]",
                                               "  MenuItemGleise [x]",
                                               "  MenuItemMobHinweise [x]",
                                               "  MenuItemFahrradHinweise [x]",
                                               "  -",
                                               "  MenuItemSuchergebnis [x]",
                                               "  MenuItemEwigeListe [x]",
                                               "  MenuItemInEwigeListe",
                                               "  -",
                                               "  MenuItemSymbolleiste [x]",
                                               "  MenuItemFahrtenliste [x]",
                                               "  MenuItemStatusleiste [x]",
                                               "MenuSortieren",
                                               "  MenuItemNachAbfahrt [x]",
                                               "  MenuItemNachAnkunft [x]",
                                               "  MenuItemNachFahrzeit [x]",
                                               "  MenuItemNachLinienanzahl [x]",
                                               "  MenuItemNachMobilitaet [x]",
                                               "  -",
                                               "  MenuItemFahrenStattWarten [x]",
                                               "MenuDrucken",
                                               "  MenuItemFahrtDrucken",
                                               "  MenuItemFahrtInDruckablage",
                                               "  MenuItemMarkieren [x]",
                                               "  MenuItemSammlungDrucken",
                                               "  MenuItemSammlungInDruckablage",
                                               "  MenuItemDruckablageDrucken",
                                               "  MenuItemDruckablageAnzeigen",
                                               "  MenuItemDruckerEinrichten",
                                               "MenuHaltestelle",
                                               "  MenuItemAusstattung",
                                               "  MenuItemZugangsplan",
                                               "  MenuItemHStAbfahrtsbereiche",
                                               "  MenuItemTunnelplan",
                                               "  MenuItemUmgebungsplan",
                                               "  MenuItemLinkKopieren",
                                               "  -",
                                               "  MenuItemZwischenhaltestellen",
                                               "  MenuItemVorletzteHaltestelle",
                                               "  MenuItemZwischenhaltLoeschen",
                                               "MenuExtras",
                                               "  ActionFahrtImFahrplan",
                                               "  ActionTraveltainer",
                                               "  MenuItemTarifEinzel",
                                               "  MenuItemTarifZeit",
                                               "  MenuItemStreckentarifierung",
                                               "  MenuItemLinienverlauf",
                                               "  MenuItemEntfernungsstatistik",
                                               "  MenuItemSchnellbahnplan",
                                               "  MenuItemVULinie",
                                               "  MenuItemVUAlle",
                                               "  ActionICal",
                                               "MenuHilfe",
                                               "  MenuItemHilfeInhalt",
                                               "  MenuItemHilfeFunktionen",
                                               "  MenuItemHilfeBeschreibung",
                                               "  MenuItemHilfeFahrrad",
                                               "PopupMenuFahrt",
                                               "  ActionFahrtImFahrplan",
                                               "  ActionTraveltainer",
                                               "  ActionICal",
                                               "  MenuItemInEwigeListe",
                                               "  MenuItemFahrtInDruckablage",
                                               "  MenuItemDruckablageDrucken",
                                               "  MenuItemKopieren",
                                               "  -",
                                               "  MenuItemSuchergebnis [x]",
                                               "  MenuItemEwigeListe [x]",
                                               "  -",
                                               "  PopupItemHilfe",
                                               "  MenuItemSchliessen",
                                               "PopupMenuUmsteigezeit",
                                               "  ActionMehrUmstZeit",
                                               "  ActionMehrUmstZeitGleicheLinien",
                                               "  ActionNormaleUmstZeit",
                                               "  ActionKeineUmstZeit",
                                               "  ActionHilfeMehrUmstZeit"};
    // The whole tree is compared in one step, so any command that is added, removed, renamed or
    // moved fails this check.
    EXPECT_EQ(zeilen, erwartet);
    // The transfer-time commands of the menu and of the popup are one set of actions.
    const QMenu* fahrt = form.menuBar()->actions().front()->menu();
    // Equal action lists mean the same QAction objects. Checking a transfer-time option in the
    // popup therefore also checks it in the menu.
    EXPECT_EQ(fahrt->findChild<QMenu*>(QStringLiteral("MenuUmsteigezeit"))->actions(),
              form.findChild<QMenu*>(QStringLiteral("PopupMenuUmsteigezeit"))->actions());
    EXPECT_EQ(T(form.Aktion("MenuItemFrueher")->toolTip()), "Frühere Fahrt berechnen");
    EXPECT_EQ(T(form.Aktion("MenuItemSammlungInDruckablage")->toolTip()),
              "Markierte Fahrten als Fahrtensammlung in die Druckablage kopieren");
}

// If every journey is locked, the window shows journey 0 instead of leaving nothing shown.
TEST_F(FahrtenAusgabeFormTest, SindAlleFahrtenGesperrtWirdFahrt0Gewaehlt) {
    auto form = FensterMitFahrten();
    TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
    // With only journey 0 locked, NachSucheZeigen skips it and selects the first unlocked journey,
    // row 1.
    fahrten.GetItem(0)->FahrtDaten.Flags = FahrtFlagGesperrt;
    form->NachSucheZeigen();
    EXPECT_EQ(form->Ausgabe().AktFahrt, 1);
    EXPECT_EQ(form->ListBoxFahrten->currentRow(), 1);
    // With every journey locked there is no unlocked row to fall back on. Row 0 is shown, with "S"
    // in the mark panel and "S&perren" checked.
    for (int i = 0; i < fahrten.Count(); ++i) fahrten.GetItem(i)->FahrtDaten.Flags = FahrtFlagGesperrt;
    form->NachSucheZeigen();
    EXPECT_EQ(form->Ausgabe().AktFahrt, 0);
    EXPECT_EQ(form->ListBoxFahrten->currentRow(), 0);
    EXPECT_EQ(T(form->StatusPanel[0]->text()), "1");
    EXPECT_EQ(T(form->StatusPanel[1]->text()), "S");
    EXPECT_TRUE(form->Aktion("MenuItemSperren")->isChecked());
}

TEST_F(FahrtenAusgabeFormTest, DieFahrtenMitIhrenMarkenUndDieNavigation) {
    auto form = FensterMitFahrten();
    // MorgenFahrten supplies four journeys; the rows, indices and status texts below depend on
    // that count and on the arrival order.
    ASSERT_EQ(form->ListBoxFahrten->count(), 4);
    EXPECT_EQ(form->ListBoxFahrten->currentRow(), 0);
    // At the best journey (row 0) there is nothing better, so only the step to a worse journey is
    // enabled.
    EXPECT_FALSE(form->Aktion("MenuItemBesser")->isEnabled());
    EXPECT_TRUE(form->Aktion("MenuItemSchlechter")->isEnabled());
    EXPECT_EQ(T(form->SpeedButtonBesser->toolTip()), "Bessere Fahrt");
    EXPECT_EQ(T(form->SpeedButtonSchlechter->toolTip()), "Schlechtere Fahrt");
    // Right arrow: the next journey, with the comparison in the status bar.
    form->ListBoxFahrten->setFocus();
    // Right arrow steps to the next journey. The third panel then compares it with the best one,
    // for example arriving 5 min later and taking 20 min longer.
    QTest::keyClick(form->ListBoxFahrten, Qt::Key_Right);
    EXPECT_EQ(form->Ausgabe().AktFahrt, 1);
    EXPECT_EQ(T(form->StatusPanel[0]->text()), "2");
    EXPECT_EQ(T(form->StatusPanel[2]->text()), "Ankunft 5 min später als bei bester Fahrt. Fahrzeit 20 min länger.");
    QTest::mouseClick(form->SpeedButtonSchlechter, Qt::LeftButton);
    EXPECT_EQ(form->Ausgabe().AktFahrt, 2);
    QTest::keyClick(form->ListBoxFahrten, Qt::Key_Left);
    EXPECT_EQ(form->Ausgabe().AktFahrt, 1);
    // Schlechteste jumps to the last row, 3, and there is nothing worse left, so the worse button
    // is disabled.
    form->Aktion("MenuItemSchlechteste")->trigger();
    EXPECT_EQ(form->Ausgabe().AktFahrt, 3);
    EXPECT_FALSE(form->SpeedButtonSchlechter->isEnabled());
    // Back at the best journey there is nothing to compare, so the comparison panel is empty.
    form->Aktion("MenuItemBeste")->trigger();
    EXPECT_EQ(form->Ausgabe().AktFahrt, 0);
    EXPECT_EQ(form->StatusPanel[2]->text(), QString());

    // Collection mark pressed and released over the lock mark: nothing. Then a lock on row 2 and a
    // collection mark on row 1, by clicks into their columns.
    const QRect r2 = ZeilenRechteck(*form, 2);
    // The press lands in the collection column at x 9 and the release in the lock column at x 26.
    // The test expects no flag to be set on row 2.
    QTest::mousePress(form->ListBoxFahrten->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(9, r2.center().y()));
    QTest::mouseRelease(form->ListBoxFahrten->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(26, r2.center().y()));
    TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
    EXPECT_EQ(fahrten.GetItem(2)->FahrtDaten.Flags, 0);
    // A full click in the lock column at x 26 sets exactly the lock flag; the test compares the
    // whole flag word, not a single bit.
    QTest::mouseClick(form->ListBoxFahrten->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(26, r2.center().y()));
    EXPECT_EQ(fahrten.GetItem(2)->FahrtDaten.Flags, FahrtFlagGesperrt);
    const QRect r1 = ZeilenRechteck(*form, 1);
    // A click in the collection column at x 9 sets exactly the collection flag. It also makes row
    // 1 current, so the mark panel and "MenuItemMarkieren" reflect row 1.
    QTest::mouseClick(form->ListBoxFahrten->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(9, r1.center().y()));
    EXPECT_EQ(fahrten.GetItem(1)->FahrtDaten.Flags, FahrtFlagSammlung);
    EXPECT_EQ(form->Ausgabe().AktFahrt, 1);
    EXPECT_EQ(T(form->StatusPanel[1]->text()), "M");
    EXPECT_TRUE(form->Aktion("MenuItemMarkieren")->isChecked());
    // A click into the middle of row 3 selects it.
    const QRect r3 = ZeilenRechteck(*form, 3);
    // At x 200, past both mark columns, a click only changes the current row; no mark is set.
    QTest::mouseClick(form->ListBoxFahrten->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, r3.center().y()));
    EXPECT_EQ(form->Ausgabe().AktFahrt, 3);
    // "S&perren" from the menu locks the shown journey.
    form->Aktion("MenuItemSperren")->trigger();
    EXPECT_TRUE(fahrten.GetItem(3)->IstGesperrt());
    EXPECT_EQ(T(form->StatusPanel[1]->text()), "S");
    // The mobility hints are switched on and the count for journey 0 is zeroed. Aktualisieren
    // repaints the window with these changes before the screenshot.
    form->Aktion("MenuItemMobHinweise")->setChecked(true);
    fahrten.GetItem(0)->FahrtDaten.NichtMobAnz = 0;
    form->Aktualisieren();
    const QImage bild = Bildschirmfoto(*form, "FahrtenAusgabeForm_Fahrten");
    EXPECT_GT(BildFarben(bild), 10);
    // NichtsAbgeschnitten checks the window's contents under the name "FahrtenAusgabeForm".
    NichtsAbgeschnitten(form.get(), "FahrtenAusgabeForm");
}

TEST_F(FahrtenAusgabeFormTest, SortierenZeigtDenVergleichJeModus) {
    auto form = FensterMitFahrten();
    // A departure search offers the sort by arrival (its default order), not the one by departure.
    EXPECT_FALSE(form->Aktion("MenuItemNachAbfahrt")->isEnabled());
    EXPECT_TRUE(form->Aktion("MenuItemNachAnkunft")->isEnabled());
    EXPECT_TRUE(form->Aktion("MenuItemNachAnkunft")->isChecked());
    // An arrival search the other way round.
    wunsch->ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    form->Aktualisieren();
    EXPECT_TRUE(form->Aktion("MenuItemNachAbfahrt")->isEnabled());
    EXPECT_FALSE(form->Aktion("MenuItemNachAnkunft")->isEnabled());
    // Each case names the sort command, the number of right-arrow steps to take from row 0, and
    // the comparison text expected in the third status panel.
    struct TFall {
        const char* Aktion;
        int Schritte;
        const char* Text;
    };
    for (const TFall& f : {
             TFall{"MenuItemNachAbfahrt", 1, "Abfahrt 15 min früher als bei bester Fahrt. Fahrzeit 5 min kürzer."},
             TFall{"MenuItemNachFahrzeit", 2, "Fahrzeit 15 min länger als bei bester Fahrt."},
             TFall{"MenuItemNachLinienanzahl", 2, ""},
             TFall{"MenuItemNachMobilitaet", 0, "2 Haltestellen sind nicht behindertenfreundlich."},
         }) {
        // Each sort starts over at journey 0, as the next check shows, so Schritte counts from the
        // best journey of that order. Example: by departure, one step reaches a journey that
        // leaves 15 min earlier and rides 5 min less.
        form->Aktion(f.Aktion)->trigger();
        EXPECT_TRUE(form->Aktion(f.Aktion)->isChecked()) << f.Aktion;
        EXPECT_EQ(form->Ausgabe().AktFahrt, 0) << f.Aktion;
        // With zero steps, the mobility case reads the text shown for the best journey itself: two
        // stops not accessible.
        for (int i = 0; i < f.Schritte; ++i) QTest::keyClick(form->ListBoxFahrten, Qt::Key_Right);
        EXPECT_EQ(T(form->StatusPanel[2]->text()), f.Text) << f.Aktion;
    }
    // After the mobility sort, both the toolbar button and the output's own flag show that the
    // mobility sort is on.
    EXPECT_TRUE(form->SpeedButtonMobilitaet->isChecked());
    EXPECT_TRUE(form->Ausgabe().MobilitaetsSortierung);
}

TEST_F(FahrtenAusgabeFormTest, EineZeitraumsucheSortiertAufsteigendUndBenenntDieKnoepfe) {
    auto form = FensterMitFahrten();
    // A time-range search turns the better/worse buttons into previous/next ones; Aktualisieren
    // applies the new labels.
    form->ChronologischSetzen(true);
    form->Aktualisieren();
    EXPECT_EQ(T(form->SpeedButtonBesser->toolTip()), "Vorige Fahrt");
    EXPECT_EQ(T(form->SpeedButtonSchlechter->toolTip()), "Nächste Fahrt");
    // A time-range search of departures offers the sort by departure (the offer is inverted).
    ASSERT_TRUE(form->Aktion("MenuItemNachAbfahrt")->isEnabled());
    EXPECT_FALSE(form->Aktion("MenuItemNachAnkunft")->isEnabled());
    // The offer is inverted here, and the sort used is ascending by departure. The earliest
    // journey, whose first leg starts at 7.50, moves to row 0.
    form->Aktion("MenuItemNachAbfahrt")->trigger();
    const TFahrten& fahrten = form->Ausgabe().FahrtenSuchergebnis;
    EXPECT_EQ(fahrten.SortModus, TFahrten::NachAbfahrtAufsteigend);
    EXPECT_EQ(fahrten.GetItem(0)->TeilFahrten.GetItem(0)->TFStartzeit, 750);
    EXPECT_TRUE(form->Aktion("MenuItemNachAbfahrt")->isChecked());
    // Equality with FahrtFlagSammlung requires every journey to carry exactly the collection flag
    // and nothing else.
    form->AlleMarkieren();
    for (int i = 0; i < fahrten.Count(); ++i) EXPECT_EQ(fahrten.GetItem(i)->FahrtDaten.Flags, FahrtFlagSammlung);
}

TEST_F(FahrtenAusgabeFormTest, DieEwigeListeMitIhremNamen) {
    auto form = FensterMitFahrten();
    form->Ausgabe().FahrtenEwigeListe.Add(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    // Switching lists changes the window title, the checked list command, the label above the list
    // and the button tooltips together.
    form->Aktion("MenuItemEwigeListe")->trigger();
    EXPECT_EQ(T(form->windowTitle()), "Ewige Liste - Quorada");
    EXPECT_TRUE(form->Aktion("MenuItemEwigeListe")->isChecked());
    EXPECT_FALSE(form->Aktion("MenuItemSuchergebnis")->isChecked());
    EXPECT_EQ(T(form->LabelAktBox->text()), "Ewige Liste (1 Fahrt)");
    EXPECT_TRUE(form->LabelAktBox->isVisible());
    EXPECT_EQ(form->ListBoxFahrten->count(), 1);
    EXPECT_EQ(T(form->SpeedButtonBesser->toolTip()), "Vorige Fahrt in der \"Ewigen Liste\"");
    EXPECT_EQ(T(form->SpeedButtonSchlechter->toolTip()), "Nächste Fahrt in der \"Ewigen Liste\"");
    const QImage bild = Bildschirmfoto(*form, "FahrtenAusgabeForm_EwigeListe");
    EXPECT_GT(BildFarben(bild), 5);
    // Back in the search result, the label is hidden again and all four morning journeys return.
    form->Aktion("MenuItemSuchergebnis")->trigger();
    EXPECT_EQ(T(form->windowTitle()), "Suchergebnis - Quorada");
    EXPECT_FALSE(form->LabelAktBox->isVisible());
    EXPECT_EQ(form->ListBoxFahrten->count(), 4);
}

TEST_F(FahrtenAusgabeFormTest, DieAnsichtUndIhreEinstellungenBeimSchliessen) {
    // The settings are set before the window is built, so the window takes its initial view from
    // them: fare rows on, status bar hidden.
    GrundEinstellungen->FAusgabeTarifHinweise = true;
    GrundEinstellungen->FAusgabeStatusleiste = false;
    {
        auto form = FensterMitFahrten();
        EXPECT_TRUE(form->Aktion("MenuItemTarif")->isChecked());
        EXPECT_FALSE(form->statusBar()->isVisible());
        form->Aktion("MenuItemSymbolleiste")->trigger();
        EXPECT_FALSE(form->ToolBar->isVisible());
        form->Aktion("MenuItemStatusleiste")->trigger();
        EXPECT_TRUE(form->statusBar()->isVisible());
        // Unlike the toolbar and status bar, this option reaches GrundEinstellungen at once; it is
        // checked while the window still exists.
        form->Aktion("MenuItemFahrenStattWarten")->trigger();
        EXPECT_TRUE(GrundEinstellungen->FahrenStattWarten);
    }
    // After the window closes, the stored settings match the view the user left: toolbar hidden,
    // status bar shown.
    EXPECT_FALSE(GrundEinstellungen->FAusgabeWerkzeugleiste);
    EXPECT_TRUE(GrundEinstellungen->FAusgabeStatusleiste);
    // Closing also stores the window's bounds; a right edge beyond the left edge means a real size
    // was recorded.
    EXPECT_GT(DesktopEinstellungen->FahrtenAusgabeForm.Right, DesktopEinstellungen->FahrtenAusgabeForm.Left);
}

TEST_F(FahrtenAusgabeFormTest, EinTeilsAusserhalbGespeichertesFensterOeffnetImBildschirm) {
    const QSize schirm = BildschirmGroesse();
    ASSERT_FALSE(schirm.isEmpty());
    // The stored bounds start 100 by 80 pixels inside the bottom-right corner and reach 500 by 400
    // pixels past it. Example: on a 1920 by 1080 screen, left 1820, top 1000, right 2420, bottom
    // 1400.
    DesktopEinstellungen->FahrtenAusgabeForm.SetBounds(
        {schirm.width() - 100, schirm.height() - 80, schirm.width() + 500, schirm.height() + 320});
    TFahrtenAusgabeForm form(umgebung);
    form.Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
    // The constructor alone, before any show, must pull the window back so that its right and
    // bottom edges lie on the screen.
    EXPECT_LE(form.geometry().right(), schirm.width());
    EXPECT_LE(form.geometry().bottom(), schirm.height());
}

// The journey list takes its part of the room the window has: at least a third of both lists when the
// window opens large, and more when the window grows; the remembered height comes back unchanged in a
// window of the same size, so the division does not creep from run to run.
TEST_F(FahrtenAusgabeFormTest, DieFahrtenlisteNimmtDenPlatzDesFensters) {
    const QSize schirm = BildschirmGroesse();
    // The window is at most 700 pixels high and leaves 60 pixels of the screen free, so it fits
    // even on small screens.
    const int hoehe = std::min(700, schirm.height() - 60);
    DesktopEinstellungen->FahrtenAusgabeForm.SetBounds({20, 20, 20 + 640, 20 + hoehe});
    // The remembered list height starts at its default of 60. The larger height checked below
    // comes from the room the window gives, not from the stored value.
    ASSERT_EQ(GrundEinstellungen->FAusgabeFahrtenlisteHeight, 60);
    int gemerkt = 0;
    {
        auto form = FensterMitFahrten(false);
        const int gesamt = form->Splitter->height();
        ASSERT_GT(gesamt, 300);
        // At least a third of the splitter, less 8 pixels of tolerance. Example: with a 600 pixel
        // splitter, at least 192 pixels.
        EXPECT_GE(form->ListBoxFahrten->height(), gesamt / 3 - 8);
        // Rows that fit are the list height divided by the first row's height hint. std::max
        // guards against a zero hint.
        const int rows =
            form->ListBoxFahrten->height() / std::max(1, form->ListBoxFahrten->sizeHintForRow(0));
        EXPECT_GE(rows, 4);  // all four journeys of the morning show
        Bildschirmfoto(*form, "FahrtenAusgabeForm_Fahrtenliste");
        const int vorher = form->ListBoxFahrten->height();
        // After shrinking by 120 pixels and growing back, the list height is read only once the
        // window is at its first size again.
        form->resize(form->width(), form->height() - 120);
        QApplication::processEvents();
        EXPECT_LT(form->ListBoxFahrten->height(), vorher);  // it shrinks with the window
        form->resize(form->width(), form->height() + 120);
        QApplication::processEvents();
        gemerkt = form->ListBoxFahrten->height();
    }
    // Destroying the form stored the list height; a new window with the same bounds must restore
    // exactly that height, so repeated runs do not shift the division.
    EXPECT_EQ(GrundEinstellungen->FAusgabeFahrtenlisteHeight, gemerkt);
    auto wieder = FensterMitFahrten(false);
    EXPECT_EQ(wieder->ListBoxFahrten->height(), gemerkt);
}

TEST_F(FahrtenAusgabeFormTest, DieDetailzeilenDerGezeigtenFahrt) {
    auto form = FensterMitFahrten();
    // Building the form showed journey 0, whose line has no plan, so at least one missing-plan
    // dialog was answered.
    EXPECT_GT(fehlendePlaene, 0);
    // Journey 0 after the arrival sort: 8.05 line 5 to 8.40, one leg, no transfer. The fare query of the
    // display model finds no tariff data for the line: the three fare rows carry its messages.
    EXPECT_EQ(form->ListBoxFahrt->Codes(), (std::vector<std::string>{"E", "P1", "P2", "D", "G", "T", "Z", "S"}));
    EXPECT_FALSE(form->Ausgabe().FahrtenSuchergebnis.GetItem(0)->Tarifdaten.EinzelTarifDaten.Meldung.empty());
    // A journey without a transfer gets no transfer buttons in the detail list.
    EXPECT_EQ(form->ListBoxFahrt->Umstiegsknoepfe.Count(), 0);
    // Journey 2: line 7, on foot, line 12, with footnotes and fares.
    TFahrt& f = *form->Ausgabe().FahrtenSuchergebnis.GetItem(2);
    // Footnote 11 on the first leg and line footnote 12 on the third leg appear as the detail rows
    // F1-12 and F2-11.
    f.TeilFahrten.GetItem(0)->TFFussnote = 11;
    f.TeilFahrten.GetItem(2)->TFLinFussnote = 12;
    // A single fare is set for this journey, and the time-card and student fares carry messages,
    // so the fare rows below have content.
    f.Tarifdaten.EinzelTarifDaten.PreisEUR = 3.1;
    f.Tarifdaten.ZeitTarifDaten.Meldung = "RUR-Zeitkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 7).";
    f.Tarifdaten.SchulerTarifDaten.Meldung = "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 7).";
    form->ListBoxFahrten->setFocus();
    // Two right-arrow steps from row 0 reach journey 2, which has the three legs.
    QTest::keyClick(form->ListBoxFahrten, Qt::Key_Right);
    QTest::keyClick(form->ListBoxFahrten, Qt::Key_Right);
    ASSERT_EQ(form->Ausgabe().AktFahrt, 2);
    // Three legs give six points, P1 to P6, with transfer rows U2 and U4 between the legs.
    EXPECT_EQ(form->ListBoxFahrt->Codes(), (std::vector<std::string>{"E", "P1", "P2", "U2", "P3", "P4", "U4", "P5",
                                                                     "P6", "D", "G", "F1-12", "F2-11", "T", "Z", "S"}));
    // The buttons sit on the transfer rows: U2 is row 3 and U4 is row 6 in the code list (E, P1,
    // P2, U2, P3, P4, U4).
    ASSERT_EQ(form->ListBoxFahrt->Umstiegsknoepfe.Count(), 2);
    EXPECT_EQ(form->ListBoxFahrt->Umstiegsknoepfe.GetItem(0)->Zeile, 3);
    EXPECT_EQ(form->ListBoxFahrt->Umstiegsknoepfe.GetItem(1)->Zeile, 6);
    // The row heights: row 0 one pixel.
    EXPECT_EQ(form->ListBoxFahrt->visualItemRect(form->ListBoxFahrt->item(0)).height(), 1);
    EXPECT_GT(form->ListBoxFahrt->visualItemRect(form->ListBoxFahrt->item(1)).height(), 10);
    // The selected transfer between its two points.
    form->ListBoxFahrt->setCurrentRow(3);
    int an = 0, ab = 0;
    form->ListBoxFahrt->GewaehlterUmstieg(an, ab);
    EXPECT_EQ(an, 2);
    EXPECT_EQ(ab, 3);
    // Row 4 is point P3. A point row gives its point number and no transfer, so both outputs are
    // zero.
    form->ListBoxFahrt->setCurrentRow(4);
    EXPECT_EQ(form->ListBoxFahrt->GewaehlterPunkt(), 3);
    form->ListBoxFahrt->GewaehlterUmstieg(an, ab);
    EXPECT_EQ(an + ab, 0);
    // Unchecking first and then triggering toggles the action on from a known state, so the detail
    // list shows fares whatever the start state was.
    form->Aktion("MenuItemTarif")->setChecked(false);
    form->Aktion("MenuItemTarif")->trigger();
    EXPECT_TRUE(form->ListBoxFahrt->Tarif);
    // Clearing the current row keeps a selection highlight out of the screenshot.
    form->ListBoxFahrt->setCurrentRow(-1);
    form->resize(900, 560);
    const QImage bild = Bildschirmfoto(*form, "FahrtenAusgabeForm_Detailzeilen");
    EXPECT_GT(BildFarben(bild), 10);
    // Switching to a journey and back keeps the rows of the journey shown.
    form->Aktion("MenuItemBeste")->trigger();
    EXPECT_EQ(form->ListBoxFahrt->count(), 8);
}

TEST_F(FahrtenAusgabeFormTest, EinWeiterfahrendesFahrzeugZeigtKeinLinienzeichen) {
    auto form = std::make_unique<TFahrtenAusgabeForm>(umgebung);
    form->Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
    form->Ausgabe().Fahrtwunsch = wunsch.get();
    // Line 5 arrives at stop 3 and goes on as the same trip; then a real transfer to line 12.
    auto fahrt = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 810, 845}, {"12R", 2, 6, 850, 900}});
    // A minimum transfer time of zero on the second leg, together with the same line and the same
    // minute, makes stop 3 a stay in the vehicle.
    fahrt->TeilFahrten.GetItem(1)->TFMinUmstZeitOhneErh = 0;
    form->Ausgabe().FahrtenSuchergebnis.Add(std::move(fahrt));
    // MaxTeilFahrtenBerechnen is called after the journey is added, as in the other fixtures.
    form->Ausgabe().FahrtenSuchergebnis.MaxTeilFahrtenBerechnen();
    form->resize(900, 460);
    form->show();
    form->NachSucheZeigen();
    QApplication::processEvents();
    TFahrtDetailListe* liste = form->ListBoxFahrt;
    // The stop where line 5 goes on is a row of its ride (the departure there has none) without a transfer
    // row; the transfer to line 12 has its row.
    ASSERT_EQ(liste->Codes(),
              (std::vector<std::string>{"E", "P1", "P2", "P4", "U4", "P5", "P6", "D", "G", "T", "Z", "S"}));
    // The staying-in-the-vehicle transfer has no text; the transfer to line 12 has its 5 minutes.
    EXPECT_EQ(UmstiegszeileText(liste->Daten(), 2, 0, false), "");
    EXPECT_EQ(UmstiegszeileText(liste->Daten(), 4, 0, false), " 5 min");
    // The band of the line badge and direction is painted for the departures P1 and P5, not for the stop
    // where the vehicle goes on (P2) nor for the arrival P4.
    const QImage bild = Bildschirmfoto(liste, "FahrtenAusgabeForm_Weiterfahrt");
    // The band is located in multiples of the width of "x" in the list's font, so the check
    // follows the font size.
    const int w = QFontMetrics(liste->font()).horizontalAdvance(QLatin1Char('x'));
    auto bandGemalt = [&](int zeile) {
        // Row rectangles are in viewport coordinates; shifting by the viewport's position maps
        // them onto the list's screenshot.
        const QRect r = liste->visualItemRect(liste->item(zeile)).translated(liste->viewport()->pos());
        // Where the direction band begins: prefix, name, blanks, time, ten widths.
        int grau = 0;
        // Along the row's middle line, pixels of exactly RGB 230,230,230 between 40 and 80
        // character widths are counted; more than five count as a painted band.
        for (int x = r.left() + 40 * w; x < std::min(bild.width(), r.left() + 80 * w); ++x)
            if (bild.pixelColor(x, r.center().y()) == QColor(230, 230, 230)) ++grau;
        return grau > 5;
    };
    // Rows 1 and 5 are the departures P1 and P5; rows 2 and 3 are P2, where the vehicle goes on,
    // and the arrival P4.
    EXPECT_TRUE(bandGemalt(1));
    EXPECT_FALSE(bandGemalt(2));
    EXPECT_FALSE(bandGemalt(3));
    EXPECT_TRUE(bandGemalt(5));
}

// "Dru&cker einrichten...": a PDF file picked in the set-up is not kept as the target of the prints that
// follow without a dialog (they would overwrite it silently); the printer's earlier target stays.
TEST_F(FahrtenAusgabeFormTest, DruckereinrichtungBehaeltKeineDatei) {
    TFahrtenAusgabeForm form(umgebung);
    form.Ausgabe().EwigeListeSchreiben = [](const TFahrten&, const std::string&) { return std::string(); };
    form.show();
    QTemporaryDir ordner;
    // The printer's target before the set-up dialog is vorher.pdf in the temporary folder; its
    // path is kept for the comparison at the end.
    const QString vorher = DruckerAufPdf(ordner, QStringLiteral("vorher.pdf"));
    std::string titel;
    {
        // The answerer exists only inside the block. For a print request it records the title and
        // points the QPrinter passed in Daten at gewaehlt.pdf, as a user picking a file would.
        ModalAntworter einrichten([&](TModalAnfrage& a) {
            if (a.Art == TModalArt::Drucken) {
                titel = a.Titel;
                auto* p = static_cast<QPrinter*>(a.Daten);
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(ordner.filePath(QStringLiteral("gewaehlt.pdf")));
            }
            return static_cast<int>(mrOk);
        });
        QAction* a = form.Aktion("MenuItemDruckerEinrichten");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    EXPECT_EQ(titel, "Druckereinrichtung");
    // After the set-up, the shared printer still writes to vorher.pdf in PDF format; the picked
    // file was not kept.
    EXPECT_EQ(EnhPrinter().Printer->outputFileName(), vorher);
    EXPECT_EQ(EnhPrinter().Printer->outputFormat(), QPrinter::PdfFormat);
}
