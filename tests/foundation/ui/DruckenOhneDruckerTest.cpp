// Printing on a machine without a printer ends nothing and reaches a page the user can keep: a print that
// starts without asking (the print tray's tool button, any job that starts directly) goes through the print
// dialog, whose PDF printer writes the file chosen there; cancelled, nothing is printed and nothing said,
// and the tray keeps its entries ticked. A file chosen in the print dialog serves that one job: the next
// print without the dialog asks again instead of writing into it. And the application object's last line
// of defence: an exception that escapes a command's slot is shown, and the program goes on.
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

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckDokument.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "foundation/ui/SeitenansichtForm.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/OhneDrucker.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"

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

// The text of a printed PDF file in Windows-1252.
std::string OhneDruckerPdfText(const QString& pdf) {
    return AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// The title the print dialog found on the printer, which it proposes as the PDF file's name.
std::string OhneDruckerTitel(const TModalAnfrage& a) {
    return a.Daten ? QStringZuAnsi(static_cast<QPrinter*>(a.Daten)->docName()) : std::string();
}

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
    QTemporaryDir ordner;
};

// The tray printed without its dialog: the print dialog comes all the same, proposing the job's title; the
// PDF file chosen there holds the page, the entries count as printed, and the file is not kept for the next
// job.
TEST_F(DruckenOhneDrucker, AblageOhneDialogDrucktUeberDenDruckdialogInEinePdfDatei) {
    const QString pdf = ordner.filePath(QStringLiteral("ablage.pdf"));
    std::string titel;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        titel = OhneDruckerTitel(a);
        return DruckdialogInDatei(a, pdf);
    });
    EXPECT_TRUE(tray->Drucken(false));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    EXPECT_EQ(titel, "Persönlicher Fahrplan");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_NE(OhneDruckerPdfText(pdf).find("Erste Fahrt"), std::string::npos) << OhneDruckerPdfText(pdf);
    EXPECT_FALSE(tray->Angehakt(0));
    EXPECT_FALSE(EnhPrinter().Printing());
    EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty());
}

// The tray's own print button, as a user presses it: the print dialog cancelled prints nothing and says
// nothing; the entry stays to be printed and the tray works on.
TEST_F(DruckenOhneDrucker, AblageKnopfDruckdialogAbgebrochenBeendetNichts) {
    ModalAntworter antworter(mrCancel);
    tray->show();
    QTest::mouseClick(tray->SpeedButtonDrucken, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    EXPECT_TRUE(tray->Angehakt(0)) << "the entry is still to be printed";
    EXPECT_TRUE(tray->isEnabled());
    EXPECT_FALSE(EnhPrinter().Printing());
    Bildschirmfoto(*tray, "DruckablageOhneDrucker");
}

// A print dialog confirmed without a file leaves nowhere to print to: the message says that no printer is
// set up and how to print into a PDF file; nothing else is asked.
TEST_F(DruckenOhneDrucker, DruckdialogOhneDateiSagtDassKeinDruckerEingerichtetIst) {
    ModalAntworter antworter(mrOk);
    EXPECT_FALSE(tray->Drucken(false));
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    EXPECT_EQ(antworter.Anfragen[1].Text, KeinDruckerMeldung);
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
    EXPECT_NE(antworter.Anfragen[1].Text.find("kein Drucker eingerichtet"), std::string::npos);
    EXPECT_NE(antworter.Anfragen[1].Text.find("PDF-Datei"), std::string::npos);
    EXPECT_TRUE(tray->Angehakt(0));
    EXPECT_FALSE(EnhPrinter().Printing());
}

// The print dialog chose a PDF file; the same tray printed again without the dialog asks again instead of
// writing into that file, and cancelled leaves it as it is.
TEST_F(DruckenOhneDrucker, DateiAusDemDialogWirdNichtUeberschrieben) {
    const QString pdf = ordner.filePath(QStringLiteral("fahrkarten.pdf"));
    {
        ModalAntworter antworter([&](TModalAnfrage& a) { return DruckdialogInDatei(a, pdf); });
        ASSERT_TRUE(tray->Drucken(true));
    }
    ASSERT_TRUE(QFileInfo::exists(pdf));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Fahrkartenuebersicht");
    }
    tray->SetAngehakt(0, true);
    ModalAntworter abbrechen(mrCancel);
    EXPECT_FALSE(tray->Drucken(false));
    ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
    EXPECT_EQ(abbrechen.Anfragen[0].Art, TModalArt::Drucken);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Fahrkartenuebersicht")) << "the chosen file was overwritten";
    EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty());
}

