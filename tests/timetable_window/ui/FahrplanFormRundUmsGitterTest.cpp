// The timetable window around its grid, as a user meets it: the info line in its four modes, the
// caption and panels, the double click, Shift-clicks and typed keys of the grid, the badges of connecting
// lines, the history menu, the clock, the quick-dial bar, the trip-attribute views, the command states of
// the stop and the copies of stop names. Screenshots of the info-line modes on the sample are kept.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <memory>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "foundation/zeit/Datum.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/fenster/KurzwahlLinienDialog.h"

namespace {

// Converts a Qt text to the system text encoding so it can be compared with the literals here.
std::string UgText(const QString& text) {
    return QStringZuAnsi(text);
}

// Any question raised while the windows close is answered No. The deletions the closing windows
// posted run at once.
void UgAlleSchliessen() {
    ModalAntworter nein(mrNo);
    for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The centre of a grid cell of a trip (0: the stop-name column) and a grid row, in viewport coordinates.
QPoint UgZellenMitte(TFahrplanForm& f, int spalte, int zeile) {
    // The cell rectangle is in viewport coordinates, so the centre can be clicked on the grid's
    // viewport.
    return f.StringGrid1->CellRect(spalte, zeile).center();
}

int UgSpalte(TFahrplanForm& f, int fahrt) {
    // The grid's fixed columns come before the trip columns, so a trip's column depends on how
    // many fixed columns there are.
    return TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, f.StringGrid1->FixedCols());
}

// A small system: lines 5 and 7, plans 5H (types 1 and 2) and 7H (type 1); Markt is served by 5, 7 and #.
class FahrplanFormUmGitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        FahrplanTestSystem::Linie("5", 11);
        FahrplanTestSystem::Linie("7", 11);
        std::vector<std::unique_ptr<TLinienPlan>> plaene;
        plaene.push_back(FahrplanTestSystem::Plan("5H", 1,
                                                  {{1, {700, 730, 800, 830, 900, 930}},
                                                   {2, {705, 735, 805, 835, 905, 935}},
                                                   {3, {710, 740, 810, 840, 910, 940}},
                                                   {4, {715, 745, 815, 845, 915, 945}}}));
        plaene.push_back(FahrplanTestSystem::StandardPlan("5H", 2));
        plaene.push_back(FahrplanTestSystem::StandardPlan("7H", 1));
        // The three plans are stored in the test system before any window opens.
        system.Speichern(std::move(plaene));
        THaltestelle* markt = Haltestellen->GetHaltestelle(2);
        // Markt (stop 2) gets its own serving-lines list: 5, "#" and 7. The connection test
        // expects only 7 from it.
        markt->Linien = std::make_unique<TLinienList>();
        for (const char* l : {"5", "#", "7"}) markt->Linien->Add(l);
        // The window opens plan 5H, type 1, with these stored editor positions.
        DesktopEinstellungen->EditorLinie = "5H";
        DesktopEinstellungen->EditorVTag = 1;
        DesktopEinstellungen->EditorX = 1;
        DesktopEinstellungen->EditorY = 1;
    }
    void TearDown() override { UgAlleSchliessen(); }

    TFahrplanForm* Fenster() {
        TFahrplanForm* f = FahrplanfensterNeu(nullptr);
        if (f) {
            // A fixed size gives every test the same grid layout for the cell positions it clicks.
            f->resize(900, 560);
            QApplication::processEvents();
        }
        return f;
    }

    FahrplanTestSystem system;
    WartenAufgezeichnet warten;  // the short messages' three seconds
};

}  // namespace

