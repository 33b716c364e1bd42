// The windows about one stop on the sample timetable system: the stop information window, the equipment
// window with its plans and the PDF notice, the departure-areas plan with its legend, and what the place
// chooser offers beside the list (city map, copying, help, the text cursor, the edition's captions). The
// browser and the PDF viewer stand in through the shell seam, every question through the modal seam.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <algorithm>

#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "shell/haltestelle/AbfahrtsbereichLegende.h"
#include "shell/haltestelle/HStLinks.h"
#include "shell/haltestelle/Stationsplaene.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "shell/ui/haltestelle/AcrobatReaderDialog.h"
#include "shell/ui/haltestelle/HStAusstattungsForm.h"
#include "shell/ui/haltestelle/HaltestellenInfo.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "tests/shell/ui/haltestelle/StationsplanFensterFaenger.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

// Matches a whole text piece, not a substring. The info window's text list holds separate pieces,
// so an expected piece has to equal one entry exactly.
bool Enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// Every shown child lies inside its window.
void NichtsAbgeschnitten(QWidget& fenster) {
    // findChildren searches recursively. Only direct, shown children are checked, because a
    // grandchild's geometry is relative to its own parent and a separate window's geometry is on
    // the screen. isHidden is used rather than isVisible so that children of a window not yet
    // shown are still checked.
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->isHidden() || w->parentWidget() != &fenster || w->isWindow()) continue;
        // QRect::contains(QRect) holds only when the whole child rectangle lies inside. The object
        // name identifies the widget that sticks out.
        EXPECT_TRUE(fenster.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

// The sample with its stop table, coordinates and side tables.
class HaltestellenFensterTest : public ::testing::Test {
protected:
    // Loads the sample's stop table and the stop coordinates, then points the global street
    // environment at this table. The main station's number is looked up after the table is in
    // place.
    HaltestellenFensterTest() {
        tabelle.LoadFromFile(beispiel.Ordner + "TABELLEN\\HALTSTEL.TAB");
        beispiel.haltestellen.LoadKoordinaten(beispiel.Daten() + "HStKoor.dat");
        // Keeps the previous table pointer so that the destructor can put it back. Otherwise the
        // global would point at this fixture's destroyed table after the test.
        altTabelle = StrassenUmgebung.HaltestellenTabelle;
        StrassenUmgebung.HaltestellenTabelle = &tabelle;
        hbf = beispiel.Nummer("Rabenwald Hbf");
    }
    ~HaltestellenFensterTest() override { StrassenUmgebung.HaltestellenTabelle = altTabelle; }

    // A stop of the sample that no line serves any longer: its entry is taken out of the stop table.
    std::int32_t UnbedienteHaltestelle() {
        // Deletes only the first table entry with this number. If the number is still found
        // afterwards, 0 comes back, which the callers reject with ASSERT_GT.
        const std::int32_t nr = beispiel.Nummer("Rabenwald Friedhof");
        for (int i = 0; i < tabelle.Count(); ++i)
            if (tabelle.Items(i)->HStNummer == nr) {
                tabelle.FreeAndDelete(i);
                break;
            }
        // If the stop was never in the table, FindEintrag fails and the number is returned as
        // well.
        return tabelle.FindEintrag(nr) ? 0 : nr;
    }

    // Declared before the table, and used by the constructor body for the sample folder and the
    // names.
    BeispielSystem beispiel;
    THaltestellenTabelle tabelle;
    const THaltestellenTabelle* altTabelle = nullptr;
    std::int32_t hbf = 0;
};

TEST_F(HaltestellenFensterTest, InfofensterZeigtLinienNummernUndKoordinaten) {
    ASSERT_GT(hbf, 0);
    THaltestellenInfo info;
    // Category 1 shows a stop; the street test passes 2 with a record number instead.
    info.Anzeigen(hbf, 1);
    info.show();
    const QImage bild = Bildschirmfoto(info, "HaltestellenInfo_Haltestelle");
    EXPECT_EQ(info.windowTitle(), AnsiZuQString("Haltestellen-/Straßeninformationen"));
    const THStTabEintrag* eintrag = tabelle.FindEintrag(hbf);
    ASSERT_NE(eintrag, nullptr);
    // One service entry per line listed for the stop in the table.
    ASSERT_EQ(info.BedInfos().Count(), eintrag->Linien.Count());
    EXPECT_FALSE(info.BedInfos().Items(0)->VTageText.empty());
    const std::vector<std::string>& texte = info.Texte();
    EXPECT_TRUE(Enthaelt(texte, "Linien von und nach "));
    EXPECT_TRUE(Enthaelt(texte, "*Rabenwald Hbf"));
    EXPECT_TRUE(Enthaelt(texte, " mit Verkehrstagen:"));
    // In the sample both the VU and the MID identifiers are the stop number plus 10000; for number
    // 42 the line reads "Nr.: 42, VU: 10042, MID: 10042".
    const std::string kennung = std::to_string(10000 + hbf);
    EXPECT_TRUE(Enthaelt(texte, "Nr.: " + std::to_string(hbf) + ", VU: " + kennung + ", MID: " + kennung));
    // These are the coordinates loaded from HStKoor.dat, formatted by the same helper the window
    // uses.
    EXPECT_TRUE(Enthaelt(texte, HStInfoKoordinatenZeile(3561800, 5930600)));
    EXPECT_TRUE(Enthaelt(texte, info.BedInfos().Items(0)->VTageText));
    EXPECT_EQ(info.ButtonSchliessen->text(), AnsiZuQString("&Schließen"));
    NichtsAbgeschnitten(info);
    QTest::mouseClick(info.ButtonSchliessen, Qt::LeftButton);
    EXPECT_FALSE(info.isVisible());
    (void)bild;
}

TEST_F(HaltestellenFensterTest, InfofensterOhneLinienNenntDenUmsteigeknoten) {
    const std::int32_t ohne = UnbedienteHaltestelle();
    ASSERT_GT(ohne, 0);
    TempOrdner ordner;
    // One transfer node after the header line: the main station as node over itself and the
    // unserved stop. With hbf 42 and ohne 57 the row is "42;42,57".
    ordner.Schreiben("UMSTKNOT.LST", "UHST;ZHST\r\n" + std::to_string(hbf) + ";" + std::to_string(hbf) + "," +
                                         std::to_string(ohne) + "\r\n");
    TUmsteigeknoten knoten;
    knoten.LoadFromFile(ordner.Text() + "UMSTKNOT.LST");
    // Points the global chooser environment at the local node list; it is cleared again before the
    // list goes out of scope.
    HStWahlUmgebung.Umsteigeknoten = &knoten;
    THaltestellenInfo info;
    info.Anzeigen(ohne, 1);
    info.show();
    Bildschirmfoto(info, "HaltestellenInfo_Umsteigeknoten");
    std::vector<std::string> texte = info.Texte();
    const std::vector<std::string> erwartet = {"Die Haltestelle ", " gehört", "zum Umsteigeknoten ",
                                               "*Rabenwald Hbf", "."};
    for (const std::string& t : erwartet) EXPECT_TRUE(Enthaelt(texte, t)) << t;
    HStWahlUmgebung.Umsteigeknoten = nullptr;
    // The texts are built by Anzeigen, so without the node list the window has to be filled again
    // before its texts change.
    info.Anzeigen(ohne, 1);
    info.repaint();
    EXPECT_TRUE(Enthaelt(info.Texte(), " wird von keiner Linie bedient."));
    EXPECT_FALSE(Enthaelt(info.Texte(), " gehört"));
}

TEST_F(HaltestellenFensterTest, InfofensterEinerStrasseWaechstMitDenHaltestellen) {
    // The street of the sample with the most nearby stops.
    int bester = 0, meiste = 0;
    // Tries records 1 to 399 as streets (category 2); an empty name means there is no record at
    // that number. The strict comparison keeps the first street with the highest count.
    for (int satz = 1; satz < 400; ++satz) {
        TStrInfo s(&beispiel.haltestellen);
        s.LoadFromSTR(satz, 2);
        if (s.GetName().empty()) continue;
        if (s.Haltestellen.Count() > meiste) {
            meiste = s.Haltestellen.Count();
            bester = satz;
        }
    }
    ASSERT_GE(meiste, 3);
    THaltestellenInfo info;
    // Taken before Anzeigen, so this is the window's default height.
    const int hoeheVorher = info.height();
    info.Anzeigen(bester, 2);
    info.show();
    info.repaint();
    Bildschirmfoto(info, "HaltestellenInfo_Strasse");
    const std::vector<std::string>& texte = info.Texte();
    EXPECT_EQ(texte.front().substr(0, 1), "*");  // the place's name, bold
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const std::string& t) {
        return t.find(" min Fußweg)") != std::string::npos;
    }));
    // Only with five or more stops is the default height required to be too small; fewer may still
    // fit.
    if (meiste >= 5) {
        EXPECT_GT(info.height(), hoeheVorher);
    }
    // The close button's bottom edge must not go past the grown window.
    EXPECT_LE(info.ButtonSchliessen->geometry().bottom(), info.height());
    NichtsAbgeschnitten(info);
}

