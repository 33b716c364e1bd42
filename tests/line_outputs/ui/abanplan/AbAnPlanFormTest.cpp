// The departure and arrival plan window as the user meets it on the sample's Rabenwald Marktplatz, with
// the clock fixed through the seam and the lamp ticks called directly: caption, late mode, the lamps and
// the clock panel, switching the animation off, colour mode and animation carried to the next window, the
// placement, a click with the status bar and the legends, both print commands into PDF files, the
// service-frequency run with its CSV file and the chart in the page view; and the timetable window's
// screen commands, enabled once the plan window is registered, opening it.
#include "line_outputs/ui/abanplan/AbAnPlanForm.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckDokument.h"
#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/MyDrawGrid.h"
#include "foundation/ui/SeitenansichtForm.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "line_outputs/ui/abanplan/AbAnPlanFensterAnmelden.h"
#include "line_outputs/ui/abanplan/BedienungshaufigkeitenDialog.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/OhneDrucker.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/line_outputs/ui/DruckdateiImDialog.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TempOrdner.h"
#include "tests/line_outputs/abanplan/AbAnPlanTestNetz.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

using AbAnL = std::array<std::int32_t, 4>;

std::string AbAnText(const QString& s) { return QStringZuAnsi(s); }

// 9 June 2026 (a Tuesday) at the time of day.
double AbAnAm(int stunde, int minute, int sekunde = 30) {
    return DatumKodieren(2026, 6, 9) + ZeitKodieren(stunde, minute, sekunde);
}