TEST_F(FahrplanFormUmGitterTest, DoppelklickImAnsichtsmodusOeffnetNichtsUndSchlucktDenNaechstenKlick) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // No modal may appear: any request is recorded as a test failure and cancelled.
    ModalAntworter keine([](TModalAnfrage& a) {
        ADD_FAILURE() << a.Text;
        return static_cast<int>(mrCancel);
    });
    QWidget* v = f->StringGrid1->viewport();
    const int zeile3 = f->Zeichnung().HStZuZeile(3);
    // A double click on trip 3 at stop 3 in the view mode opens nothing. It sets the flag that
    // swallows the next mouse-down.
    QTest::mouseDClick(v, Qt::LeftButton, {}, UgZellenMitte(*f, UgSpalte(*f, 3), zeile3));
    EXPECT_TRUE(f->MausDownUbergehen);
    const int fahrt = f->AktuelleFahrt();
    const int hst = f->AktuelleHSt();
    // The mouse-down after the double click does nothing ...
    QTest::mouseClick(v, Qt::LeftButton, {},
                      UgZellenMitte(*f, UgSpalte(*f, 5), f->Zeichnung().HStZuZeile(4)));
    EXPECT_EQ(f->AktuelleFahrt(), fahrt);
    EXPECT_EQ(f->AktuelleHSt(), hst);
    EXPECT_FALSE(f->MausDownUbergehen);
    // ... the next one moves the cursor.
    QTest::mouseClick(v, Qt::LeftButton, {},
                      UgZellenMitte(*f, UgSpalte(*f, 5), f->Zeichnung().HStZuZeile(4)));
    EXPECT_EQ(f->AktuelleFahrt(), 5);
    EXPECT_EQ(f->AktuelleHSt(), 4);
    EXPECT_TRUE(f->KlickImFahrtenbereich);
    EXPECT_TRUE(keine.Anfragen.empty());
}

TEST_F(FahrplanFormUmGitterTest, UmschaltKlickAufDieFahrtnummerMarkiertUndEntmarkiert) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    QWidget* v = f->StringGrid1->viewport();
    // Row 0 is the trip-number row.
    const QPoint nummer5 = UgZellenMitte(*f, UgSpalte(*f, 5), 0);
    // Shift on a trip number toggles that trip's mark. The first click marks trip 5 and moves the
    // cursor to it; the second click unmarks it.
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, nummer5);
    EXPECT_TRUE(f->Modell().IstFahrtMarkiert(5));
    EXPECT_EQ(f->AktuelleFahrt(), 5);
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, nummer5);
    EXPECT_FALSE(f->Modell().IstFahrtMarkiert(5));
    // Without Shift the number cell only moves the cursor.
    QTest::mouseClick(v, Qt::LeftButton, {}, UgZellenMitte(*f, UgSpalte(*f, 2), 0));
    EXPECT_EQ(f->AktuelleFahrt(), 2);
    EXPECT_FALSE(f->Modell().IstFahrtMarkiert(2));
    // Shift on a row number marks that row.
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier,
                      UgZellenMitte(*f, 0, f->Zeichnung().HStZuZeile(3)));
    EXPECT_TRUE(f->Modell().IstHStMarkiert(3));
    EXPECT_EQ(f->AktuelleHSt(), 3);
    EXPECT_FALSE(f->MausZiehen);  // cleared by the mouse-up
}

TEST_F(FahrplanFormUmGitterTest, TippenOeffnetDenOeffnenDialogMitDemZeichen) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    std::string eingetragen;
    ModalAntworter antworter([&eingetragen](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) eingetragen = UgText(d->EditLinie->text());
        return static_cast<int>(mrCancel);
    });
    f->StringGrid1->setFocus();
    // A comma opens nothing.
    QTest::keyClick(f->StringGrid1, Qt::Key_Comma);
    EXPECT_TRUE(antworter.Anfragen.empty());
    // A letter opens the open-line dialog with that letter already typed, in lower case.
    // Cancelling leaves plan 5H open.
    QTest::keyClick(f->StringGrid1, Qt::Key_M);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(eingetragen, "m");
    EXPECT_EQ(f->Modell().Plan().Linie, "5H");
}