// A document of two pages.
class TOhneDruckerDokument : public TDruckDokument {
public:
    void Vorbereiten() override {
        Seitenzahl = 2;
        Titel = "Bedienungshäufigkeit";
    }
    void SeiteZeichnen(TEnhCanvas& c, int seite) override {
        c.SetFont("Arial", 0, 24);
        c.TextOut(200, 300, "Blatt " + std::to_string(seite));
    }
};

// The page view's tool button prints without asking; without a printer it shows the print dialog with the
// document's title, and the PDF file chosen there gets every page.
TEST_F(DruckenOhneDrucker, SeitenansichtKnopfDrucktUeberDenDruckdialog) {
    TOhneDruckerDokument dokument;
    TSeitenansichtForm ansicht(nullptr);
    ansicht.DokumentZeigen(dokument);
    ansicht.show();
    const QString pdf = ordner.filePath(QStringLiteral("seiten.pdf"));
    std::string titel;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        titel = OhneDruckerTitel(a);
        return DruckdialogInDatei(a, pdf);
    });
    QTest::mouseClick(ansicht.SpeedButtonPrint, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    EXPECT_EQ(titel, "Bedienungshäufigkeit");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf}), "Pages"), "2");
    EXPECT_NE(OhneDruckerPdfText(pdf).find("Blatt 2"), std::string::npos) << OhneDruckerPdfText(pdf);
    EXPECT_TRUE(EnhPrinter().Printer->outputFileName().isEmpty());
}

// ---- a job that starts directly on the program's printer ----

enum class TDialogAntwort { PdfDatei, Abbrechen, OhneDatei };

struct TDirektFall {
    const char* Name;
    TDialogAntwort Antwort;
    const char* Fehler;  // the message BeginDoc raises; nullptr: the job prints
    bool Abgebrochen;    // the raised error is EDruckAbgebrochen
};

void PrintTo(const TDirektFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class DirekterAuftragOhneDrucker : public ::testing::TestWithParam<TDirektFall> {
protected:
    void SetUp() override {
        if (!DruckerOhneDateiUndOhneDrucker())
            GTEST_SKIP() << "auf diesem Rechner ist ein Drucker installiert";
    }
    QTemporaryDir ordner;
};

// Every job passes BeginDoc: without a printer it shows the print dialog with the job's title; the file
// chosen there gets the pages and serves this job only; cancelled, or confirmed without a file, the job
// does not start and says why.
TEST_P(DirekterAuftragOhneDrucker, BeginntUeberDenDruckdialog) {
    const TDirektFall& fall = GetParam();
    const QString pdf = ordner.filePath(QStringLiteral("auftrag.pdf"));
    std::string titel;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        titel = OhneDruckerTitel(a);
        if (fall.Antwort == TDialogAntwort::Abbrechen) return static_cast<int>(mrCancel);
        if (fall.Antwort == TDialogAntwort::OhneDatei) return static_cast<int>(mrOk);
        return DruckdialogInDatei(a, pdf);
    });
    TEnhPrinter& drucker = EnhPrinter();
    drucker.SetTitle("Fahrzeitheft");
    std::string fehler;
    bool abgebrochen = false;
    try {
        drucker.BeginDoc();
        drucker.DruckCanvas().SetMapMode(MM_TEXT);
        drucker.DruckCanvas().SetFont("Arial", 0, 12);
        drucker.DruckCanvas().TextOut(300, 300, "Seite eins");
        drucker.EndDoc();
    } catch (const EDruckAbgebrochen& e) {
        abgebrochen = true;
        fehler = e.what();
    } catch (const EQdException& e) {
        fehler = e.what();
    }
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::Drucken);
    EXPECT_EQ(titel, "Fahrzeitheft");
    EXPECT_FALSE(drucker.Printing());
    EXPECT_TRUE(drucker.Printer->outputFileName().isEmpty()) << "the file serves this job only";
    EXPECT_EQ(abgebrochen, fall.Abgebrochen);
    if (fall.Fehler) {
        EXPECT_EQ(fehler, fall.Fehler);
        EXPECT_FALSE(QFile::exists(pdf));
    } else {
        EXPECT_EQ(fehler, "");
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_NE(OhneDruckerPdfText(pdf).find("Seite eins"), std::string::npos) << OhneDruckerPdfText(pdf);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, DirekterAuftragOhneDrucker,
    ::testing::Values(TDirektFall{"PdfDatei", TDialogAntwort::PdfDatei, nullptr, false},
                      TDirektFall{"Abgebrochen", TDialogAntwort::Abbrechen,
                                  "Der Druckauftrag wurde abgebrochen.", true},
                      TDirektFall{"OhneDatei", TDialogAntwort::OhneDatei, KeinDruckerMeldung, false}),
    [](const ::testing::TestParamInfo<TDirektFall>& i) { return std::string(i.param.Name); });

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