// Closes the window and then runs the pending DeferredDelete events at once, so a window that
// deletes itself later is really gone, and has written what it writes on closing, before the test
// reads settings or opens the next window.
void AbAnSchliessen(QWidget* fenster) {
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets a temporary registry, the sample's global objects, the program fonts, and the
// clock and wait seams bent onto fields of the fixture; the destructor puts the earlier seams back
// so later tests see the real clock again.
class AbAnPlanFormTest : public testing::Test {
protected:
    // Members are built in declaration order, so the temporary registry already exists when the
    // sample objects are loaded.
    AbAnPlanFormTest() : beispiel(BeispielOrdner()) {
        // The fonts must be installed before any window is drawn, or the screenshots and PDF files
        // would use other fonts.
        ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
        // The stop number is looked up by name; the tests assert it is positive before they rely
        // on it.
        marktplatz = Haltestellen->NummerVonNameOhneSteuerzeichen("Rabenwald Marktplatz");
        // UhrSetzen hands back the clock it replaces, which the destructor restores; the lambda
        // reads the field uhr on each call, so a test moves the time just by assigning uhr.
        alteUhr = UhrSetzen([this] { return uhr; });
        // Waits only add their milliseconds to gewartet and do not sleep, so a tick never blocks
        // the test.
        altesWarten = WartenSetzen([this](int ms) { gewartet += ms; });
        // Every test starts with colour mode on and the animation off, because a new window takes
        // both from these settings.
        EditorEinstellungen->AbAnPlanAnsichtFarbig = true;
        EditorEinstellungen->AbAnPlanAnsichtEchtzeit = false;
    }
    ~AbAnPlanFormTest() override {
        UhrSetzen(alteUhr);
        WartenSetzen(altesWarten);
    }

    // A number of zero or less falls back to the Marktplatz. The plan is built for the single
    // traffic day 1.
    std::unique_ptr<TAbAnPlan> Bauen(std::int32_t hst = 0) {
        TAbAnPlanDaten d;
        d.HSt = hst > 0 ? hst : marktplatz;
        d.VTage.Add(1);
        auto plan = std::make_unique<TAbAnPlan>();
        plan->Erstellen(d, d.VTage);
        return plan;
    }

    // The plan's ownership passes to the window. The fixed height of 520 keeps the number of
    // visible rows the same from run to run, and processEvents lets the layout settle before
    // anything is measured.
    TAbAnPlanForm* Oeffnen(std::int32_t hst = 0) {
        TAbAnPlanForm* f = AbAnPlanFormZeigen(Bauen(hst));
        f->resize(f->width(), 520);
        QApplication::processEvents();
        return f;
    }

    RegistryImTempOrdner registry;
    BeispielGlobaleObjekte beispiel;
    std::int32_t marktplatz = 0;
    // The default clock stands at 1:30:05, before 3:00, which is what makes late mode show it as
    // 25:30.
    double uhr = AbAnAm(1, 30, 5);
    int gewartet = 0;
    TUhrFunktion alteUhr;
    TWarteFunktion altesWarten;
};

TEST_F(AbAnPlanFormTest, SpaetmodusUhrLampenUndAusschalten) {
    ASSERT_GT(marktplatz, 0);
    TAbAnPlanForm* f = Oeffnen();
    const TAbAnPlan& plan = *f->Plan();
    ASSERT_GT(plan.Count(), 20);
    // Zeit is read as hours times 100 plus minutes throughout, so 300 means 3:00.
    ASSERT_GE(plan.Eintrag(0)->Zeit, 300);
    EXPECT_EQ(AbAnText(f->windowTitle()), "Ankunft-/Abfahrtplan Rabenwald Marktplatz - Quorada");
    // The grid has one row more than the plan because of its heading row, so entry i sits in grid
    // row i + 1.
    EXPECT_EQ(f->DrawGridPlan->RowCount(), plan.Count() + 1);
    // A plan from 3:00 on opens in late mode; the animation is off, so are its mode controls.
    EXPECT_TRUE(f->Animation()->SpaeteFahrten);
    EXPECT_TRUE(f->PopupItemSpateFahrten->isChecked());
    EXPECT_TRUE(f->SpeedButtonSpateFahrten->isChecked());
    EXPECT_FALSE(f->SpeedButtonFruheFahrten->isChecked());
    EXPECT_FALSE(f->PopupItemSpateFahrten->isEnabled());
    EXPECT_FALSE(f->PanelUhrzeit->isVisible());
    EXPECT_FALSE(f->TimerLampen->isActive());
    EXPECT_EQ(AbAnText(f->LabelVTag->text()), ErweiterteEinstellungen->VTageAbk[1]);
    // One stop point or several: the legend and the width of the time columns follow.
    const bool mehrere = plan.MehrereHaltepunkte();
    EXPECT_EQ(f->PopupItemHpLegende->isEnabled(), mehrere);
    EXPECT_EQ(f->SpeedButtonHpLegende->isEnabled(), mehrere);
    // Column 2 is 71 units wide when there are several stop points and 55 when there is one, each
    // scaled to the screen's DPI.
    EXPECT_EQ(f->DrawGridPlan->ColWidth(2), DpiScaleX(mehrere ? 71 : 55));
    EXPECT_EQ(f->DrawGridPlan->ColWidth(7), DpiScaleX(228));
    EXPECT_EQ(f->PopupItemFNLegende->isEnabled(), plan.Fussnoten.Count() > 0);

    // The click switches the animation on, which starts the lamp timer and shows the clock panel.
    QTest::mouseClick(f->SpeedButtonEchtzeit, Qt::LeftButton);
    EXPECT_TRUE(f->Echtzeit());
    EXPECT_TRUE(f->TimerLampen->isActive());
    EXPECT_TRUE(f->PanelUhrzeit->isVisible());
    EXPECT_TRUE(f->SpeedButtonFruheFahrten->isEnabled());
    // The timer slot is called directly rather than waited for, so each tick happens exactly where
    // the test wants it.
    f->TimerLampenTimer();
    // 1:30 is 25:30 in late mode.
    EXPECT_EQ(AbAnText(f->PanelUhrzeit->text()), UhrzeitZuText(2530, true, GrundEinstellungen->UhrzeitNachDIN5008));

    // A minute with a call in the middle of the day: the grid scrolls to it, its lamps blink.
    const int k = plan.Count() / 2;
    // k is the middle entry, so z is a time well inside the day; z / 100 gives the hours and z %
    // 100 the minutes.
    const int z = plan.Eintrag(k)->Zeit;
    ASSERT_LT(z, 2400);
    int erster = k;
    while (erster > 0 && plan.Eintrag(erster - 1)->Zeit == z) --erster;
    // Example: z = 1245 puts the clock at 12:45:20.
    uhr = AbAnAm(z / 100, z % 100, 20);
    gewartet = 0;
    f->TimerLampenTimer();
    // The first entry's grid row ends up six rows below the top row. For erster = 40, the grid row
    // is 41 and the top row 35; near the start of the plan it stops at row 1.
    EXPECT_EQ(f->DrawGridPlan->TopRow(), std::max(1, erster + 1 - 6));
    const AbAnL jetzt = plan.Eintrag(erster)->Lampen;
    // The first lamp pair and the second lamp pair each alternate, in one of two phases.
    EXPECT_TRUE(jetzt == (AbAnL{250, 251, 250, 251}) || jetzt == (AbAnL{251, 250, 251, 250}));
    f->TimerLampenTimer();
    // The next tick swaps the values within each pair, which is what makes the lamps blink.
    EXPECT_EQ(plan.Eintrag(erster)->Lampen, (AbAnL{jetzt[1], jetzt[0], jetzt[3], jetzt[2]}));
    const QImage animiert = Bildschirmfoto(f, "AbAnPlanForm_Animiert");
    EXPECT_GT(BildFarben(animiert), 10);

    // Early trips chosen by the user; switched off: all lamps rest, the timer stops.
    QTest::mouseClick(f->SpeedButtonFruheFahrten, Qt::LeftButton);
    EXPECT_FALSE(f->Animation()->SpaeteFahrten);
    EXPECT_TRUE(f->PopupItemFruheFahrten->isChecked());
    // Triggering the popup item toggles the animation, here from on to off.
    f->PopupItemEchtzeit->trigger();
    EXPECT_FALSE(f->TimerLampen->isActive());
    EXPECT_FALSE(f->PanelUhrzeit->isVisible());
    // ASSERT stops at the first entry that is not at rest and reports its index.
    for (int i = 0; i < plan.Count(); ++i) ASSERT_EQ(plan.Eintrag(i)->Lampen, (AbAnL{250, 250, 250, 250})) << i;
    AbAnSchliessen(f);
}

TEST_F(AbAnPlanFormTest, AusschaltenWaehrendDesTicks) {
    uhr = AbAnAm(7, 0);
    TAbAnPlanForm* f = Oeffnen();
    // Settings start with the animation off, so this call switches it on.
    f->PopupItemEchtzeitClick();
    // The user switches the animation off while the tick lets messages through.
    int gepumpt = 0;
    // The pump seam runs while the tick lets messages through. On its third call the animation is
    // switched off in the middle of the tick, and the tick must cope with that.
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        if (++gepumpt == 3) f->PopupItemEchtzeitClick();
    });
    f->TimerLampenTimer();
    // The earlier pump is restored before the checks run, so no later event reaches this lambda.
    EreignisPumpeSetzen(alt);
    EXPECT_EQ(gepumpt, 3);
    // Once the tick has returned, its running flag is cleared and the timer stays stopped.
    EXPECT_FALSE(f->Animation()->TickLaeuft);
    EXPECT_FALSE(f->TimerLampen->isActive());
    // Switched on again, it lights its lamps.
    f->PopupItemEchtzeitClick();
    // The clock is moved to entry 5's minute, at 30 seconds, so that entry must light up on the
    // next tick.
    uhr = AbAnAm(f->Plan()->Eintrag(5)->Zeit / 100, f->Plan()->Eintrag(5)->Zeit % 100);
    f->TimerLampenTimer();
    EXPECT_NE(f->Plan()->Eintrag(5)->Lampen, (AbAnL{250, 250, 250, 250}));
    AbAnSchliessen(f);
}