TEST_F(FahrplanFormUmGitterTest, AnschlusslinieAnklickenOeffnetSie) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // The cursor is put on row 2, Markt, the stop with its own list of lines.
    f->ZelleAnsteuern(1, 2, true);
    // The button switches the info line to mode 2, the connecting lines, stores that mode in the
    // editor settings and unchecks the footnote button.
    QTest::mouseClick(f->SpeedButtonAnschluss, Qt::LeftButton);
    EXPECT_EQ(f->InfoZeile.Art, 2);
    EXPECT_EQ(EditorEinstellungen->InfoZeile, 2);
    EXPECT_TRUE(f->SpeedButtonAnschluss->isChecked());
    EXPECT_FALSE(f->SpeedButtonFussnoten->isChecked());
    ASSERT_EQ(f->InfoZeile.AnschlussLinien.Count(), 1);  // neither 5 itself nor "#"
    const TInfoZeileAnschlussLinie* sieben = f->InfoZeile.AnschlussLinien.Items(0);
    EXPECT_EQ(sieben->Linie, "7");
    Bildschirmfoto(f, "FahrplanForm_Infozeile_Anschluss_klein");
    // The middle of the "7" badge, from its stored edges in the coordinates of the info-line
    // image. Clicking there opens 7H and remembers 7 as the connecting line.
    const QPoint mitte((sieben->Links + sieben->Rechts) / 2, (sieben->Oben + sieben->Unten) / 2);
    QTest::mouseClick(f->ImageInfoZeile, Qt::LeftButton, {}, mitte);
    EXPECT_EQ(f->Modell().Plan().Linie, "7H");
    EXPECT_EQ(f->Modell().AnschlussLinie, "7");
}

TEST_F(FahrplanFormUmGitterTest, HistorieZurueckUndVorwaerts) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // While the history is empty, its first slot shows the disabled "(Leer)". Back and clear are
    // disabled too.
    QAction* leer = f->findChild<QAction*>(QStringLiteral("MenuItemFahrplanHistoryRec0"));
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(UgText(leer->text()), "(Leer)");
    EXPECT_FALSE(leer->isEnabled());
    EXPECT_FALSE(f->Aktion("MenuItemFahrplanHistoryZuruck")->isEnabled());
    EXPECT_FALSE(f->Aktion("MenuItemFahrplanHistoryLoschen")->isEnabled());

    // Opening type 2 records the plan left behind (5H, Mo-Fr) as the first entry. That entry
    // carries the Backspace shortcut.
    f->Modell().VarianteOffnen(2, {});
    ASSERT_EQ(f->Modell().Plan().VTag, 2);
    QAction* erster = f->findChild<QAction*>(QStringLiteral("MenuItemFahrplanHistoryRec0"));
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(UgText(erster->text()), "&1: Linie 5 H, Mo-Fr");
    EXPECT_EQ(erster->shortcut(), QKeySequence(Qt::Key_Backspace));
    EXPECT_TRUE(f->Aktion("MenuItemFahrplanHistoryZuruck")->isEnabled());
    f->Aktion("MenuItemFahrplanHistoryZuruck")->trigger();
    EXPECT_EQ(f->Modell().Plan().VTag, 1);
    f->Aktion("MenuItemFahrplanHistoryVorwarts")->trigger();
    EXPECT_EQ(f->Modell().Plan().VTag, 2);
    // Opening from the menu item.
    QAction* eintrag = nullptr;
    // The last history item in the open menu is the one triggered. It brings back type 1.
    for (QAction* a : f->MenuItemNeuOffnen->actions())
        if (a->objectName().startsWith(QStringLiteral("MenuItemFahrplanHistoryRec"))) eintrag = a;
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    EXPECT_EQ(f->Modell().Plan().VTag, 1);
    // Clearing empties the history, and the first slot shows "(Leer)" again.
    f->Aktion("MenuItemFahrplanHistoryLoschen")->trigger();
    EXPECT_EQ(f->Modell().History.Count(), 0);
    EXPECT_EQ(UgText(f->findChild<QAction*>(QStringLiteral("MenuItemFahrplanHistoryRec0"))->text()),
              "(Leer)");
}

TEST_F(FahrplanFormUmGitterTest, UhrMitBetriebstagVorSechs) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    const TDateTime tag = DatumKodieren(2026, 3, 11);
    // The time is a fraction of a day: 5*60+9 = 309 seconds is 309/86400 after midnight. Before
    // six the label also shows the time counted on from the previous operating day, 24:05:09.
    FahrplanTestSystem::Uhr(tag + (5 * 60 + 9) / 86400.0);
    f->TimerUhrzeitTimer();
    EXPECT_EQ(UgText(f->LabelUhrzeit->text()), "00:05:09  24:05:09");
    // 0.25 of a day is 06:00, where only the plain time is shown.
    FahrplanTestSystem::Uhr(tag + 0.25);
    f->TimerUhrzeitTimer();
    EXPECT_EQ(UgText(f->LabelUhrzeit->text()), "06:00:00");
    EXPECT_EQ(f->TimerUhrzeit->interval(), 1000);
    EXPECT_TRUE(f->TimerUhrzeit->isActive());
}

