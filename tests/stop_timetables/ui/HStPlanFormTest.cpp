// The stop-timetable screen view offscreen on a timetable of the sample: zoom by buttons, menu and
// Ctrl+wheel with its limits, scrolling by keys, wheel and dragging, the paper colours, the QR text,
// printing twice to PDF, the caption and the settings kept on closing; and, end to end as the program
// runs, the timetable window's command that shows the stop timetable of its row once the stop timetables
// are registered. Screenshots of the views are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/AnwendungsCursor.h"
#include "foundation/ui/EnhPrinter.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/ui/HStPlanDialog.h"
#include "stop_timetables/ui/HStPlanFensterAnmelden.h"
#include "stop_timetables/ui/HStPlanForm.h"
#include "stop_timetables/zeichnen/HStPlanAnsicht.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/OhneDrucker.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable_window/ausgaben/HStPlanAnzeige.h"
#include "timetable_window/ui/FahrplanFensterAnmelden.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace fs = std::filesystem;

namespace {

std::string T(const QString& text) {
    return QStringZuAnsi(text);
}

// The open screen views of the application.
std::vector<THStPlanForm*> Ansichten() {
    std::vector<THStPlanForm*> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<THStPlanForm*>(w)) liste.push_back(f);
    return liste;
}

void Rad(QWidget* ziel, int delta, Qt::KeyboardModifiers tasten) {
    const QPointF innen(10, 10);
    QWheelEvent e(innen, ziel->mapToGlobal(innen), QPoint(), QPoint(0, delta), Qt::NoButton, tasten,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &e);
}

void Ziehen(QWidget* ziel, const QPoint& von, const QPoint& nach, Qt::CursorShape* waehrend = nullptr) {
    QTest::mousePress(ziel, Qt::LeftButton, {}, von);
    if (waehrend)
        *waehrend =
            QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(nach), QPointF(ziel->mapToGlobal(nach)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &bewegung);
    QTest::mouseRelease(ziel, Qt::LeftButton, {}, nach);
}

class HStPlanFormTest : public testing::Test {
protected:
    HStPlanFormTest() : beispiel(BeispielOrdner()) {
        schriften =
            ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    }
    ~HStPlanFormTest() override {
        for (THStPlanForm* f : Ansichten()) delete f;
    }

    // Line 510 towards H at its first row, Monday to Friday, with or without a QR code in its legend.
    std::unique_ptr<THaltestellenfahrplan> Fahrplan(bool qrCode) {
        THStPlanDaten daten;
        daten.QRCodeDrucken = qrCode;
        daten.QRCodeText = "https://fahrplan.example/hst/$HST";
        auto plan = std::make_unique<THaltestellenfahrplan>();
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        EXPECT_EQ(plan->Aufbauen(daten, "510H", *QuoradaKalender, 1, 1), 0);
        return plan;
    }

    THStPlanForm* Ansicht(bool qrCode = false) {
        auto* f = new THStPlanForm(nullptr);
        f->HStPlanSetzen(Fahrplan(qrCode));
        f->show();
        QApplication::processEvents();
        return f;
    }

    BeispielGlobaleObjekte beispiel;
    std::string schriften;
};