TEST_F(AbAnPlanFormTest, FarbmodusAnimationUndPlatzGehenAufsNaechsteFenster) {
    uhr = AbAnAm(9, 0);
    TAbAnPlanForm* f = Oeffnen();
    EXPECT_TRUE(f->Farbig());
    EXPECT_TRUE(f->SpeedButtonFarbig->isChecked());
    // In colour mode the arrival background is the light red 255, 240, 240; in plain mode it turns
    // into the system window colour.
    EXPECT_EQ(f->Farben().AnHintergrund, PaletteRGB(255, 240, 240));
    QTest::mouseClick(f->SpeedButtonFarbig, Qt::LeftButton);
    EXPECT_FALSE(f->Farbig());
    EXPECT_FALSE(f->PopupItemFarbig->isChecked());
    EXPECT_EQ(f->Farben().AnHintergrund, clWindow);
    const QImage schlicht = Bildschirmfoto(f, "AbAnPlanForm_Schlicht");
    EXPECT_GT(BildFarben(schlicht), 5);
    // The animation is switched on here, so the next window must take that up too.
    f->PopupItemEchtzeit->trigger();
    f->move(40, 30);
    f->resize(f->width(), 480);
    QApplication::processEvents();
    // The bounds are read before closing, because closing writes them into DesktopEinstellungen.
    const TFormRechteck grenzen = FormGrenzenLesen(f);
    AbAnSchliessen(f);
    EXPECT_FALSE(EditorEinstellungen->AbAnPlanAnsichtFarbig);
    EXPECT_TRUE(EditorEinstellungen->AbAnPlanAnsichtEchtzeit);
    const TFormRechteck gespeichert = DesktopEinstellungen->AbAnPlanForm.GetBounds();
    EXPECT_EQ(gespeichert.Left, grenzen.Left);
    EXPECT_EQ(gespeichert.Top, grenzen.Top);
    EXPECT_EQ(gespeichert.Right, grenzen.Right);
    EXPECT_EQ(gespeichert.Bottom, grenzen.Bottom);

    // No resize follows, so the new window's height comes only from the saved bounds.
    TAbAnPlanForm* g = AbAnPlanFormZeigen(Bauen());
    QApplication::processEvents();
    EXPECT_FALSE(g->Farbig());
    EXPECT_FALSE(g->SpeedButtonFarbig->isChecked());
    EXPECT_TRUE(g->Echtzeit());
    EXPECT_TRUE(g->TimerLampen->isActive());
    EXPECT_TRUE(g->PopupItemEchtzeit->isChecked());
    EXPECT_EQ(FormGrenzenLesen(g).Top, grenzen.Top);
    // The window is as wide as its columns and stays whole on the screen.
    EXPECT_LE(FormGrenzenLesen(g).Left, grenzen.Left);
    EXPECT_EQ(FormGrenzenLesen(g).Bottom - FormGrenzenLesen(g).Top, grenzen.Bottom - grenzen.Top);
    AbAnSchliessen(g);
}