TEST_F(FahrplanFormUmGitterTest, KurzwahlleisteUndBearbeiten) {
    TMyStringList& liste = EditorEinstellungen->Kurzwahllinienliste;
    liste.Clear();
    // 21 entries, 100 to 120. The button after the last entry, index 21, shows ". . .". After a
    // 22nd entry ("121") that button shows the entry instead.
    for (int i = 0; i < 21; ++i) liste.Add(std::to_string(100 + i));
    TFahrplanForm* f = Fenster();
    TFahrplanForm* g = Fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(UgText(f->SpeedButtonKurzwahl[21]->text()), ". . .");
    EXPECT_FALSE(f->SpeedButtonKurzwahl[21]->isHidden());
    // Menu items are numbered from 1, so item 9 is labelled "1&0" and holds the tenth entry, 109.
    EXPECT_EQ(UgText(f->Aktion("MenuItemKurzwahl9")->text()), "1&0: 109");
    liste.Add("121");
    f->KurzwahlLeisteAufbauen();
    EXPECT_EQ(UgText(f->SpeedButtonKurzwahl[21]->text()), "121");

    // Editing in one window rebuilds the bar of every window.
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* d = qobject_cast<TKurzwahlLinienDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrCancel);
        d->show();
        QApplication::processEvents();
        d->EditLinien->setText(QStringLiteral("5h 7"));
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    f->Aktion("MenuItemKWLDefinieren")->trigger();
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(liste.GetCommaText(), "5H,7");
    // Both windows are checked. Button 0 shows "5" for 5H, button 2 is ". . .", button 3 is
    // hidden, and menu item 3 is empty and disabled.
    for (TFahrplanForm* w : {f, g}) {
        EXPECT_EQ(UgText(w->SpeedButtonKurzwahl[0]->text()), "5");
        EXPECT_EQ(UgText(w->SpeedButtonKurzwahl[2]->text()), ". . .");
        EXPECT_TRUE(w->SpeedButtonKurzwahl[3]->isHidden());
        EXPECT_EQ(UgText(w->Aktion("MenuItemKurzwahl0")->text()), "&1: 5H");
        EXPECT_EQ(UgText(w->Aktion("MenuItemKurzwahl2")->text()), "&3: ");
        EXPECT_FALSE(w->Aktion("MenuItemKurzwahl2")->isEnabled());
    }
    // "5" on the button opens 5H.
    g->Modell().LinienPlanOffnen("7H", 1, {}, false);
    QTest::mouseClick(g->SpeedButtonKurzwahl[0], Qt::LeftButton);
    EXPECT_EQ(g->Modell().Plan().Linie, "5H");
    Bildschirmfoto(g, "FahrplanForm_Kurzwahlleiste");
}

