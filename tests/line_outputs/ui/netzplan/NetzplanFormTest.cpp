// The plan viewer as a user meets it: an information graphic of a small data folder with a 400 x 300
// picture and three hot spots; zoom, hints, the stop choice by clicking, the red ring, printing to PDF,
// the window reused by name and the registration with the shell's commands.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/ui/netzplan/InfoGrafikZeigen.h"
#include "line_outputs/ui/netzplan/NetzplanFensterAnmelden.h"
#include "line_outputs/ui/netzplan/NetzplanForm.h"
#include "line_outputs/ui/netzplan/ZugangsplanForm.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TempOrdner.h"
#include "tests/line_outputs/ui/DruckdateiImDialog.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// A data folder with GRAFINFO.TXT: FKT 1 the network plan with hot spots (help 7, PDF hint), FKT 2 a ring
// plan that may be neither printed nor zoomed, FKT 3 a missing picture, FKT 4 a name outside the folder,
// FKT 5 a damaged coordinate file.
class NetzplanFormTest : public ::testing::Test {
protected:
    // Sets up a private world for every case: the global objects with default settings, the
    // program folder pointed at the temporary folder, three stops numbered 1 to 3, a drawn
    // picture, two coordinate files and GRAFINFO.TXT. The program folder must be redirected before
    // anything is loaded from it.
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // Kept so TearDown can put the program folder back for the cases that follow.
        altesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
        std::string halt;
        // Builds one row per stop, such as "1;;Heidekrug", so stop nr carries the name Namen[nr -
        // 1]; each row is passed through AnsiZuOem before it is written.
        for (int nr = 1; nr <= 3; ++nr)
            halt += AnsiZuOem(std::to_string(nr) + ";;" + Namen[nr - 1]) + "\r\n";
        ordner.Schreiben("LISTEN/HALT_1", halt);
        // The name is given with ? as its last character, and HALT_1 is the only such file
        // written.
        Haltestellen->LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
        // The 400 x 300 size is what the zoom checks count on: at zoom 0.25 the picture is 100 x
        // 75, and at zoom sqrt(2) it is lround(565.69) = 566 wide.
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(qRgb(240, 240, 230));
        {
            QPainter p(&bild);
            // The line runs from hot spot 1 (100, 100) to hot spot 2 (300, 200), and its midpoint
            // is hot spot 3 (200, 150), the picture's centre. The print case looks for this line
            // in the middle of the page.
            p.setPen(QPen(Qt::darkGreen, 4));
            p.drawLine(100, 100, 300, 200);
        }
        std::filesystem::create_directories(ordner.Pfad() / "DATA");
        // ASSERT stops the case here if the picture cannot be saved, so no later check runs
        // without a picture.
        ASSERT_TRUE(bild.save(QString::fromStdString((ordner.Pfad() / "DATA" / "netz.png").string())));
        Bild = bild;
        // Two lines starting with % and then one row "number; x; y" per stop, so the file yields
        // three hot spots: 1 at (100, 100), 2 at (300, 200) and 3 at (200, 150).
        ordner.Schreiben("DATA/netz.txt", "%\r\n%\r\n   1; 100; 100\r\n   2; 300; 200\r\n   3; 200; 150\r\n");
        // The second row's x value "3x0" is not a number, so loading this file fails; it feeds the
        // KaputteKoordinaten case.
        ordner.Schreiben("DATA/kaputt.txt", "   1; 100; 100\r\n   2; 3x0; 200\r\n");
        // InfoGrafikLaden takes the 0-based row index (row 0 is FKT 1), while InfoGrafikZeigen
        // takes the FKT number: InfoGrafikZeigen(2) creates the window InfoGrafikForm1.
        ordner.Schreiben("DATA/GRAFINFO.TXT",
                         "FKT;DATEI;MENUTEXT;SYMBOL;TITEL;DRUCKEN;SKALIEREN;HILFE;PDF;HSTWAHLBTNTEXT;KOORDAT\r\n"
                         "1;netz.png;Netz;;Liniennetzplan;1;1;7;1;;netz.txt\r\n"
                         "2;netz.png;Ring;;Tarifringe;0;0;0;0;;\r\n"
                         "3;fehlt.png;Fehlt;;Fehlt;1;1;0;0;;\r\n"
                         "4;..\\netz.png;Aussen;;Aussen;1;1;0;0;;\r\n"
                         "5;netz.png;Kaputt;;Kaputt;1;1;0;0;;kaputt.txt\r\n");
        InfoGrafiken->Load(ordner.Text() + "DATA\\GRAFINFO.TXT");
        ASSERT_EQ(InfoGrafiken->Count(), 5);
    }
    // Closes every plan window a case left open, then restores the program folder. The windows go
    // before GlobaleObjekteFreigeben so none of them outlives the global objects.
    void TearDown() override {
        // The windows are gathered as QPointers first. One that is already gone by the time its
        // turn comes reads as null, and deleting null does nothing.
        std::vector<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TNetzplanForm*>(w)) offen.emplace_back(w);
        for (auto& w : offen) delete w.data();
        ProgrammVerzeichnis = altesVerzeichnis;
        GlobaleObjekteFreigeben();
    }

    // Sends the event straight to the widget at widget coordinates. Moves carry no triggering
    // button and presses and releases carry the left one. knoepfe is the set of buttons held, so a
    // move with the default left button held counts as a drag.
    static void Maus(QWidget* w, QEvent::Type art, QPoint pos, Qt::MouseButtons knoepfe = Qt::LeftButton) {
        const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(art, QPointF(pos), QPointF(w->mapToGlobal(pos)), knopf, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // delta is the vertical wheel angle, and 120 is one notch in Qt. The position is fixed at (10,
    // 10) because only the modifier and the direction matter here.
    static void Rad(QWidget* w, int delta, Qt::KeyboardModifiers tasten) {
        QWheelEvent e(QPointF(10, 10), QPointF(w->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, tasten, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    // Index i holds the name of stop i + 1.
    const std::vector<std::string> Namen = {"Heidekrug", "Rabenwald Marktplatz", "Mühlenteich"};
    // Text() serves as a prefix that names are appended to directly, as in ordner.Text() +
    // "LISTEN\\HALT_?".
    TempOrdner ordner;
    std::string altesVerzeichnis;
    QImage Bild;
};

TEST_F(NetzplanFormTest, ZoomStufenUndFenstergroesse) {
    ModalAntworter antworter(mrOk);
    TNetzplanForm form;
    form.InfoGrafikLaden(0);
    // ModalAntworter records every modal request, so an empty list means row 0 loaded without any
    // message.
    EXPECT_TRUE(antworter.Anfragen.empty());
    // The title is the row's TITEL column with " - Quorada" appended.
    EXPECT_EQ(form.windowTitle(), AnsiZuQString("Liniennetzplan - Quorada"));
    form.show();
    QApplication::processEvents();
    const int panel = form.PanelSymbole->sizeHint().height();
    // At zoom 1 the window is no taller than the 300-pixel picture, the symbol panel and a 4-pixel
    // frame.
    EXPECT_LE(form.height(), 300 + panel + 4);
    // Each + click multiplies the zoom by sqrt(2): 1 gives 1.414, then 2, then 2.828. The next
    // step, 4, is over the limit, so it stops at 3.0, and + is then disabled.
    const double stufen[] = {std::sqrt(2.0), 2.0, 2 * std::sqrt(2.0), 3.0};
    for (double s : stufen) {
        ASSERT_TRUE(form.SpeedButtonPlus->isEnabled());
        QTest::mouseClick(form.SpeedButtonPlus, Qt::LeftButton);
        EXPECT_NEAR(form.Zoom(), s, 1e-9);
        EXPECT_EQ(form.ImageNetzplan->width(), static_cast<int>(std::lround(400 * s)));
        // Never beyond the picture at zoom 1.
        EXPECT_LE(form.width(), 404 + 2 * 2);
    }
    EXPECT_FALSE(form.SpeedButtonPlus->isEnabled());
    EXPECT_FALSE(form.MenuItemVergroessern->isEnabled());
    // At most eight clicks, and only while - is enabled, so the loop stops at the lower limit of
    // 0.25.
    for (int i = 0; i < 8; ++i)
        if (form.SpeedButtonMinus->isEnabled()) QTest::mouseClick(form.SpeedButtonMinus, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form.Zoom(), 0.25);
    EXPECT_FALSE(form.SpeedButtonMinus->isEnabled());
    EXPECT_EQ(form.ImageNetzplan->size(), QSize(100, 75));
    // Ctrl and the wheel: the fourth root of 2.
    form.ZoomSetzen(1.0);
    Rad(form.ScrollBoxNetzplan->viewport(), 120, Qt::ControlModifier);
    EXPECT_NEAR(form.Zoom(), std::pow(2.0, 0.25), 1e-9);
    // The help items only with a help context; the PDF hint of the row.
    EXPECT_TRUE(form.MenuItemHinweise->isVisible());
    EXPECT_FALSE(form.LabelPDFHinweisOben->isHidden());
    EXPECT_EQ(form.LabelPDFHinweisUnten->text(), AnsiZuQString("erhältlich unter www.zmk-verbund.example"));
    // The coordinate editing button stays hidden unless the coordinate mode is switched on.
    EXPECT_TRUE(form.SpeedButtonKoorEditMode->isHidden());
    Bildschirmfoto(form, "Netzplan");
}

// Row 1 has DRUCKEN, SKALIEREN, HILFE and PDF set to 0.
TEST_F(NetzplanFormTest, OhneDruckenUndSkalierenGesperrtAberRadZoomt) {
    TNetzplanForm form;
    form.InfoGrafikLaden(1);
    form.show();
    EXPECT_FALSE(form.SpeedButtonDrucken->isEnabled());
    EXPECT_FALSE(form.MenuItemDrucken->isEnabled());
    EXPECT_FALSE(form.SpeedButtonPlus->isEnabled());
    EXPECT_FALSE(form.SpeedButtonMinus->isEnabled());
    EXPECT_FALSE(form.MenuItemHinweise->isVisible());
    EXPECT_TRUE(form.SpeedButtonHilfe->isHidden());
    EXPECT_TRUE(form.LabelPDFHinweisOben->isHidden());
    // Ten notches down from zoom 1 would give 2^-2.5, about 0.177, so the zoom stops at 0.25.
    // Twenty notches up from 0.25 would give 0.25 * 2^5 = 8, so it stops at 3.0. The buttons are
    // disabled, yet the wheel still zooms.
    for (int i = 0; i < 10; ++i) Rad(form.ScrollBoxNetzplan->viewport(), -120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form.Zoom(), 0.25);
    for (int i = 0; i < 20; ++i) Rad(form.ScrollBoxNetzplan->viewport(), 120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form.Zoom(), 3.0);
}

TEST_F(NetzplanFormTest, HotSpotsHinweisWahlUndZiehen) {
    TNetzplanForm form;
    form.InfoGrafikLaden(0);
    form.show();
    // The two lines starting with % are not counted, so there are three hot spots, and their names
    // come from the stop list.
    ASSERT_EQ(form.Koordinaten().Count(), 3);
    EXPECT_EQ(form.Koordinaten().Items(1)->Name, "Rabenwald Marktplatz");
    QWidget* bild = form.ImageNetzplan;
    // Zoom 2: the hit radius is 3 picture pixels.
    form.ZoomSetzen(2.0);
    // At zoom 2, widget point (604, 400) is picture point (302, 200), which is 2 away from stop 2
    // at (300, 200).
    Maus(bild, QEvent::MouseMove, QPoint(604, 400), Qt::NoButton);  // picture (302, 200): 2 away
    EXPECT_EQ(bild->toolTip(), AnsiZuQString("Rabenwald Marktplatz"));
    // (606, 400) is picture point (303, 200), exactly 3 away, so the point must lie strictly
    // inside the radius.
    Maus(bild, QEvent::MouseMove, QPoint(606, 400), Qt::NoButton);  // 3 away: not below the radius
    EXPECT_TRUE(bild->toolTip().isEmpty());
    // Press on one hot spot and release on another: nothing chosen.
    Maus(bild, QEvent::MouseButtonPress, QPoint(200, 200));
    Maus(bild, QEvent::MouseButtonRelease, QPoint(400, 300));
    EXPECT_EQ(form.GewaehlteHSt(), 0);
    EXPECT_EQ(form.result(), 0);
    // Press and release on the same one: chosen and marked.
    Maus(bild, QEvent::MouseButtonPress, QPoint(400, 300));
    Maus(bild, QEvent::MouseButtonRelease, QPoint(401, 299));
    EXPECT_EQ(form.GewaehlteHSt(), 3);
    EXPECT_EQ(form.result(), static_cast<int>(mrOk));
    EXPECT_EQ(form.LabelHaltestelle->text(), AnsiZuQString("Mühlenteich"));
    EXPECT_FALSE(form.LabelHaltestelle->isHidden());
    // Dragging moves both bars against the cursor.
    form.resize(300, 250);
    QApplication::processEvents();
    QScrollBar* h = form.ScrollBoxNetzplan->horizontalScrollBar();
    QScrollBar* v = form.ScrollBoxNetzplan->verticalScrollBar();
    h->setValue(100);
    v->setValue(100);
    // Picture point (75, 75) is 35 away from the nearest hot spot, so the press starts a drag and
    // not a choice; an override cursor is shown while it lasts.
    Maus(bild, QEvent::MouseButtonPress, QPoint(150, 150));
    EXPECT_EQ(QGuiApplication::overrideCursor() != nullptr, true);
    // The cursor moves by (-20, -10), so the bars move by (+20, +10): 100 goes to 120 and 100 goes
    // to 110.
    Maus(bild, QEvent::MouseMove, QPoint(130, 140));
    EXPECT_EQ(h->value(), 120);
    EXPECT_EQ(v->value(), 110);
    Maus(bild, QEvent::MouseButtonRelease, QPoint(130, 140));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(NetzplanFormTest, MarkierenZweimalStelltDasBildWiederHer) {
    TNetzplanForm form;
    form.InfoGrafikLaden(0);
    const QImage vorher = form.Bild();
    // Stop 2 sits at (300, 200). Its ring has radius 12, so (312, 200) lies on the ring, while
    // (300, 180), 20 away, stays untouched.
    form.HaltestelleMarkieren(2);
    EXPECT_NE(form.Bild(), vorher);
    // The ring: radius 12 round (300, 200), red by not-xor on the light background.
    const QRgb ring = form.Bild().pixel(312, 200);
    EXPECT_GT(qRed(ring), 200);
    EXPECT_LT(qGreen(ring), 60);
    EXPECT_EQ(form.Bild().pixel(300, 180), vorher.pixel(300, 180));
    EXPECT_EQ(form.GewaehlteHSt(), 2);
    EXPECT_EQ(form.LabelHaltestelle->text(), AnsiZuQString("Rabenwald Marktplatz"));
    form.show();
    Bildschirmfoto(form, "Netzplan_Markiert");
    // A second call for the same stop gives back the original picture exactly.
    form.HaltestelleMarkieren(2);
    EXPECT_EQ(form.Bild(), vorher);
    // A stop without hot spot draws nothing.
    form.HaltestelleMarkieren(9);
    EXPECT_EQ(form.Bild(), vorher);
}

TEST_F(NetzplanFormTest, InfoGrafikZeigenEinFensterJeZeile) {
    ModalAntworter antworter(mrOk);
    // FKT 1 opens a window named InfoGrafikForm0.
    InfoGrafikZeigen(1);
    QPointer<TNetzplanForm> erstes = qobject_cast<TNetzplanForm*>(KomponenteSuchen("InfoGrafikForm0"));
    ASSERT_TRUE(erstes);
    EXPECT_TRUE(erstes->isVisible());
    // The position is moved so that a Left of 40 in the saved record can show later that the
    // record was taken when the window closed.
    erstes->move(40, 50);
    // The same FKT again reuses the window found by its name, so only one plan window exists.
    InfoGrafikZeigen(1);
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) anzahl += qobject_cast<TNetzplanForm*>(w) ? 1 : 0;
    EXPECT_EQ(anzahl, 1);
    // An unknown FKT opens no window and shows no message.
    InfoGrafikZeigen(99);  // unknown: nothing
    EXPECT_TRUE(antworter.Anfragen.empty());
    InfoGrafikZeigen(2);
    ASSERT_TRUE(KomponenteSuchen("InfoGrafikForm1"));
    // Closing frees the window and keeps its record; the records grow to the row.
    erstes->close();
    // close schedules the deletion, so the posted DeferredDelete events must be processed before
    // the QPointer becomes null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(erstes);
    ASSERT_GE(DesktopEinstellungen->InfoGrafikFormData.Count(), 2);
    EXPECT_EQ(DesktopEinstellungen->InfoGrafikFormData.Items(0)->Left, 40);
    // nr starts at 5 so the check can show that a failed choice sets it to 0.
    std::int32_t nr = 5;
    EXPECT_FALSE(InfoGrafikHaltestelleWahlen(99, nr));
    EXPECT_EQ(nr, 0);
    // A form on which InfoGrafikLaden was never called shows the invalid title and reports row -1.
    TNetzplanForm ungueltig;
    EXPECT_EQ(ungueltig.windowTitle(), AnsiZuQString("Ungültige Info-Grafik - Quorada"));
    EXPECT_EQ(ungueltig.Zeile(), -1);
}

// With separate task-bar windows on, every viewer is a window of its own without owner (its own task-bar
// button); otherwise a dialog of its owner. The setting counts when the window is created.
TEST_F(NetzplanFormTest, EigenesTaskleistenFensterNachEinstellung) {
    QWidget besitzer;
    for (const bool eigenes : {false, true}) {
        SCOPED_TRACE(eigenes ? "Fenster in Taskleiste" : "Fenster des Besitzers");
        // Set before the forms are built, since the setting counts only when a window is created.
        DesktopEinstellungen->FensterInTaskLeiste = eigenes;
        TNetzplanForm plan(&besitzer);
        TZugangsplanForm zugang(&besitzer);
        for (TNetzplanForm* f : {static_cast<TNetzplanForm*>(&plan), static_cast<TNetzplanForm*>(&zugang)}) {
            EXPECT_EQ(f->parentWidget(), eigenes ? nullptr : &besitzer);
            EXPECT_EQ(f->windowType(), eigenes ? Qt::Window : Qt::Dialog);
        }
        ModalAntworter antworter(mrOk);
        InfoGrafikZeigen(1);
        QPointer<TNetzplanForm> gezeigt = qobject_cast<TNetzplanForm*>(KomponenteSuchen("InfoGrafikForm0"));
        ASSERT_TRUE(gezeigt);
        EXPECT_EQ(gezeigt->windowType(), eigenes ? Qt::Window : Qt::Dialog);
        EXPECT_TRUE(gezeigt->isVisible());
        if (eigenes) Bildschirmfoto(gezeigt, "NetzplanFormEigenesFenster");
        // Deleted so that the next round's InfoGrafikZeigen creates a new window under the new
        // setting instead of reusing this one.
        delete gezeigt.data();
    }
    // Restores the default so later cases see windows owned by their owner again.
    DesktopEinstellungen->FensterInTaskLeiste = false;
}

TEST_F(NetzplanFormTest, HaltestelleWaehlenModal) {
    // Answers only the plan window and cancels any other dialog. While the window is modal its
    // window menu item is disabled, and the stop passed in (1) is already marked. The click at
    // (300, 200), at zoom 1, lands on stop 2 and closes the window with mrOk.
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* form = qobject_cast<TNetzplanForm*>(a.Dialog);
        if (!form) return static_cast<int>(mrCancel);
        EXPECT_FALSE(form->MenuItemFenster->isEnabled());
        EXPECT_EQ(form->GewaehlteHSt(), 1);  // the given stop is marked
        form->show();
        Maus(form->ImageNetzplan, QEvent::MouseButtonPress, QPoint(300, 200));
        Maus(form->ImageNetzplan, QEvent::MouseButtonRelease, QPoint(300, 200));
        return form->result();
    });
    std::int32_t nr = 1;
    EXPECT_TRUE(InfoGrafikHaltestelleWahlen(1, nr));
    EXPECT_EQ(nr, 2);
    // A cancelled choice returns false and sets nr to 0.
    ModalAntworter abbrechen(mrCancel);
    nr = 1;
    EXPECT_FALSE(InfoGrafikHaltestelleWahlen(1, nr));
    EXPECT_EQ(nr, 0);
}

// Name gives the case its name, Zeile is the GRAFINFO row index passed to InfoGrafikLaden, and
// Meldung is the expected start of the error message.
struct TFehlerFall {
    const char* Name;
    int Zeile;
    std::string Meldung;
};

class NetzplanFehlerTest : public NetzplanFormTest, public ::testing::WithParamInterface<TFehlerFall> {};

// Each broken row gives exactly one message of kind mdFehler and leaves no hot spots.
TEST_P(NetzplanFehlerTest, MeldungUndLeeresFenster) {
    ModalAntworter antworter(mrOk);
    TNetzplanForm form;
    form.InfoGrafikLaden(GetParam().Zeile);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    std::string text = antworter.Anfragen[0].Text;
    // The temporary folder, in display form, is replaced by "<ordner>/" so the expected text does
    // not depend on where the folder was created. Only the start of the message is compared.
    text = TextErsetzen(text, PfadFuerAnzeige(ordner.Text()), "<ordner>/");
    EXPECT_EQ(text.substr(0, GetParam().Meldung.size()), GetParam().Meldung);
    EXPECT_EQ(form.Koordinaten().Count(), 0);
}

// In the NameAusserhalb case the message shows the name with a forward slash, although
// GRAFINFO.TXT writes it with a backslash. For KaputteKoordinaten only the fixed start of the
// message is checked.
INSTANTIATE_TEST_SUITE_P(
    Faelle, NetzplanFehlerTest,
    ::testing::Values(TFehlerFall{"FehlendesBild", 2, "Grafikdatei <ordner>/DATA/fehlt.png nicht gefunden."},
                      TFehlerFall{"NameAusserhalb", 3, "Grafikdatei ../netz.png nicht gefunden."},
                      TFehlerFall{"KaputteKoordinaten", 4,
                                  "Fehler beim Laden der Haltestellenkoordinaten aus "}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NetzplanFormTest, KaputtesBildNenntDieDatei) {
    // Overwrites the picture with text. Row 1 uses netz.png and no coordinate file, so the picture
    // is the only thing that can fail.
    ordner.Schreiben("DATA/netz.png", "kein Bild");
    ModalAntworter antworter(mrOk);
    TNetzplanForm form;
    form.InfoGrafikLaden(1);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("netz.png"), std::string::npos) << antworter.Anfragen[0].Text;
    EXPECT_TRUE(form.Bild().isNull());
}

// A PDF file chosen in the print dialog serves that print only: the next print, whose dialog changes
// nothing, goes to the printer's earlier target and leaves the first file as it is.
TEST_F(NetzplanFormTest, DruckdateiAusDemDialogGiltNurFuerDiesenDruck) {
    // DruckerAufPdf sets the printer's earlier target, vorher.pdf. The dialog answer then
    // redirects only the first print to gewaehlt.pdf.
    QTemporaryDir pdfOrdner;
    const QString vorher = DruckerAufPdf(pdfOrdner, QStringLiteral("vorher.pdf"));
    const QString gewaehlt = pdfOrdner.filePath(QStringLiteral("gewaehlt.pdf"));
    TNetzplanForm form;
    form.InfoGrafikLaden(0);
    {
        ModalAntworter antworter([&](TModalAnfrage& a) { return DruckdialogInDatei(a, gewaehlt); });
        QTest::mouseClick(form.SpeedButtonDrucken, Qt::LeftButton);
    }
    // Replaces the first output with a marker, so any later write to gewaehlt.pdf would be
    // noticed.
    ASSERT_TRUE(PdfDurchMarkeErsetzen(gewaehlt, "Erster Druck"));
    EXPECT_FALSE(QFile::exists(vorher));
    EXPECT_EQ(EnhPrinter().Printer->outputFileName().toStdString(), vorher.toStdString());
    {
        ModalAntworter antworter(mrOk);
        QTest::mouseClick(form.SpeedButtonDrucken, Qt::LeftButton);
    }
    EXPECT_TRUE(DateiInhalt(gewaehlt) == QByteArray("Erster Druck")) << "the chosen file was overwritten";
    EXPECT_FALSE(DateiInhalt(vorher).isEmpty());
}

TEST_F(NetzplanFormTest, DruckenQuerformatZentriertOderDurchDenHandler) {
    // The PDF is read back with the external tools pdfinfo and pdftoppm. Each ASSERT stops the
    // case if its tool did not run.
    QTemporaryDir pdfOrdner;
    const QString pdf = DruckerAufPdf(pdfOrdner);
    ModalAntworter antworter(mrOk);
    TNetzplanForm form;
    form.InfoGrafikLaden(0);
    QTest::mouseClick(form.SpeedButtonDrucken, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_NE(info, "(pdfinfo läuft nicht)");
    const QString ausgabe = QString::fromStdString(info);
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Liniennetzplan - Quorada"))) << ausgabe.toStdString();
    // 842 x 595 points is A4 in landscape.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("842 x 595 pts")))
        << ausgabe.toStdString();
    // The picture centred: the page rendered shows the green line's colour in the middle band only.
    ASSERT_NE(Ausfuehren(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), pdf, pdfOrdner.filePath(QStringLiteral("s"))}),
              "(pdftoppm läuft nicht)");
    const QImage seite(pdfOrdner.filePath(QStringLiteral("s.png")));
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(seite.width(), seite.height());
    // The page is rendered at 20 dpi. The top middle and the left edge stay white, while the
    // centre shows the green line, which crosses the picture's centre at (200, 150); so the
    // picture sits in the middle of the page.
    EXPECT_EQ(seite.pixel(seite.width() / 2, 1), qRgb(255, 255, 255));
    EXPECT_NE(seite.pixel(seite.width() / 2, seite.height() / 2), qRgb(255, 255, 255));
    EXPECT_EQ(seite.pixel(2, seite.height() / 2), qRgb(255, 255, 255));

    // With a handler the handler prints.
    int gerufen = -1;
    // Once OnDrucken is set, the print button calls it with OnDruckenNummer and writes no PDF. The
    // file is removed beforehand so its absence proves that.
    form.OnDrucken = [&](int n) { gerufen = n; };
    form.OnDruckenNummer = 4;
    QFile::remove(pdf);
    QTest::mouseClick(form.SpeedButtonDrucken, Qt::LeftButton);
    EXPECT_EQ(gerufen, 4);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(NetzplanFormTest, KoordinatenModusSetztHotSpotUndGehtWeiter) {
    TNetzplanForm form;
    form.InfoGrafikLaden(0);
    form.show();
    // The label shows the name and coordinates of the hot spot being edited, starting with index
    // 0, which is stop 1 at (100;100).
    form.KoordinatenModusSetzen(true);
    EXPECT_TRUE(form.KoordinatenModus());
    EXPECT_EQ(form.LabelHaltestelle->text(), AnsiZuQString("Heidekrug(100;100)"));
    // In this mode a click at zoom 1 gives the current hot spot the picture point (50, 60), then
    // moves on to the next one and chooses no stop.
    Maus(form.ImageNetzplan, QEvent::MouseButtonPress, QPoint(50, 60));
    Maus(form.ImageNetzplan, QEvent::MouseButtonRelease, QPoint(50, 60));
    EXPECT_EQ(form.Koordinaten().Items(0)->X, 50);
    EXPECT_EQ(form.Koordinaten().Items(0)->Y, 60);
    EXPECT_EQ(form.KoorEditIndex(), 1);
    EXPECT_EQ(form.LabelHaltestelle->text(), AnsiZuQString("Rabenwald Marktplatz(300;200)"));
    EXPECT_EQ(form.GewaehlteHSt(), 0);
    // Saved through the file dialog and read back equal.
    const std::string datei = ordner.Text() + "neu.txt";
    // The save dialog's answer supplies the file name.
    ModalAntworter speichern([&](TModalAnfrage& a) {
        a.DateiName = datei;
        return static_cast<int>(mrOk);
    });
    form.SpeedButtonKoorSpeichernUnterClick();
    TNetzplanKoordinaten gelesen;
    gelesen.LoadFromFile(datei);
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_EQ(gelesen.Items(0)->X, 50);
    // Each row is written with right-aligned number fields and the stop name after %, and it loads
    // back into the same three hot spots.
    EXPECT_NE(ordner.Lesen("neu.txt").find("   1;  50;  60   % Heidekrug\r\n"), std::string::npos);
}

TEST_F(NetzplanFormTest, AnmeldungGibtDenBefehlFrei) {
    // Both services are cleared first, so it is NetzplanFensterAnmelden that sets them again.
    LinienausgabeDienste().InfoGrafikZeigen = nullptr;
    LinienausgabeDienste().InfoGrafikHaltestelleWahlen = nullptr;
    NetzplanFensterAnmelden();
    ASSERT_TRUE(LinienausgabeDienste().InfoGrafikZeigen);
    ASSERT_TRUE(LinienausgabeDienste().InfoGrafikHaltestelleWahlen);
    LinienausgabeDienste().InfoGrafikZeigen(2);
    EXPECT_TRUE(KomponenteSuchen("InfoGrafikForm1"));
    // The place chooser's network-plan button opens the plan modally; a click on a stop selects it.
    const THStWahlUmgebung altUmgebung = HStWahlUmgebung;
    HStWahlUmgebungAnbinden({});
    struct Zurueck {
        const THStWahlUmgebung& alt;
        ~Zurueck() { HStWahlUmgebung = alt; }
    } zurueck{altUmgebung};
    THaltestellenDialog dialog;
    dialog.Vorbereiten(0, "Ort", false);
    EXPECT_TRUE(dialog.ButtonUSAPlan->isEnabled());
    // The click at (300, 200) picks stop 2, and the chooser then makes number 2 its current entry.
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* form = qobject_cast<TNetzplanForm*>(a.Dialog);
        if (!form) return static_cast<int>(mrCancel);
        form->show();
        Bildschirmfoto(form, "Netzplan_HaltestelleWahlen");
        Maus(form->ImageNetzplan, QEvent::MouseButtonPress, QPoint(300, 200));
        Maus(form->ImageNetzplan, QEvent::MouseButtonRelease, QPoint(300, 200));
        return form->result();
    });
    QTest::mouseClick(dialog.ButtonUSAPlan, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const THStWahlEintrag* gewaehlt = dialog.Liste().AktEintrag();
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(gewaehlt->Nummer, 2);
    // Cleared again so that later cases do not reach the plan window through the shell services.
    LinienausgabeDienste().InfoGrafikZeigen = nullptr;
    LinienausgabeDienste().InfoGrafikHaltestelleWahlen = nullptr;
}

}  // namespace