TEST_F(AbAnPlanFormTest, KlickStatuszeileLegendenUndFarbigesBild) {
    uhr = AbAnAm(12, 0);
    TAbAnPlanForm* f = Oeffnen();
    const TAbAnPlan& plan = *f->Plan();
    // The first entry with a footnote, else the first.
    int i = 0;
    while (i < plan.Count() && AbAnPlanEintragFussnoten(*plan.Eintrag(i)).empty()) ++i;
    if (i == plan.Count()) i = 0;
    // Scrolling that row to the top makes sure its cell is visible before the click.
    f->DrawGridPlan->SetTopRow(i + 1);
    QApplication::processEvents();
    const QRect zelle = f->DrawGridPlan->CellRect(AbAnPlanSpalte::Richtung, i + 1);
    ASSERT_FALSE(zelle.isEmpty());
    // The click lands in the middle of the Richtung cell on the grid's viewport, which is the
    // widget that receives mouse input.
    QTest::mouseClick(f->DrawGridPlan->viewport(), Qt::LeftButton, {}, zelle.center());
    // The selection is compared by pointer, so it must be the same entry object held by the plan.
    ASSERT_EQ(f->GewaehlterEintrag(), plan.Eintrag(i));
    EXPECT_EQ(AbAnText(f->StatusBar1->currentMessage()), AbAnPlanStatusText(plan.Eintrag(i)));
    const QImage farbig = Bildschirmfoto(f, "AbAnPlanForm_Farbig");
    // The clicked side in its highlight (or the pair colour), seen in the corner of its cell.
    const TAbAnPlanEintrag& e = *plan.Eintrag(i);
    // Entries with a departure are highlighted on the direction side, the others on the side they
    // come from.
    const int seite = e.HatAbfahrt() ? AbAnPlanSpalte::Richtung : AbAnPlanSpalte::Herkunft;
    // The expected colour is computed for the clicked entry and its partner, the way the grid
    // paints it.
    const TFarbe erwartet = AbAnPlanZellFarbe(f->Farben(), e, seite, &e, e.Partner, clWindow);
    EXPECT_TRUE(erwartet == PaletteRGB(0, 0, 255) || erwartet == PaletteRGB(0, 255, 0) ||
                erwartet == PaletteRGB(255, 0, 0));
    const QRect eck = f->DrawGridPlan->CellRect(seite, i + 1);
    // The screenshot is of the whole form, so the cell's corner is mapped from the viewport into
    // form coordinates; the 1, 1 offset steps past the grid line.
    const QPoint punkt = f->DrawGridPlan->viewport()->mapTo(f, eck.topLeft() + QPoint(1, 1));
    EXPECT_EQ(farbig.pixelColor(punkt), FarbeAlsQColor(erwartet));

    // Every modal request is answered with mrOk and recorded, so the legends show up as recorded
    // messages in the order they were asked.
    ModalAntworter antworter(mrOk);
    // Each legend produces a message only when its condition holds, so n counts the expected
    // requests in that order.
    f->PopupItemFNLegendeClick();
    f->PopupItemHpLegendeClick();
    std::size_t n = 0;
    if (plan.Fussnoten.Count() > 0) {
        ASSERT_GT(antworter.Anfragen.size(), n);
        EXPECT_EQ(antworter.Anfragen[n].Text, AbAnPlanFussnotenLegende(plan));
        EXPECT_EQ(antworter.Anfragen[n].MeldungsArt, mdInformation);
        ++n;
    }
    if (plan.MehrereHaltepunkte()) {
        ASSERT_GT(antworter.Anfragen.size(), n);
        // rfind with position 0 matches only at the start, so this checks that the text begins
        // with the heading.
        EXPECT_EQ(antworter.Anfragen[n].Text.rfind("Von Rabenwald Marktplatz abweichende Haltepunkte:\r\r", 0), 0u);
        ++n;
    }
    EXPECT_EQ(antworter.Anfragen.size(), n);
    AbAnSchliessen(f);
}

TEST_F(AbAnPlanFormTest, DruckhinweiseUndBeideDruckbefehleInsPdf) {
    TAbAnPlanForm* f = Oeffnen();
    QTemporaryDir ordner;
    // Sends the printer's output into the file ab in the temporary folder.
    const QString ab = DruckerAufPdf(ordner, QStringLiteral("ab.pdf"));
    // The tooltips name the current printer, so they are refreshed after the target has changed.
    f->DruckHinweiseAktualisieren();
    EXPECT_EQ(AbAnText(f->SpeedButtonAbfahrtplanDrucken->toolTip()), "Abfahrtplan drucken" + EnhPrinter().Description());
    EXPECT_EQ(AbAnText(f->SpeedButtonAnkunftplanDrucken->toolTip()), "Ankunftplan drucken" + EnhPrinter().Description());
    {
        // Any question at all fails the test, because the tool button prints without asking.
        ModalAntworter antworter([](TModalAnfrage& a) {
            ADD_FAILURE() << "keine Rückfrage vom Knopf: " << a.Text;
            return static_cast<int>(mrCancel);
        });
        QTest::mouseClick(f->SpeedButtonAbfahrtplanDrucken, Qt::LeftButton);
    }
    ASSERT_TRUE(QFile::exists(ab));
    // pdftotext writes to standard output when its target is "-".
    std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {ab, QStringLiteral("-")});
    EXPECT_NE(text.find("Abfahrt Rabenwald Marktplatz"), std::string::npos) << text.substr(0, 300);

    // The menu item asks for the printer first: cancelled, nothing is printed; confirmed, the arrival plan.
    const QString an = DruckerAufPdf(ordner, QStringLiteral("an.pdf"));
    {
        // The menu item opens the print dialog first. Cancelling it must end with exactly one
        // request and no file.
        ModalAntworter abbrechen(mrCancel);
        f->MenuItemAnkunftplanDrucken->trigger();
        ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
        EXPECT_EQ(abbrechen.Anfragen[0].Art, TModalArt::Drucken);
    }
    EXPECT_FALSE(QFile::exists(an));
    {
        ModalAntworter ok(mrOk);
        f->MenuItemAnkunftplanDrucken->trigger();
    }
    ASSERT_TRUE(QFile::exists(an));
    text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {an, QStringLiteral("-")});
    EXPECT_NE(text.find("Ankunft Rabenwald Marktplatz"), std::string::npos) << text.substr(0, 300);
    AbAnSchliessen(f);
}