TEST_F(FahrplanFormUmGitterTest, FahrtattributZeilenNachAnsicht) {
    auto plan = FahrplanTestSystem::StandardPlan("7H", 1);
    TFahrtattribut a;
    a.Zug = "4711";
    // Only trip 2 gets a train number. With the automatic view on, it alone brings in the
    // train-number row.
    plan->SetAttribute(2, a);
    system.Speichern(std::move(plan));
    // Starting point: automatic view on, trip-line row off, capacities wanted.
    EditorEinstellungen->AnsichtFahrtAttrAutomatisch = true;
    EditorEinstellungen->AnsichtFahrtlinien = false;
    EditorEinstellungen->AnsichtKapazitaten = true;
    DesktopEinstellungen->EditorLinie = "7H";
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // In automatic mode the train numbers take header row 2 and capacities get no row (-1). The
    // capacity command is disabled.
    EXPECT_EQ(f->Modell().ZeileZugnummern, 2);
    EXPECT_EQ(f->Modell().ZeileKapazitaten, -1);
    EXPECT_FALSE(f->Aktion("ActionAnsichtKapazitaten")->isEnabled());
    // "Automatisch" off: only capacities.
    f->Aktion("ActionAnsichtFahrtAttrAutomatisch")->trigger();
    EXPECT_FALSE(EditorEinstellungen->AnsichtFahrtAttrAutomatisch);
    EXPECT_TRUE(f->Aktion("ActionAnsichtKapazitaten")->isEnabled());
    EXPECT_TRUE(f->Aktion("ActionAnsichtKapazitaten")->isChecked());
    EXPECT_EQ(f->Modell().ZeileKapazitaten, 2);
    EXPECT_EQ(f->Modell().ZeileZugnummern, -1);
    EXPECT_EQ(f->StringGrid1->FixedRows(), 3);
    // Edit mode shows all four.
    f->EditModusSetzen(true);
    EXPECT_EQ(f->Modell().KopfzeilenAnzahl, 4);
    EXPECT_EQ(f->StringGrid1->FixedRows(), 6);
}

TEST_F(FahrplanFormUmGitterTest, BefehleDerHaltestelle) {
    // Neither a city-map address nor a QR text is set. The captions of both commands say so, and
    // both commands are disabled.
    QuoradaEinstellungen->Stadtplan().Adresse.clear();
    QuoradaEinstellungen->HStPlan().QRCodeText.clear();
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // Recomputes the command states before they are checked.
    f->MenuZustandeSetzen(0);
    EXPECT_EQ(UgText(f->Aktion("MenuItemUmgebungsplan")->text()), "&Umgebungsplan (kein Anbieter gewählt)");
    EXPECT_FALSE(f->Aktion("MenuItemUmgebungsplan")->isEnabled());
    EXPECT_FALSE(f->Aktion("MenuItemUmgebungsplanAdresseKopieren")->isEnabled());
    EXPECT_EQ(UgText(f->Aktion("MenuItemQRCodeAusfuhren")->text()),
              "QR-Code ausführen (keine URL angegeben)");
    EXPECT_FALSE(f->Aktion("MenuItemQRCodeAusfuhren")->isEnabled());
    EXPECT_TRUE(f->Aktion("MenuItemQRCodeLinkKopieren")->isEnabled());
    EXPECT_TRUE(f->Aktion("MenuItemHStLinienInfo")->isEnabled());
    // No stop timetables are registered: the command stays disabled.
    EXPECT_FALSE(f->Aktion("MenuItemHStPlanZeigen")->isEnabled());
    // The on-screen stop timetable refuses a plan of another type.
    f->Modell().Plan().VTag = 8;
    ModalAntworter antworter(mrOk);
    f->HStPlanZeigen();
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("(Mo-Fr, Sa oder So)"), std::string::npos);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // Without any street or facility file the directory only says so.
    const std::array<bool, 10> vorher = HStWahlUmgebung.KategorieDateiFehlt;
    HStWahlUmgebung.KategorieDateiFehlt.fill(true);
    f->Aktion("MenuItemStrassenverzeichnis")->trigger();
    HStWahlUmgebung.KategorieDateiFehlt = vorher;
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Es sind keine Einträge im Straßen- und Einrichtungsverzeichnis vorhanden.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdInformation);
    EXPECT_TRUE(f->Aktion("MenuItemStrassenverzeichnis")->isEnabled());
}

TEST_F(FahrplanFormUmGitterTest, HinweiseDerHaltestellenspalte) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // Only row 2 gets a stop-point letter. Hovering over its name gives the hint, and the status
    // panel shows the long name.
    f->Modell().Plan().SetHStFlags(2, HaltepunktBuchstabeBits('c'));
    QWidget* v = f->StringGrid1->viewport();
    QTest::mouseMove(v, UgZellenMitte(*f, 1, f->Zeichnung().HStZuZeile(2)));
    QApplication::processEvents();
    EXPECT_EQ(f->GitterHinweisText,
              "Markt, Haltepunkt/Mast 3|Langer Haltestellenname: Markt, Haltepunkt/Mast 3");
    EXPECT_EQ(UgText(f->StatusPanel[1]->text()), "Langer Haltestellenname: Markt, Haltepunkt/Mast 3");
    QTest::mouseMove(v, UgZellenMitte(*f, 1, f->Zeichnung().HStZuZeile(1)));
    QApplication::processEvents();
    // Row 1 has no letter, so hovering there clears the hint.
    EXPECT_EQ(f->GitterHinweisText, "");
}