TEST_F(HStPlanFormTest, ZoomHaeltBeiSeinenGrenzenUndSchaltetDieBefehle) {
    EditorEinstellungen->HStPlanAnsichtZoomFactor = 1.5;
    THStPlanForm* f = Ansicht();
    EXPECT_DOUBLE_EQ(f->Zoom(), 1.5);
    EXPECT_TRUE(f->SpeedButtonPlus->isEnabled());

    // 1.5 x 1.4 stops at 2.0; "Vergrößern" is off in the menu and on the button.
    QTest::mouseClick(f->SpeedButtonPlus, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(f->Zoom(), 2.0);
    EXPECT_FALSE(f->SpeedButtonPlus->isEnabled());
    EXPECT_FALSE(f->PopupItemVergroessern->isEnabled());
    EXPECT_TRUE(f->SpeedButtonMinus->isEnabled());
    THStPlanAnsicht ansicht(f->logicalDpiY());
    ansicht.ZoomSetzen(2.0);
    EXPECT_EQ(f->Image->size(), QSize(ansicht.BildBreite(), ansicht.BildHoehe()));
    EXPECT_DOUBLE_EQ(EditorEinstellungen->HStPlanAnsichtZoomFactor, 2.0);

    // 0.12 / 1.4 stops at 0.1; "Verkleinern" goes off, "Vergrößern" comes back.
    f->ZoomSetzen(0.12);
    f->PopupItemVerkleinern->trigger();
    EXPECT_DOUBLE_EQ(f->Zoom(), 0.1);
    EXPECT_FALSE(f->SpeedButtonMinus->isEnabled());
    EXPECT_FALSE(f->PopupItemVerkleinern->isEnabled());
    EXPECT_TRUE(f->SpeedButtonPlus->isEnabled());
    EXPECT_TRUE(f->PopupItemVergroessern->isEnabled());
    ansicht.ZoomSetzen(0.1);
    EXPECT_EQ(f->Image->size(), QSize(ansicht.BildBreite(), ansicht.BildHoehe()));

    // Ctrl+wheel: by the square root of 1.4, away from the user larger, towards smaller.
    f->ZoomSetzen(1.0);
    Rad(f->Image, 120, Qt::ControlModifier);
    EXPECT_NEAR(f->Zoom(), std::sqrt(1.4), 1e-12);
    Rad(f->ScrollBox->viewport(), 120, Qt::ControlModifier);
    EXPECT_NEAR(f->Zoom(), 1.4, 1e-12);
    Rad(f->Image, -120, Qt::ControlModifier);
    Rad(f->Image, -120, Qt::ControlModifier);
    EXPECT_NEAR(f->Zoom(), 1.0, 1e-12);
    // Over the symbol panel the wheel does not zoom.
    Rad(f->PanelSymbole, 120, Qt::ControlModifier);
    EXPECT_NEAR(f->Zoom(), 1.0, 1e-12);

    // The zoom of the last view is the next view's.
    f->PopupItemVerkleinern->trigger();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NEAR(EditorEinstellungen->HStPlanAnsichtZoomFactor, 1.0 / 1.4, 1e-12);
    THStPlanForm* g = Ansicht();
    EXPECT_NEAR(g->Zoom(), 1.0 / 1.4, 1e-12);
}

TEST_F(HStPlanFormTest, TastenRadUndZiehenBewegenDieSeite) {
    EditorEinstellungen->HStPlanAnsichtZoomFactor = 2.0;
    THStPlanForm* f = Ansicht();
    f->resize(500, 400);
    QApplication::processEvents();
    QScrollBar* v = f->ScrollBox->verticalScrollBar();
    QScrollBar* h = f->ScrollBox->horizontalScrollBar();
    ASSERT_GT(v->maximum(), 1000);
    ASSERT_GT(h->maximum(), 500);
    const int hoehe = f->ScrollBox->viewport()->height();
    const int breite = f->ScrollBox->viewport()->width();
    f->ScrollBox->setFocus();

    struct Fall {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        int v;  // expected positions; -1: the maximum
        int h;
    };
    const int vs = v->singleStep();
    const int hs = h->singleStep();
    const Fall faelle[] = {
        {"Bild ab", Qt::Key_PageDown, Qt::NoModifier, hoehe, 0},
        {"Bild ab", Qt::Key_PageDown, Qt::NoModifier, 2 * hoehe, 0},
        {"Bild auf", Qt::Key_PageUp, Qt::NoModifier, hoehe, 0},
        {"Runter", Qt::Key_Down, Qt::NoModifier, hoehe + vs, 0},
        {"Hoch", Qt::Key_Up, Qt::NoModifier, hoehe, 0},
        {"Rechts", Qt::Key_Right, Qt::NoModifier, hoehe, hs},
        {"Links", Qt::Key_Left, Qt::NoModifier, hoehe, 0},
        {"Ende", Qt::Key_End, Qt::NoModifier, hoehe, -1},
        {"Pos1", Qt::Key_Home, Qt::NoModifier, hoehe, 0},
        {"Strg+Rechts", Qt::Key_Right, Qt::ControlModifier, hoehe, breite},
        {"Strg+Links", Qt::Key_Left, Qt::ControlModifier, hoehe, 0},
        {"Strg+Ende", Qt::Key_End, Qt::ControlModifier, -1, 0},
        {"Strg+Pos1", Qt::Key_Home, Qt::ControlModifier, 0, 0},
        // Other combinations are left alone.
        {"Umschalt+Bild ab", Qt::Key_PageDown, Qt::ShiftModifier, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTest::keyClick(f->ScrollBox, fall.taste, fall.mod);
        EXPECT_EQ(v->value(), fall.v < 0 ? v->maximum() : fall.v);
        EXPECT_EQ(h->value(), fall.h < 0 ? h->maximum() : fall.h);
    }

    // The wheel moves by twice the step, against its sign; with Shift sideways.
    Rad(f->Image, -120, Qt::NoModifier);
    EXPECT_EQ(v->value(), 2 * vs);
    Rad(f->Image, -120, Qt::ShiftModifier);
    EXPECT_EQ(h->value(), 2 * hs);
    Rad(f->Image, 120, Qt::NoModifier);
    Rad(f->Image, 120, Qt::ShiftModifier);
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(h->value(), 0);
    EXPECT_DOUBLE_EQ(f->Zoom(), 2.0);

    // Dragging: the page follows the mouse, the holding cursor shows while the button is down.
    v->setValue(300);
    h->setValue(200);
    Qt::CursorShape waehrend = Qt::BlankCursor;
    Ziehen(f->Image, QPoint(400, 500), QPoint(350, 420), &waehrend);
    EXPECT_EQ(v->value(), 380);
    EXPECT_EQ(h->value(), 250);
    EXPECT_EQ(waehrend, AnwendungsCursor(1000).shape());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HStPlanFormTest, PapierfarbeWeissGelbOderKeineAngehakt) {
    struct Fall {
        TFarbe gespeichert;
        bool weiss;
        bool gelb;
    };
    for (const Fall fall :
         {Fall{0xFFFFFF, true, false}, Fall{61695, false, true}, Fall{0x00CCDDEE, false, false}}) {
        SCOPED_TRACE(fall.gespeichert);
        DesktopEinstellungen->HStPlanFormPapierfarbe = fall.gespeichert;
        THStPlanForm* f = Ansicht();
        EXPECT_EQ(f->PopupItemPapierfarbeWeiss->isChecked(), fall.weiss);
        EXPECT_EQ(f->SpeedButtonPapierfarbeWeiss->isChecked(), fall.weiss);
        EXPECT_EQ(f->PopupItemPapierfarbeGelb->isChecked(), fall.gelb);
        EXPECT_EQ(f->SpeedButtonPapierfarbeGelb->isChecked(), fall.gelb);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DesktopEinstellungen->HStPlanFormPapierfarbe, fall.gespeichert);
    }

    // Yellow from the button: ticked, the margin of the page yellow; white from the menu back.
    DesktopEinstellungen->HStPlanFormPapierfarbe = 0xFFFFFF;
    EditorEinstellungen->HStPlanAnsichtZoomFactor = 0.5;
    THStPlanForm* f = Ansicht();
    QTest::mouseClick(f->SpeedButtonPapierfarbeGelb, Qt::LeftButton);
    EXPECT_TRUE(f->SpeedButtonPapierfarbeGelb->isChecked());
    EXPECT_TRUE(f->PopupItemPapierfarbeGelb->isChecked());
    EXPECT_FALSE(f->SpeedButtonPapierfarbeWeiss->isChecked());
    const QImage gelb = f->Image->pixmap().toImage();
    EXPECT_EQ(QColor(gelb.pixel(gelb.width() - 1, gelb.height() - 1)), QColor(255, 240, 0));
    EXPECT_EQ(f->ScrollBox->viewport()->palette().color(QPalette::Window), QColor(255, 240, 0));
    Bildschirmfoto(f, "HStPlanForm_gelb");
    f->PopupItemPapierfarbeWeiss->trigger();
    EXPECT_TRUE(f->SpeedButtonPapierfarbeWeiss->isChecked());
    EXPECT_FALSE(f->PopupItemPapierfarbeGelb->isChecked());
    Bildschirmfoto(f, "HStPlanForm_weiss");
    const QImage weiss = f->Image->pixmap().toImage();
    EXPECT_EQ(QColor(weiss.pixel(weiss.width() - 1, weiss.height() - 1)), QColor(Qt::white));
    QTest::mouseClick(f->SpeedButtonPapierfarbeGelb, Qt::LeftButton);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DesktopEinstellungen->HStPlanFormPapierfarbe, 61695);
}