TEST_F(HaltestellenFensterTest, AusstattungsfensterMitPlaenenUndTunnelplanHinweis) {
    THaltestellenAusstattungen ausstattungen;
    ausstattungen.LoadFromFile(beispiel.Daten() + "HSTEIGEN.TXT");
    // The empty line text selects the equipment entry for the whole stop rather than for one line.
    const int index = ausstattungen.IndexOfHStLinie(hbf, "");
    ASSERT_GE(index, 0);
    const THaltestellenAusstattung& eintrag = *ausstattungen.Items(index);
    {
        // Without the picture viewer of the line outputs the plan buttons stay disabled.
        THStAusstattungsForm ohne(eintrag, beispiel.Daten());
        EXPECT_FALSE(ohne.BitBtnZugangsplan->isEnabled());
        EXPECT_FALSE(ohne.BitBtnAbBereichePlan->isEnabled());
    }
    // Created after the scoped form above, so from here on the plan buttons have a viewer and are
    // enabled.
    StationsplanFensterFaenger faenger;
    auto* form = new THStAusstattungsForm(eintrag, beispiel.Daten());
    form->show();
    QApplication::processEvents();
    Bildschirmfoto(*form, "HStAusstattungsForm");
    EXPECT_EQ(form->windowTitle(), AnsiZuQString("Haltestellenausstattung Rabenwald Hbf"));
    EXPECT_EQ(form->LabelHSt->text(), QStringLiteral("Rabenwald Hbf"));
    EXPECT_EQ(form->LabelLinien->text(), QString());
    // The grid has one row more than the entry has items; row 0 already holds the first item's
    // label.
    ASSERT_EQ(form->StringGrid1->rowCount(), eintrag.Count() + 1);
    EXPECT_EQ(form->StringGrid1->item(0, 0)->text(), QStringLiteral("Fahrkartenautomat:"));
    EXPECT_EQ(form->StringGrid1->item(1, 1)->text(), AnsiZuQString("ja (im Empfangsgebäude)"));
    EXPECT_EQ(form->StringGrid1->currentRow(), eintrag.Count());
    EXPECT_TRUE(form->BitBtnZugangsplan->isEnabled());
    EXPECT_TRUE(form->BitBtnAbBereichePlan->isEnabled());
    EXPECT_TRUE(form->BitBtnTunnelplan->isEnabled());
    NichtsAbgeschnitten(*form);

    // The tunnel plan: the PDF notice first (kept as a picture), then the viewer through the shell.
    ShellAntworter shell;
    bool hinweisGesehen = false;
    // Answers only the PDF notice; any other dialog gets Cancel. It ticks the don't-show-again box
    // before OK, so that path is exercised too.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* hinweis = qobject_cast<TAcrobatReaderDialog*>(a.Dialog);
        if (!hinweis) return static_cast<int>(mrCancel);
        hinweisGesehen = true;
        hinweis->show();
        Bildschirmfoto(*hinweis, "AcrobatReaderDialog");
        EXPECT_EQ(hinweis->windowTitle(), QStringLiteral("PDF-Information"));
        EXPECT_TRUE(hinweis->Memo->toPlainText().contains(
            AnsiZuQString("Die Tunnelpläne liegen als PDF-Dokumente vor.")));
        NichtsAbgeschnitten(*hinweis);
        hinweis->CheckBoxAcrReadNichtMehrZeigen->setChecked(true);
        QTest::mouseClick(hinweis->ButtonOK, Qt::LeftButton);
        return hinweis->result();
    });
    QTest::mouseClick(form->BitBtnTunnelplan, Qt::LeftButton);
    EXPECT_TRUE(hinweisGesehen);
    // Exactly one shell request: the tunnel plan's PDF file, which must exist in the sample data.
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Datei, beispiel.Daten() + "Tunnel\\TunnelHBF.pdf");
    EXPECT_TRUE(DateiExistiert(shell.Anfragen[0].Datei));
    form->close();
}