TEST_F(FahrplanFormUmGitterTest, HaltestellennamenKopieren) {
    TFahrplanForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // Trip 2, row 3: the Bahnhof row.
    f->ZelleAnsteuern(2, 3, true);
    f->Aktion("ActionHStNamenKopieren")->trigger();
    EXPECT_EQ(UgText(QGuiApplication::clipboard()->text()), "Bahnhof");
    EXPECT_EQ(f->LetzteKurzMeldung, "'Bahnhof' wurde in die Zwischenablage kopiert.");
    f->Aktion("MenuItemHStNamenKopierenNahbereich")->trigger();
    EXPECT_EQ(UgText(QGuiApplication::clipboard()->text()), "4;Bahnhof;2;;5");
    // mQuest: nothing marked is an error and copies nothing.
    {
        ModalAntworter antworter(mrOk);
        f->Aktion("ActionHStNamenMQuestKopieren")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Es sind #BBBkeine Haltestellen#bbb markiert.", 0), 0u);
    }
    // The mQuest error left the short-range copy on the clipboard.
    EXPECT_EQ(UgText(QGuiApplication::clipboard()->text()), "4;Bahnhof;2;;5");
    // Rows 1 and 3 are marked. The mQuest copy then gives one CR LF line for each marked row, in
    // row order.
    f->ZelleAnsteuern(2, 1, true);
    f->Modell().HStMarkierungUmschalten();
    f->ZelleAnsteuern(2, 3, true);
    f->Modell().HStMarkierungUmschalten();
    f->Aktion("ActionHStNamenMQuestKopieren")->trigger();
    EXPECT_EQ(UgText(QGuiApplication::clipboard()->text()),
              ";Altstadt (jetzt 10 min)\r\n;Bahnhof (Ende)\r\n");
    EXPECT_EQ(f->LetzteKurzMeldung, "2 Zeilen wurden in die Zwischenablage kopiert.");
    // Each copy's message stood three seconds.
    EXPECT_EQ(warten.Wartezeiten, (std::vector<int>{3000, 3000, 3000}));
}

// ---- the sample ------------------------------------------------------------------------------------------

namespace {

class FahrplanFormUmGitterBeispielTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program fonts are installed before any window of the sample is opened.
        ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, true);
        DesktopEinstellungen->EditorLinie = "510H";
        DesktopEinstellungen->EditorVTag = 1;
    }
    void TearDown() override { UgAlleSchliessen(); }

    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
};

// The row of a stop in the plan, 0 when it is not there.
int UgZeile(const TLinienPlan& plan, const std::string& name) {
    // Rows are numbered from 1 to GetHStAnz. The first row assigned to the stop with that name is
    // returned, and 0 when there is none. The callers assert a positive row.
    const std::int32_t nr = Haltestellen->NummerVonName(name);
    for (int hst = 1; hst <= plan.GetHStAnz(); ++hst)
        if (plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] == nr) return hst;
    return 0;
}

}  // namespace