// The arrival plan printed into a PDF file chosen in the print dialog: the file serves that print only; the
// departure plan's button, which prints without a dialog, goes to the printer's earlier target.
TEST_F(AbAnPlanFormTest, DruckdateiAusDemDialogGiltNurFuerDiesenDruck) {
    TAbAnPlanForm* f = Oeffnen();
    QTemporaryDir ordner;
    // vorher is the printer's target from before; the dialog picks another file, gewaehlt.
    const QString vorher = DruckerAufPdf(ordner, QStringLiteral("vorher.pdf"));
    const QString gewaehlt = ordner.filePath(QStringLiteral("ankunft.pdf"));
    {
        ModalAntworter antworter([&](TModalAnfrage& a) { return DruckdialogInDatei(a, gewaehlt); });
        f->MenuItemAnkunftplanDrucken->trigger();
    }
    // The chosen PDF file is replaced by a marker text, so that any later write into it would
    // show.
    ASSERT_TRUE(PdfDurchMarkeErsetzen(gewaehlt, "Ankunftplan"));
    // After the dialog's print, the printer points at its earlier file again.
    EXPECT_EQ(EnhPrinter().Printer->outputFileName().toStdString(), vorher.toStdString());
    {
        ModalAntworter antworter([](TModalAnfrage& a) {
            ADD_FAILURE() << "keine Rückfrage vom Knopf: " << a.Text;
            return static_cast<int>(mrCancel);
        });
        QTest::mouseClick(f->SpeedButtonAbfahrtplanDrucken, Qt::LeftButton);
    }
    // The departure print must leave the marker untouched and go to vorher instead.
    EXPECT_TRUE(DateiInhalt(gewaehlt) == QByteArray("Ankunftplan")) << "the chosen file was overwritten";
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {vorher, QStringLiteral("-")});
    EXPECT_NE(text.find("Abfahrt Rabenwald Marktplatz"), std::string::npos) << text.substr(0, 300);
    AbAnSchliessen(f);
}

// Both plans printed through the print dialog into a PDF file, as a user prints them: the line column
// shows the framed line numbers in the program's symbol fonts, which the file embeds, and the column
// headings stand apart, as on the screen.
TEST_F(AbAnPlanFormTest, DruckDurchDenDialogZeigtLinienInDenSymbolschriften) {
    // Without the symbol fonts, the framed line numbers could not be printed as expected.
    ASSERT_TRUE(SymbolSchriftenBereit());
    TAbAnPlanForm* f = Oeffnen();
    struct TPlanDruck {
        QAction* Befehl;
        const char* Datei;
        const char* Kopf;       // the column headings, each apart from the next (the arrival plan mirrored)
        const char* Linien[2];  // framed line numbers (the symbol font gives their digits back)
    };
    const TPlanDruck faelle[] = {
        {f->PopupItemAbfahrtplanDrucken, "abfahrtplan", "Abfahrt +Linie +in Richtung", {"[510]", "[__1__]"}},
        {f->MenuItemAnkunftplanDrucken, "ankunftplan", "aus Richtung +Linie +Ankunft", {"[_T2_]", "[__1__]"}},
    };
    QTemporaryDir ordner;
    for (const TPlanDruck& fall : faelle) {
        SCOPED_TRACE(fall.Datei);
        const QString pdf = ordner.filePath(QString::fromLatin1(fall.Datei) + QStringLiteral(".pdf"));
        // Triggers the command and answers its print dialog with the given PDF file.
        ASSERT_TRUE(DurchDenDruckdialogInDatei([&] { fall.Befehl->trigger(); }, pdf));
        const std::set<std::string> schriften = PdfEingebetteteSchriften(pdf);
        EXPECT_TRUE(schriften.contains("OPNVSymbole")) << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
        EXPECT_TRUE(schriften.contains("OPNVSymbole2")) << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
        // -layout keeps the page's columns apart in the text, which the heading patterns depend
        // on.
        const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"),
                                                {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(std::regex_search(text, std::regex(fall.Kopf))) << text.substr(0, 600);
        for (const char* linie : fall.Linien) EXPECT_NE(text.find(linie), std::string::npos) << linie;
        // Also renders the page into an image; the check asks only that rendering succeeded.
        EXPECT_FALSE(PdfSeiteAlsBild(pdf, std::string("AbAnPlan_Druckdialog_") + fall.Datei, 70).isNull());
    }
    AbAnSchliessen(f);
}

// On a machine without a printer the tool buttons "Ab drucken" and "An drucken", which print without asking,
// lead through the print dialog, which proposes the plan's title: cancelled, nothing is printed and nothing
// said; answered with a PDF file, the plan is printed into it.
TEST_F(AbAnPlanFormTest, KnoepfeDruckenOhneDruckerUeberDenDruckdialog) {
    TAbAnPlanForm* f = Oeffnen();
    // The test applies only where the helper finds no printer and no file target; anywhere else it
    // is skipped.
    if (!DruckerOhneDateiUndOhneDrucker()) GTEST_SKIP() << "auf diesem Rechner ist ein Drucker installiert";
    f->DruckHinweiseAktualisieren();
    struct TKnopfDruck {
        QToolButton* Knopf;
        const char* Titel;  // the job's title, which the dialog proposes as the file's name
        const char* Text;   // the plan's heading in the file
    };
    // The job title joins the stop number and the name with underscores, such as the number, then
    // _Rabenwald_Marktplatz.
    const std::string stelle = std::to_string(marktplatz) + "_Rabenwald_Marktplatz";
    const std::string abTitel = "Abfahrtplan_" + stelle, anTitel = "Ankunftplan_" + stelle;
    const TKnopfDruck faelle[] = {
        {f->SpeedButtonAbfahrtplanDrucken, abTitel.c_str(), "Abfahrt Rabenwald Marktplatz"},
        {f->SpeedButtonAnkunftplanDrucken, anTitel.c_str(), "Ankunft Rabenwald Marktplatz"},
    };
    QTemporaryDir ordner;
    for (const TKnopfDruck& fall : faelle) {
        SCOPED_TRACE(fall.Titel);
        EXPECT_NE(AbAnText(fall.Knopf->toolTip()).find("kein Drucker installiert"), std::string::npos);
        const QString pdf = ordner.filePath(QString::fromLatin1(fall.Titel) + QStringLiteral(".pdf"));
        std::string titel;
        {
            ModalAntworter abbrechen([&](TModalAnfrage& a) {
                // On a print request, Daten carries the QPrinter; its document name is what the
                // dialog proposes as the file's name.
                if (a.Art == TModalArt::Drucken) titel = AbAnText(static_cast<QPrinter*>(a.Daten)->docName());
                return static_cast<int>(mrCancel);
            });
            QTest::mouseClick(fall.Knopf, Qt::LeftButton);
            ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
            EXPECT_EQ(abbrechen.Anfragen[0].Art, TModalArt::Drucken);
        }
        EXPECT_EQ(titel, fall.Titel);
        // After the dialog is cancelled, no print job must still be running.
        EXPECT_FALSE(EnhPrinter().Printing());
        ASSERT_TRUE(DurchDenDruckdialogInDatei([&] { QTest::mouseClick(fall.Knopf, Qt::LeftButton); }, pdf));
        const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_NE(text.find(fall.Text), std::string::npos) << text.substr(0, 300);
        // Once the print is done, the printer's output file is cleared, so the next print does not
        // go into this file.
        EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty()) << "the file serves this print only";
    }
    AbAnSchliessen(f);
}