TEST_F(HaltestellenFensterTest, AusstattungNurFuerEineLinie) {
    THaltestellenAusstattungen ausstattungen;
    ausstattungen.LoadFromFile(beispiel.Daten() + "HSTEIGEN.TXT");
    // Takes the first entry limited to exactly one line and checks its label. If the sample had
    // none, ADD_FAILURE keeps the test from passing without checking anything.
    for (int i = 0; i < ausstattungen.Count(); ++i) {
        const THaltestellenAusstattung& e = *ausstattungen.Items(i);
        if (e.Linien.Count() != 1) continue;
        THStAusstattungsForm form(e, beispiel.Daten());
        EXPECT_EQ(form.LabelLinien->text(), AnsiZuQString("nur für Linie " + e.Linien.Get(0)));
        return;
    }
    ADD_FAILURE() << "keine Ausstattung für eine Linie im Beispiel";
}

TEST_F(HaltestellenFensterTest, AbfahrtsbereichePlanMitLegende) {
    TAbBereichListe bereiche;
    bereiche.LoadFromFile(beispiel.Ordner + "LISTEN\\ABBER.LST");
    // Needs at least one area with a direction for the main station, or the plan would have no
    // legend to check.
    const std::vector<TAbBereichEintrag> eintraege = AbBereichEintraege(hbf, bereiche, beispiel.haltestellen);
    ASSERT_FALSE(eintraege.empty());
    EXPECT_TRUE(AbBereicheSindBuchstaben(eintraege));
    EXPECT_FALSE(eintraege[0].Richtungen.empty());
    // The global area list points at the local list only for the call. It is restored before the
    // asserts, so a failing ASSERT cannot leave it pointing at a destroyed list.
    TAbBereichListe* alt = AbBereichListe;
    AbBereichListe = &bereiche;
    // Any question would be answered with OK; the test checks later that none was asked.
    ModalAntworter antworter(mrOk);
    StationsplanFensterFaenger faenger;
    QWidget* form = AbfahrtsbereichePlanZeigen(hbf, beispiel.Daten());
    AbBereichListe = alt;
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(faenger.Auftraege.size(), 1u);
    const QImage& gezeigt = faenger.Auftraege[0].Bild;
    const QImage plan =
        StationsplanLaden(TPlanArt::Abfahrtsbereiche, hbf, beispiel.haltestellen, beispiel.Daten());
    // The shown picture is the plan with the legend below it: the same width, taller than the
    // plan, but less than twice as tall. For a plan 600 high, the height must lie between 601 and
    // 1199.
    EXPECT_GT(gezeigt.height(), plan.height());
    EXPECT_LT(gezeigt.height(), 2 * plan.height());
    EXPECT_EQ(gezeigt.width(), plan.width());
    Bildschirmfoto(*form, "AbfahrtsbereichePlan");
    EXPECT_TRUE(antworter.Anfragen.empty());
    form->close();
}