TEST_F(FahrplanFormUmGitterBeispielTest, InfozeileInAllenVierArten) {
    // Opening the sample must raise no modal. The check follows the resize.
    ModalAntworter antworter(mrOk);
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(UgText(f->windowTitle()), "510 H Mo-Fr - Fahrplanansicht - Quorada");
    const TLinienPlan& plan = f->Modell().Plan();
    // The footnote area: the second timetable hint, the printed-plan hint and the stop footnote's badge.
    const std::string bereich = UgText(f->RichEditFussnoten->toPlainText());
    EXPECT_NE(bereich.find("An Schultagen zusätzliche Fahrten"), std::string::npos) << bereich;
    EXPECT_NE(bereich.find("Fahrräder werden im Rahmen freier Plätze befördert."), std::string::npos);
    EXPECT_NE(bereich.find("Halt nur nach Anmeldung beim Fahrpersonal"), std::string::npos);

    // Mode 0 at Heidekrug: the stop footnote.
    const int heidekrug = UgZeile(plan, "Heidekrug");
    ASSERT_GT(heidekrug, 0);
    f->ZelleAnsteuern(3, heidekrug, true);
    // Mode 0 at Heidekrug draws the stop's footnote as its last piece.
    f->InfoZeilenArtSetzen(0);
    ASSERT_FALSE(f->InfoZeile.Gezeichnet.empty());
    EXPECT_EQ(f->InfoZeile.Gezeichnet.back().Text, "6: Halt nur nach Anmeldung beim Fahrpersonal");
    EXPECT_GT(BildFarben(f->InfoZeilenBild), 1);
    Bildschirmfoto(f, "FahrplanForm_Infozeile_0_Fussnoten");

    // In mode 1 the second drawn piece is the " - " between the two ends.
    f->InfoZeilenArtSetzen(1);
    ASSERT_GE(f->InfoZeile.Gezeichnet.size(), 3u);
    EXPECT_EQ(f->InfoZeile.Gezeichnet[1].Text, " - ");
    EXPECT_GT(BildFarben(f->InfoZeilenBild), 1);
    Bildschirmfoto(f, "FahrplanForm_Infozeile_1_Verlauf");

    const int hbf = UgZeile(plan, "Rabenwald Hbf");
    ASSERT_GT(hbf, 0);
    f->ZelleAnsteuern(3, hbf, true);
    f->InfoZeilenArtSetzen(2);
    EXPECT_GT(f->InfoZeile.AnschlussLinien.Count(), 1);
    for (int i = 0; i < f->InfoZeile.AnschlussLinien.Count(); ++i)
        EXPECT_NE(f->InfoZeile.AnschlussLinien.Items(i)->Linie, "510");
    EXPECT_GT(BildFarben(f->InfoZeilenBild), 3);
    Bildschirmfoto(f, "FahrplanForm_Infozeile_2_Anschluss");

    // Mode 3 draws six pieces, with " ab " second and " an " fifth.
    f->InfoZeilenArtSetzen(3);
    ASSERT_EQ(f->InfoZeile.Gezeichnet.size(), 6u);
    EXPECT_EQ(f->InfoZeile.Gezeichnet[1].Text, " ab ");
    EXPECT_EQ(f->InfoZeile.Gezeichnet[4].Text, " an ");
    EXPECT_GT(BildFarben(f->InfoZeilenBild), 1);
    Bildschirmfoto(f, "FahrplanForm_Infozeile_3_AbAn");
    // An unchanged key draws nothing.
    const int gezeichnet = f->InfoZeile.Zeichnungen;
    f->InfoZeileZeichnen();
    EXPECT_EQ(f->InfoZeile.Zeichnungen, gezeichnet);
}

TEST_F(FahrplanFormUmGitterBeispielTest, VerkehrstagfeldNachtlinieUndTarif) {
    ModalAntworter antworter(mrOk);
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    // Day type 8 of 510H shows "RUR-Tarif" in the panel and "T" in the caption.
    f->Modell().LinienPlanOffnen("510H", 8, {}, false);
    EXPECT_EQ(UgText(f->PanelVTag->text()), "RUR-Tarif");
    EXPECT_EQ(UgText(f->windowTitle()), "510 H T - Fahrplanansicht - Quorada");
    // The night line N1H, type 2, must open. Its panel names the night.
    ASSERT_TRUE(f->Modell().LinienPlanOffnen("N1H", 2, {}, false));
    EXPECT_EQ(UgText(f->PanelVTag->text()), "Nacht zum Sonnabend");
    // Back on 510H, type 1: the Mo-Fr button is checked and the Sa button enabled.
    f->Modell().LinienPlanOffnen("510H", 1, {}, false);
    EXPECT_TRUE(f->SpeedButtonVTagMoFr->isChecked());
    EXPECT_TRUE(f->SpeedButtonVTagSa->isEnabled());
    Bildschirmfoto(f, "FahrplanForm_510_Panels");
}