// ---- the column "Hinweise" ----

struct THinweisFall {
    const char* Name;
    const char* Haltestelle;
    bool Farbig;
    bool MitFussnoten;  // the plan has rows with footnotes
};

// Google Test calls PrintTo to show a parameter in its failure messages; here only the case name
// is shown.
void PrintTo(const THinweisFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class AbAnPlanHinweisSpalte : public AbAnPlanFormTest, public testing::WithParamInterface<THinweisFall> {};

// The hints of a row stand on the row's colour (that of its departure side), with colour mode on and off:
// no cell of the column is a black block, and each footnote number is drawn in a colour that reads on it.
TEST_P(AbAnPlanHinweisSpalte, AufDerFarbeDerZeileLesbar) {
    const THinweisFall& fall = GetParam();
    // Colour mode is set before the window opens, because the window reads it only when it is
    // created.
    EditorEinstellungen->AbAnPlanAnsichtFarbig = fall.Farbig;
    uhr = AbAnAm(5, 0);
    const std::int32_t hst = Haltestellen->NummerVonNameOhneSteuerzeichen(fall.Haltestelle);
    ASSERT_GT(hst, 0) << fall.Haltestelle;
    TAbAnPlanForm* f = Oeffnen(hst);
    const TAbAnPlan& plan = *f->Plan();
    ASSERT_GT(plan.Count(), 10);
    ASSERT_EQ(f->Farbig(), fall.Farbig);
    f->DrawGridPlan->SetTopRow(1);
    QApplication::processEvents();
    const QImage bild = Bildschirmfoto(f, std::string("AbAnPlanForm_Hinweise_") + fall.Name);
    int mitFussnoten = 0;
    // The loop stops at the first row whose hint cell is not shown, or is cut off by the bottom of
    // the viewport, so that only fully drawn cells are checked.
    for (int zeile = 1; zeile <= plan.Count(); ++zeile) {
        const QRect zelle = f->DrawGridPlan->CellRect(AbAnPlanSpalte::Hinweise, zeile);
        if (zelle.isEmpty() || zelle.bottom() >= f->DrawGridPlan->viewport()->height()) break;
        SCOPED_TRACE("Zeile " + std::to_string(zeile));
        const TAbAnPlanEintrag& e = *plan.Eintrag(zeile - 1);
        // Either colour is computed without a selection or a partner, so the check holds for the
        // row's own colour, which must equal its departure side's.
        const TFarbe grund =
            AbAnPlanZellFarbe(f->Farben(), e, AbAnPlanSpalte::Hinweise, nullptr, nullptr, clWindow);
        EXPECT_EQ(grund,
                  AbAnPlanZellFarbe(f->Farben(), e, AbAnPlanSpalte::Richtung, nullptr, nullptr, clWindow));
        const QColor hintergrund = FarbeAlsQColor(grund);
        // The cell inside its grid lines, as far as the grid shows it (the window fits its screen, so the
        // last column may run on under the scroll bar).
        const QRect sichtbar = zelle.intersected(f->DrawGridPlan->viewport()->rect());
        // The cell is mapped into screenshot coordinates and shrunk by one pixel on each side, so
        // the grid lines are not counted.
        const QRect imBild = QRect(f->DrawGridPlan->viewport()->mapTo(f, sichtbar.topLeft()), sichtbar.size())
                                 .adjusted(1, 1, -1, -1);
        int flaeche = 0, schwarz = 0, auf = 0;
        for (int y = imBild.top(); y <= imBild.bottom(); ++y)
            for (int x = imBild.left(); x <= imBild.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                ++flaeche;
                if (c == QColor(Qt::black)) ++schwarz;
                if (c == hintergrund) ++auf;
            }
        ASSERT_GT(flaeche, 0);
        // Fewer than half of the pixels may be black, and more than half must show the row's
        // colour.
        EXPECT_LT(schwarz * 2, flaeche) << "a black block";
        EXPECT_GT(auf * 2, flaeche) << "not on the row's colour " << hintergrund.name().toStdString();
        const std::vector<std::int32_t> fussnoten = AbAnPlanEintragFussnoten(e);
        if (fussnoten.empty()) {
            // A cell without footnotes must show nothing but the background.
            EXPECT_EQ(auf, flaeche) << "an empty cell shows the row's colour only";
            continue;
        }
        ++mitFussnoten;
        // The numbers in a colour that stands out from the cell, seen as pixels of exactly that colour.
        const QColor schrift = FarbeAlsQColor(AbAnPlanFussnotenFarbe(fussnoten[0], plan.FarbSystem(), grund));
        EXPECT_NE(schrift, hintergrund);
        int gezeichnet = 0;
        for (int y = imBild.top(); y <= imBild.bottom(); ++y)
            for (int x = imBild.left(); x <= imBild.right(); ++x)
                if (bild.pixelColor(x, y) == schrift) ++gezeichnet;
        // More than five pixels in exactly that colour count as the number having been drawn.
        EXPECT_GT(gezeichnet, 5) << "the footnote number is not drawn in " << schrift.name().toStdString();
    }
    // Kühlenbrück Rathaus is expected to show no footnotes on screen, and Heidekrug at least one.
    if (fall.MitFussnoten)
        EXPECT_GT(mitFussnoten, 0);
    else
        EXPECT_EQ(mitFussnoten, 0);
    AbAnSchliessen(f);
}

// The four cases are two stops, each with colour mode on and off. The name generator uses Name,
// which for Google Test must hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Haltestellen, AbAnPlanHinweisSpalte,
    testing::Values(THinweisFall{"KuehlenbrueckRathausFarbig", "Kühlenbrück Rathaus", true, false},
                    THinweisFall{"KuehlenbrueckRathausSchlicht", "Kühlenbrück Rathaus", false, false},
                    THinweisFall{"HeidekrugFarbig", "Heidekrug", true, true},
                    THinweisFall{"HeidekrugSchlicht", "Heidekrug", false, true}),
    [](const testing::TestParamInfo<THinweisFall>& i) { return std::string(i.param.Name); });