TEST(AbfahrtsbereichKopf, BuchstabenOderMast) {
    struct TFall {
        const char* Bereiche;
        bool Buchstaben;
    };
    // Upper-case letters alone give true. A digit or a lower-case letter gives false. No entries
    // also gives true, since nothing contradicts it.
    const TFall faelle[] = {{"ABC", true}, {"AB1", false}, {"a", false}, {"Z", true}, {"", true}};
    for (const TFall& f : faelle) {
        std::vector<TAbBereichEintrag> e;
        // Each character becomes one area; the line and direction texts are the same for all of
        // them, since only the area letter is judged.
        for (const char* p = f.Bereiche; *p; ++p) e.push_back({*p, "510H", "Markt"});
        EXPECT_EQ(AbBereicheSindBuchstaben(e), f.Buchstaben) << f.Bereiche;
    }
}

// The chooser's commands beside the list.
class HaltestellenDialogBefehleTest : public HaltestellenFensterTest {
protected:
    // Points the chooser environment at this fixture's map settings with the standard address. The
    // edition captions are set from the sample's Version.txt, which supplies the checkbox texts
    // checked below.
    HaltestellenDialogBefehleTest() {
        stadtplan.Adresse = TStadtplanEinstellungen::StandardAdresse;
        HStWahlUmgebung.Stadtplan = &stadtplan;
        TVersionsdaten version;
        version.LoadFromFile(beispiel.Ordner + "Version.txt");
        HStWahlUmgebung.EditionTexteSetzen(version);
    }
    TStadtplanEinstellungen stadtplan;
    // Records the waits requested while the test runs; copying the link is expected to add exactly
    // one.
    WartenAufgezeichnet warten;
};