TEST_F(HStPlanFormTest, TitelQRCodeTextUndBildschirmfoto) {
    EditorEinstellungen->HStPlanAnsichtZoomFactor = 1.0;
    THStPlanForm* f = Ansicht(true);
    const THaltestellenfahrplan& plan = *f->HStPlan();
    const std::string hst = Haltestellen->GetKurzname(plan.VMittel, plan.HStNummer);
    EXPECT_EQ(T(f->windowTitle()), "Haltestellenfahrplan " + hst + ", Linie 510 (510H) - Quorada");
    // The QR code of the legend: its text in an information box.
    ASSERT_TRUE(f->SpeedButtonQRCodeTextZeigen->isEnabled());
    ASSERT_TRUE(f->PopupItemQRCodeTextZeigen->isEnabled());
    std::vector<TModalAnfrage> fragen;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            fragen.push_back(a);
            return static_cast<int>(mrOk);
        });
        QTest::mouseClick(f->SpeedButtonQRCodeTextZeigen, Qt::LeftButton);
    }
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].MeldungsArt, mdInformation);
    EXPECT_EQ(fragen[0].Text,
              "In den QR-Code wurde folgender Text kodiert:\r\r#BBBhttps://fahrplan.example/hst/" +
                  std::to_string(plan.HStNummer) + "#bbb");
    f->resize(900, 700);
    const QImage bild = Bildschirmfoto(f, "HStPlanForm_510H");
    EXPECT_GT(BildFarben(bild), 10);
    f->PopupMenuHStPlan->popup(f->mapToGlobal(QPoint(200, 200)));
    QApplication::processEvents();
    Bildschirmfoto(f->PopupMenuHStPlan, "HStPlanForm_Kontextmenue");
    f->PopupMenuHStPlan->hide();

    // Without a QR code the command is off.
    THStPlanForm* ohne = Ansicht(false);
    EXPECT_FALSE(ohne->SpeedButtonQRCodeTextZeigen->isEnabled());
    EXPECT_FALSE(ohne->PopupItemQRCodeTextZeigen->isEnabled());
}