TEST_F(AbAnPlanFormTest, BedienungshaeufigkeitMitCSVUndSeitenansicht) {
    TAbAnPlanForm* f = Oeffnen();
    TempOrdner ordner;
    THStBedienungshaufigkeitenEinstellungen& e = QuoradaEinstellungen->HStBedienungshaufigkeiten();
    // CSV output is switched on and aimed at a temporary folder. The subfolder ausgabe is created
    // so that the redirected save can succeed.
    e.AlsCSVSpeichern = true;
    e.ZielOrdner = ordner.Text();
    std::filesystem::create_directories(ordner.Pfad() / "ausgabe");
    QTemporaryDir pdfOrdner;
    // The page view's print goes into this PDF file.
    const QString pdf = DruckerAufPdf(pdfOrdner, QStringLiteral("bedhauf.pdf"));
    const std::string dateiname =
        "BedHauf_" + Haltestellen->GetHaltestelle(marktplatz)->GetDateiname() + ".csv";
    int balken = 0;
    bool seitenansicht = false;
    // One responder handles every modal in turn: the frequency dialog, the save dialog and the
    // page view. Anything else fails the test.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TBedienungshaufigkeitenDialog*>(a.Dialog)) {
            d->show();
            QApplication::processEvents();
            Bildschirmfoto(d, "AbAnPlanForm_Bedienungshaeufigkeit_Dialog");
            // The OK button is really clicked, so the dialog's own acceptance decides between mrOk
            // and mrCancel.
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        }
        if (a.Art == TModalArt::DateiSpeichern) {
            EXPECT_EQ(a.DateiName, dateiname);
            EXPECT_EQ(a.Verzeichnis, ordner.Text());
            EXPECT_EQ(a.Filter, "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
            // The save is redirected into the subfolder. The separator is a backslash, and the
            // test expects it to be kept when the folder is stored.
            a.DateiName = ordner.Text() + "ausgabe\\" + dateiname;
            return static_cast<int>(mrOk);
        }
        if (auto* v = qobject_cast<TSeitenansichtForm*>(a.Dialog)) {
            seitenansicht = true;
            v->show();
            QApplication::processEvents();
            EXPECT_EQ(v->Dokument->Seitenzahl, 1);
            EXPECT_EQ(v->Dokument->Orientierung, 1);
            // Pixels of exactly the blue 30, 144, 255 in the preview image count as chart bars;
            // more than 200 of them are expected.
            const QColor blau = FarbeAlsQColor(PaletteRGB(30, 144, 255));
            for (int y = 0; y < v->Bild.height(); ++y)
                for (int x = 0; x < v->Bild.width(); ++x)
                    if (v->Bild.pixelColor(x, y) == blau) ++balken;
            v->resize(1100, 800);
            Bildschirmfoto(v, "AbAnPlanForm_Bedienungshaeufigkeit_Seitenansicht");
            // Prints from the page view into the PDF file; the view is then closed with mrCancel.
            v->PopupItemPrintClick(true);
            return static_cast<int>(mrCancel);
        }
        ADD_FAILURE() << a.Text;
        return static_cast<int>(mrCancel);
    });
    QTest::mouseClick(f->SpeedButtonBedienHaufigkeit, Qt::LeftButton);
    EXPECT_TRUE(seitenansicht);
    EXPECT_GT(balken, 200);
    // The folder chosen is kept for the next time; the file is the count.
    EXPECT_EQ(e.ZielOrdner, ordner.Text() + "ausgabe\\");
    const std::string csv = ordner.Lesen("ausgabe/" + dateiname);
    // The CSV starts with its header and then the slot from 03:00 to 03:10; a 02:50 to 03:00 slot
    // also appears, so the count runs round to just before 3:00.
    EXPECT_EQ(csv.rfind("VON;BIS;ANZ\r\n03:00:00;03:10:00;", 0), 0u) << csv.substr(0, 80);
    EXPECT_NE(csv.find("\r\n02:50:00;03:00:00;"), std::string::npos);
    // Printed from the page view: one landscape page with the heading.
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Pages"), "1");
    const std::string groesse = PdfFeld(info, "Page size");
    // pdfinfo gives the size as "width x height pts"; stod reads the leading number, so a width
    // greater than the height means landscape.
    EXPECT_GT(std::stod(groesse), std::stod(groesse.substr(groesse.find(" x ") + 3))) << groesse;
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_NE(text.find("Bedienungshäufigkeit Rabenwald Marktplatz"), std::string::npos) << text.substr(0, 300);
    AbAnSchliessen(f);
}

