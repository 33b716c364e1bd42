// Printing on a machine without a printer ends nothing: the print tray says in a message box that the
// job could not start and keeps its entries ticked. A file chosen in the print dialog serves that one
// job: the next print without the dialog does not write into it again. And the application object's last
// line of defence: an exception that escapes a command's slot is shown, and the program goes on.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/OhneDrucker.h"

namespace {

// One line of text.
class TZeile : public TDruckObjekt {
public:
    explicit TZeile(std::string text) : text_(std::move(text)) {}
    void Drucken(TPrintData& d, bool) override {
        d.CurCanvas->SetFont(d.Druckschrift(), 0, 10);
        d.CurCanvas->TextOut(d.X, d.Y, text_);
        d.NewLine();
    }

private:
    std::string text_;
};

const char* const NichtGestartet = "Der Druckauftrag konnte nicht gestartet werden.";

class DruckenOhneDrucker : public ::testing::Test {
protected:
    void SetUp() override {
        grund.SetDefaults();
        erweitert.SetDefaults();
        desktop.SetDefaults();
        tray = std::make_unique<TDruckboxForm>(nullptr,
                                               DruckablageEinstellungenBinden(grund, erweitert, desktop));
        tray->CheckBoxAutoShow->setChecked(false);
        tray->ObjektHinzufuegen("Fahrt", 0, std::make_unique<TZeile>("Erste Fahrt"), "Erste Fahrt");
        if (!DruckerOhneDateiUndOhneDrucker())
            GTEST_SKIP() << "auf diesem Rechner ist ein Drucker installiert";
    }
    void TearDown() override { tray.reset(); }

    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TDesktopEinstellungen desktop;
    std::unique_ptr<TDruckboxForm> tray;
};

TEST_F(DruckenOhneDrucker, AblageDruckenMeldetUndBeendetNichts) {
    ModalAntworter antworter(mrOk);
    bool ergebnis = true;
    EXPECT_NO_THROW(ergebnis = tray->Drucken(false));
    EXPECT_FALSE(ergebnis);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, NichtGestartet);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_TRUE(tray->Angehakt(0)) << "the entry is still to be printed";
    EXPECT_TRUE(tray->isEnabled());
    EXPECT_FALSE(EnhPrinter().Printing());
    // The tray's own print button, as a user presses it.
    tray->show();
    QTest::mouseClick(tray->SpeedButtonDrucken, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), DruckdialogBeiSymbolen ? 3u : 2u);
    EXPECT_EQ(antworter.Anfragen.back().Text, NichtGestartet);
    Bildschirmfoto(*tray, "DruckablageOhneDrucker");
}

// The print dialog chose a PDF file; the same tray printed again without the dialog leaves that file as
// it is and, with no printer, says so.
TEST_F(DruckenOhneDrucker, DateiAusDemDialogWirdNichtUeberschrieben) {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("fahrkarten.pdf"));
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) {
            // The user picks "print to file" in the dialog.
            auto* p = static_cast<QPrinter*>(a.Daten);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            p->setPageSize(QPageSize(QPageSize::A4));
        }
        return static_cast<int>(mrOk);
    });
    ASSERT_TRUE(tray->Drucken(true));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Fahrkartenuebersicht");
    }
    tray->SetAngehakt(0, true);
    EXPECT_FALSE(tray->Drucken(false));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Fahrkartenuebersicht")) << "the chosen file was overwritten";
    ASSERT_FALSE(antworter.Anfragen.empty());
    EXPECT_EQ(antworter.Anfragen.back().Text, NichtGestartet);
    EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty());
}

// An exception escaping a button's slot: a message box with its German text, and the window goes on
// working.
// An object whose handling of an event throws (as a command slot that meets a locked file), and counts the
// events it handles.
class WerfendesObjekt : public QObject {
public:
    static constexpr QEvent::Type Werfen = QEvent::User;
    static constexpr QEvent::Type Zaehlen = static_cast<QEvent::Type>(QEvent::User + 1);
    int Gezaehlt = 0;
    bool event(QEvent* e) override {
        if (e->type() == Werfen) throw EQdException("Die Datei ist gesperrt.");
        if (e->type() == Zaehlen) {
            ++Gezaehlt;
            return true;
        }
        return QObject::event(e);
    }
};

// An exception escaping the handling of an event, sent directly or posted to the event loop, is shown in an
// error box; the program goes on with the next event. (Sent events: a throw through the input handling of
// Qt's own widgets would leave Qt's event bookkeeping behind, which the leak check reports.)
TEST(QuoradaAnwendung, AusnahmeAusEinemSlotWirdGezeigtUndDasProgrammLaeuftWeiter) {
    ASSERT_NE(dynamic_cast<TQuoradaAnwendung*>(QCoreApplication::instance()), nullptr);
    WerfendesObjekt objekt;
    ModalAntworter antworter(mrOk);
    QEvent werfen(WerfendesObjekt::Werfen);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&objekt, &werfen));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Die Datei ist gesperrt.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // Posted: the event loop shows the second throw and delivers the event after it.
    QCoreApplication::postEvent(&objekt, new QEvent(WerfendesObjekt::Werfen));
    QCoreApplication::postEvent(&objekt, new QEvent(WerfendesObjekt::Zaehlen));
    EXPECT_NO_THROW(QCoreApplication::processEvents());
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(objekt.Gezaehlt, 1);
}

}  // namespace