TEST_F(HStPlanFormTest, DruckenBehaeltDenFahrplanUndDrucktErneut) {
    QTemporaryDir ordner;
    EditorEinstellungen->HStPlanAnsichtZoomFactor = 0.5;
    THStPlanForm* f = Ansicht();
    const THaltestellenfahrplan* plan = f->HStPlan();
    const std::string titel = "HStPlan_510H_" + std::to_string(plan->HStNummer);
    EXPECT_EQ(T(f->SpeedButtonDrucken->toolTip()), "Drucken" + EnhPrinter().Description());

    // From the menu the print dialog comes first: cancelled, nothing is printed.
    const QString erst = DruckerAufPdf(ordner, QStringLiteral("abgebrochen.pdf"));
    int druckDialoge = 0;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art == TModalArt::Drucken) ++druckDialoge;
            return static_cast<int>(mrCancel);
        });
        f->PopupItemDrucken->trigger();
    }
    EXPECT_EQ(druckDialoge, 1);
    EXPECT_FALSE(QFile::exists(erst));

    // Confirmed from the menu, then once more from the button without a dialog: both print one page.
    for (const char* name : {"menue.pdf", "knopf.pdf"}) {
        SCOPED_TRACE(name);
        const QString pdf = DruckerAufPdf(ordner, QString::fromLatin1(name));
        druckDialoge = 0;
        {
            ModalAntworter antworter([&](TModalAnfrage& a) {
                if (a.Art == TModalArt::Drucken) ++druckDialoge;
                return static_cast<int>(mrOk);
            });
            if (std::string(name) == "menue.pdf")
                f->PopupItemDrucken->trigger();
            else
                QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton);
        }
        EXPECT_EQ(druckDialoge, std::string(name) == "menue.pdf" ? 1 : 0);
        ASSERT_TRUE(QFile::exists(pdf));
        const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_EQ(PdfFeld(info, "Title"), titel) << info;
        EXPECT_EQ(PdfFeld(info, "Pages"), "1") << info;
        const std::string text = Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_NE(text.find("510"), std::string::npos);
        // The window keeps its timetable and is usable again.
        EXPECT_EQ(f->HStPlan(), plan);
        EXPECT_TRUE(f->isEnabled());
    }
    // With the substitute symbol font the menu prints at once as well.
    {
        const bool alt = SymbolschriftErsatzname;
        SymbolschriftErsatzname = true;
        const QString pdf = DruckerAufPdf(ordner, QStringLiteral("ersatzschrift.pdf"));
        ModalAntworter antworter([&](TModalAnfrage& a) {
            ADD_FAILURE() << "unerwartete Anfrage " << static_cast<int>(a.Art);
            return static_cast<int>(mrCancel);
        });
        f->PopupItemDrucken->trigger();
        SymbolschriftErsatzname = alt;
        EXPECT_EQ(PdfFeld(Ausfuehren(QStringLiteral("pdfinfo"), {pdf}), "Title"), titel);
        EXPECT_EQ(f->HStPlan(), plan);
    }
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                QStringLiteral("-singlefile"), ordner.filePath(QStringLiteral("knopf.pdf")),
                QString::fromStdString((BildOrdner() / "HStPlanForm_Druck").string())});
}