TEST_F(AbAnPlanFormTest, SchreibfehlerZeigtDasDiagrammTrotzdem) {
    TAbAnPlanForm* f = Oeffnen();
    TempOrdner ordner;
    THStBedienungshaufigkeitenEinstellungen& e = QuoradaEinstellungen->HStBedienungshaufigkeiten();
    e.AlsCSVSpeichern = true;
    e.ZielOrdner = ordner.Text();
    std::vector<std::string> meldungen;
    bool seitenansicht = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (qobject_cast<TBedienungshaufigkeitenDialog*>(a.Dialog)) return static_cast<int>(mrOk);
        if (a.Art == TModalArt::DateiSpeichern) {
            // The file is placed in a folder that does not exist, so writing it must fail.
            a.DateiName = ordner.Text() + "fehlt\\x.csv";  // a folder that does not exist
            return static_cast<int>(mrOk);
        }
        if (qobject_cast<TSeitenansichtForm*>(a.Dialog)) {
            seitenansicht = true;
            return static_cast<int>(mrCancel);
        }
        // Every other modal is taken to be a message; exactly one is expected, and it must name
        // the file.
        meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    f->PopupItemBedienHaufigkeit->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("x.csv"), std::string::npos) << meldungen[0];
    // Even though the write failed, the page view with the chart is still shown.
    EXPECT_TRUE(seitenansicht);
    // Cancelled in the dialog: nothing else happens.
    {
        // Cancelling the first dialog must end the command with that single request.
        ModalAntworter abbrechen(mrCancel);
        f->PopupItemBedienHaufigkeitClick();
        EXPECT_EQ(abbrechen.Anfragen.size(), 1u);
    }
    AbAnSchliessen(f);
}

TEST(AbAnPlanFensterSlot, BildschirmbefehleErstNachDerAnmeldungUndSieOeffnenDasFenster) {
    AbAnPlanTestNetz netz;
    netz.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
    AbAnPlanTestNetz::Bedient(1, {"5"});
    AbAnPlanTestNetz::Bedient(2, {"5"});
    DesktopEinstellungen->EditorLinie = "5H";
    DesktopEinstellungen->EditorVTag = 1;
    // The registered services are emptied first, so that no earlier registration can enable the
    // commands.
    FahrplanAusgabeDienste() = {};
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    f->AktuelleHStSetzen(1);
    // The menu states are computed only when MenuZustandeSetzen runs, so it runs again after the
    // registration to pick that up.
    f->MenuZustandeSetzen(0);
    auto* knopf = f->findChild<QToolButton*>(QStringLiteral("SpeedButtonAbAnPlanZeigen"));
    ASSERT_NE(knopf, nullptr);
    ASSERT_NE(f->Aktion("MenuItemAbAnPlanZeigen"), nullptr);
    EXPECT_FALSE(f->Aktion("MenuItemAbAnPlanZeigen")->isEnabled());
    EXPECT_FALSE(knopf->isEnabled());
    AbAnPlanFensterAnmelden();
    EXPECT_TRUE(static_cast<bool>(FahrplanAusgabeDienste().AbAnPlanAnzeigen));
    f->MenuZustandeSetzen(0);
    EXPECT_TRUE(f->Aktion("MenuItemAbAnPlanZeigen")->isEnabled());
    EXPECT_TRUE(knopf->isEnabled());

    QTest::mouseClick(knopf, Qt::LeftButton);
    TAbAnPlanForm* fenster = nullptr;
    // The new plan window is found among the top-level widgets; if there are several, the last one
    // is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<TAbAnPlanForm*>(w)) fenster = a;
    ASSERT_NE(fenster, nullptr);
    ASSERT_NE(fenster->Plan(), nullptr);
    EXPECT_EQ(fenster->Plan()->Count(), 3);
    EXPECT_EQ(AbAnText(fenster->windowTitle()).rfind("Ankunft-/Abfahrtplan ", 0), 0u);
    // The title must end in " - Quorada", which is 10 characters long.
    EXPECT_EQ(AbAnText(fenster->windowTitle()).find(" - Quorada"), AbAnText(fenster->windowTitle()).size() - 10);
    AbAnSchliessen(fenster);
    {
        // Any question raised while closing the timetable window is answered with mrNo.
        ModalAntworter nein(mrNo);
        f->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The registry is emptied again, so later tests start without the plan window registered.
    FahrplanAusgabeDienste() = {};
}

}  // namespace