TEST_F(HaltestellenDialogBefehleTest, StadtplanKopierenHilfeUndKursor) {
    THaltestellenDialog dialog;
    dialog.Vorbereiten(0, "Haltestelle wählen", true);
    dialog.show();
    QApplication::processEvents();
    // Indexes 2 and 9 carry captions that depend on the edition texts set in the fixture.
    EXPECT_EQ(dialog.CheckBoxen[2]->text(), AnsiZuQString("&Straßen in Rabenwald"));
    EXPECT_EQ(dialog.CheckBoxen[9]->text(), QStringLiteral("&Orte (RWL)"));
    EXPECT_EQ(dialog.MenuItemUmgebungsplan->text(),
              QStringLiteral("&Umgebungsplan (Link zu www.openstreetmap.org)"));
    EXPECT_TRUE(dialog.ButtonLinien->isEnabled());
    // Without an info graphic of function 1 the network-plan button stays disabled.
    EXPECT_FALSE(dialog.ButtonUSAPlan->isEnabled());

    // Search the main station: the map items follow the selection.
    dialog.activateWindow();
    dialog.QdHStDrawGridEingabe->setFocus();
    QApplication::processEvents();
    // Types the name one key at a time into the grid, so the selection follows the incremental
    // search.
    for (const char c : std::string("hauptbahnhof")) QTest::keyClick(dialog.QdHStDrawGridEingabe, c);
    ASSERT_NE(dialog.Liste().AktEintrag(), nullptr);
    EXPECT_EQ(dialog.Liste().AktEintrag()->Nummer, hbf);
    const std::string url = dialog.UmgebungsplanLink();
    // The chooser asks for the coordinates of mode 1 (a rail mode): the sample's main station has a
    // track-side point for its trains, on the far side of the station building.
    EXPECT_EQ(url, UmgebungsplanURLAusKoordinaten(stadtplan.Adresse, 3561760, 5930520));
    EXPECT_TRUE(dialog.BitBtnUmgebungsplan->isEnabled());
    EXPECT_TRUE(dialog.MenuItemLinkKopieren->isEnabled());
    Bildschirmfoto(dialog, "HaltestellenDialog_Befehle");
    {
        ShellAntworter shell;
        ModalAntworter antworter(mrOk);
        dialog.MenuItemUmgebungsplan->trigger();
        ASSERT_EQ(shell.Anfragen.size(), 1u);
        EXPECT_EQ(shell.Anfragen[0].Datei, url);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_NE(antworter.Anfragen[0].Text.find("Online-Stadtplan"), std::string::npos);
    }
    {
        // No browser can be started: the notice, OK, then a message that names the map's address.
        ShellAntworter shell(SE_ERR_NOASSOC);
        ModalAntworter antworter(mrOk);
        QTest::mouseClick(dialog.BitBtnUmgebungsplan, Qt::LeftButton);
        ASSERT_EQ(shell.Anfragen.size(), 1u);
        ASSERT_EQ(antworter.Anfragen.size(), 2u);
        EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
        // rfind with start 0 is a starts-with test: the error must begin with the fixed text and
        // the address.
        EXPECT_EQ(
            antworter.Anfragen[1].Text.rfind("Der Umgebungsplan konnte nicht geöffnet werden:\r\r" + url, 0),
            0u)
            << antworter.Anfragen[1].Text;
    }
    dialog.MenuItemLinkKopieren->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AnsiZuQString(url));
    // A single wait of 3000 ms, the only wait recorded so far, comes from copying the link.
    EXPECT_EQ(warten.Wartezeiten, std::vector<int>{3000});
    // The long copy uses the selected entry's full name; the short copy gives just "Rabenwald
    // Hbf".
    dialog.MenuItemLangKopieren->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AnsiZuQString(dialog.Liste().AktEintrag()->Name));
    dialog.MenuItemKurzKopieren->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rabenwald Hbf"));

    // The text cursor blinks after the matched part while the grid has the focus.
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent directly, so the grid's focus handler runs whatever the window's
    // activation state.
    QApplication::sendEvent(dialog.QdHStDrawGridEingabe, &hinein);
    EXPECT_TRUE(dialog.TimerKursor->isActive());
    EXPECT_EQ(dialog.TimerKursor->interval(), 450);
    dialog.repaint();
    // After a repaint the cursor stands right of the typed part, which puts it beyond x = 20.
    EXPECT_GT(dialog.KursorX(), 20);
    // The cursor is hidden until the first timer tick; calling the timer slot directly shows it
    // without waiting 450 ms.
    EXPECT_FALSE(dialog.KursorSichtbar());
    dialog.TimerKursorTimer();
    EXPECT_TRUE(dialog.KursorSichtbar());
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dialog.QdHStDrawGridEingabe, &hinaus);
    EXPECT_FALSE(dialog.TimerKursor->isActive());
    EXPECT_FALSE(dialog.KursorSichtbar());

    // Help: the topic file is not part of the sample, which the user is told at every request, with the
    // path as the system writes it.
    ModalAntworter hilfe(mrOk);
    // Clicked twice to check that the missing-file message comes at every request, not just the
    // first.
    QTest::mouseClick(dialog.ButtonHilfe, Qt::LeftButton);
    QTest::mouseClick(dialog.ButtonHilfe, Qt::LeftButton);
    ASSERT_EQ(hilfe.Anfragen.size(), 2u);
    for (const TModalAnfrage& a : hilfe.Anfragen) {
        EXPECT_NE(a.Text.find("HILFE/quorada.chm\" ist nicht vorhanden"), std::string::npos) << a.Text;
        // The path in the message must use forward slashes only.
        EXPECT_EQ(a.Text.find('\\'), std::string::npos) << a.Text;
    }

    // The information window follows the selection; it opens beside the chooser, not at the screen's
    // corner.
    dialog.move(60, 80);
    QApplication::processEvents();
    dialog.MenuItemInfo->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.Info->isVisible());
    const QRect chooser = dialog.frameGeometry();
    const QRect info = dialog.Info->frameGeometry();
    const int schirm = BildschirmGroesse().width();
    EXPECT_EQ(info.top(), chooser.top());
    EXPECT_NE(info.topLeft(), QPoint(0, 0));
    EXPECT_LE(info.right() + 1, schirm);
    // Where the screen has room on a side, it stands there without covering the chooser.
    if (chooser.right() + 1 + info.width() <= schirm || chooser.left() >= info.width()) {
        EXPECT_FALSE(info.intersects(chooser)) << info.x() << "," << info.y();
        // The info window must touch the chooser's edge exactly, on one side or the other.
        EXPECT_TRUE(info.left() == chooser.right() + 1 || info.right() + 1 == chooser.left()) << info.x();
    }
    EXPECT_EQ(dialog.Info->Nummer(), hbf);
    EXPECT_EQ(dialog.Info->Kategorie(), 1);
    dialog.Info->close();
}

TEST_F(HaltestellenDialogBefehleTest, OhneVorlageKeinStadtplan) {
    // An empty address means no map provider is chosen: the menu caption says so, both map
    // commands are disabled and the link is empty.
    stadtplan.Adresse.clear();
    THaltestellenDialog dialog;
    dialog.Vorbereiten(0, "Haltestelle wählen", false);
    EXPECT_EQ(dialog.MenuItemUmgebungsplan->text(), AnsiZuQString("&Umgebungsplan (kein Anbieter gewählt)"));
    EXPECT_FALSE(dialog.MenuItemUmgebungsplan->isEnabled());
    EXPECT_FALSE(dialog.BitBtnUmgebungsplan->isEnabled());
    EXPECT_EQ(dialog.UmgebungsplanLink(), "");
}

}  // namespace