// The timetable printed through the print dialog into a PDF file, as a user prints it: the mode symbol
// before the line in the head, the footnote boxes of the route and of the legend are drawn in the
// program's symbol fonts, which the file embeds, as on the screen.
TEST_F(HStPlanFormTest, DruckDurchDenDialogZeigtSymbole) {
    ASSERT_EQ(schriften, "");
    ASSERT_TRUE(SymbolSchriftenBereit());
    THStPlanForm* f = Ansicht();
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("hstplan.pdf"));
    ASSERT_TRUE(DurchDenDruckdialogInDatei([&] { f->PopupItemDrucken->trigger(); }, pdf));
    const std::set<std::string> eingebettet = PdfEingebetteteSchriften(pdf);
    EXPECT_TRUE(eingebettet.contains("OPNVSymbole")) << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(eingebettet.contains("OPNVSymbole2")) << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
    const std::string text =
        AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The bus symbol (the symbol font gives it back as "B") before the line number.
    EXPECT_TRUE(std::regex_search(text, std::regex("^B +510\\s"))) << text.substr(0, 300);
    // The box of the footnote "Halt nur nach Anmeldung" after Heidekrug and before its legend text.
    EXPECT_TRUE(std::regex_search(text, std::regex("Heidekrug [^ \\n]"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("· [^ \\n·]+ Halt nur nach Anmeldung"))) << text;
    EXPECT_FALSE(PdfSeiteAlsBild(pdf, "HStPlanForm_Druckdialog", 70).isNull());
}

// Without any printer the preview's print button (its tool tip says "kein Drucker installiert") shows the
// print dialog with the stop timetable's title: cancelled, nothing is printed and nothing said, the window
// stays and works; answered with a PDF file, the page is printed into it.
TEST_F(HStPlanFormTest, DruckenOhneDruckerUeberDenDruckdialog) {
    THStPlanForm* f = Ansicht();
    if (!DruckerOhneDateiUndOhneDrucker()) GTEST_SKIP() << "auf diesem Rechner ist ein Drucker installiert";
    EXPECT_NE(T(f->SpeedButtonDrucken->toolTip()).find("kein Drucker installiert"), std::string::npos);
    {
        ModalAntworter antworter(mrCancel);
        EXPECT_NO_THROW(QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    }
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(EnhPrinter().Printing());
    EXPECT_NE(f->HStPlan(), nullptr);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("hstplan_knopf.pdf"));
    ASSERT_TRUE(
        DurchDenDruckdialogInDatei([&] { QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton); }, pdf));
    const std::string text =
        AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_NE(text.find("Heidekrug"), std::string::npos) << text.substr(0, 300);
}

// ---- the sample, end to end ----

TEST(HStPlanFormBeispiel, FahrplanfensterZeigtDenHaltestellenfahrplanSeinerZeile) {
    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    const fs::path ordner = fs::path(programm.path().toStdString());
    BeispielKopieren(ordner);
    const WartenAufgezeichnet warten;
    const THStPlanAnzeigen altSlot = HStPlanAnzeigeSlot();
    HStPlanAnzeigeSlot() = {};
    FahrplanFensterAnmelden();
    std::vector<std::string> meldungen;
    bool linieDrucken = false;
    int druckdialoge = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* dialog = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            dialog->EditLinie->clear();
            QTest::keyClicks(dialog->EditLinie, QStringLiteral("510"));
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        // The stop-timetable settings dialog: shown as it stands, or for printing with all stops of the
        // line chosen.
        if (auto* dialog = qobject_cast<THStPlanDialog*>(a.Dialog)) {
            dialog->show();
            QApplication::processEvents();
            if (linieDrucken) {
                Anklicken(dialog->RadioButtonMassendruck);
                dialog->PageControl1->setCurrentWidget(dialog->TabSheetMassendruck);
                Anklicken(dialog->RadioButtonAlleHStLFP);
            }
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            return dialog->result();
        }
        if (a.Art == TModalArt::Drucken) ++druckdialoge;
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);
    });
    std::string erwarteterTitel;
    std::string titel;
    Qt::CursorShape ziehCursor = Qt::ArrowCursor;
    int farben = 0;
    const auto imFenster = [&](TMainForm& hauptfenster) {
        hauptfenster.ActionFahrplane->trigger();
        ASSERT_EQ(FahrplanfensterAnzahl(), 1);
        TFahrplanForm* f = FahrplanfensterListe().front();
        f->resize(980, 560);
        f->Aktion("MenuItemOffnen")->trigger();
        ASSERT_EQ(f->Modell().Plan().Linie, "510H");
        f->AktuelleHStSetzen(1);
        f->MenuZustandeSetzen(0);
        // Disabled until the stop timetables register, enabled afterwards.
        EXPECT_FALSE(f->Aktion("MenuItemHStPlanZeigen")->isEnabled());
        HStPlanFensterAnmelden();
        f->MenuZustandeSetzen(0);
        ASSERT_TRUE(f->Aktion("MenuItemHStPlanZeigen")->isEnabled());
        EXPECT_EQ(T(f->Aktion("MenuItemHStPlanZeigen")->text()), "&Haltestellenfahrplan...");
        f->Aktion("MenuItemHStPlanZeigen")->trigger();
        QApplication::processEvents();
        const std::vector<THStPlanForm*> ansichten = Ansichten();
        ASSERT_EQ(ansichten.size(), 1u);
        THStPlanForm* ansicht = ansichten.front();
        ASSERT_NE(ansicht->HStPlan(), nullptr);
        EXPECT_EQ(ansicht->HStPlan()->LinieMitRichtung, "510H");
        EXPECT_EQ(ansicht->HStPlan()->HStNummer, f->Modell().Plan().ZugeordneteHStNummer[1]);
        erwarteterTitel =
            "Haltestellenfahrplan " +
            Haltestellen->GetKurzname(ansicht->HStPlan()->VMittel, ansicht->HStPlan()->HStNummer) +
            ", Linie 510 (510H) - Quorada";
        titel = T(ansicht->windowTitle());
        EXPECT_TRUE(ansicht->isVisible());
        // The command is enabled again for the next row.
        EXPECT_TRUE(f->Aktion("MenuItemHStPlanZeigen")->isEnabled());
        ansicht->ZoomSetzen(2.0);
        ansicht->resize(700, 500);
        QApplication::processEvents();
        Ziehen(ansicht->Image, QPoint(300, 300), QPoint(280, 260), &ziehCursor);
        ansicht->ZoomSetzen(0.8);
        ansicht->resize(760, 820);
        farben = BildFarben(Bildschirmfoto(ansicht, "HStPlanForm_Beispiel_510H"));
        ansicht->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Ansichten().empty());
        // "Haltestellenfahrplan drucken..." with all stops of the line: one job, a page per stop.
        ASSERT_TRUE(f->Aktion("MenuItemHStPlanDrucken")->isEnabled());
        linieDrucken = true;
        f->Aktion("MenuItemHStPlanDrucken")->trigger();
        QApplication::processEvents();
        ModalAntworter nein(mrNo);
        for (TFahrplanForm* g : FahrplanfensterListe()) g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QTemporaryDir druckordner;
    const QString pdf = DruckerAufPdf(druckordner);
    QuoradaImTestAusfuehren(ordner, imFenster);
    HStPlanAnzeigeSlot() = altSlot;
    EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0]);
    EXPECT_EQ(titel, erwarteterTitel);
    EXPECT_EQ(ziehCursor, Qt::BitmapCursor);
    EXPECT_GT(farben, 10);
    EXPECT_EQ(druckdialoge, 1);
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "HStPlaene_510H") << info;
    EXPECT_GT(std::stoi("0" + PdfFeld(info, "Pages")), 1) << info;
}

}  // namespace
