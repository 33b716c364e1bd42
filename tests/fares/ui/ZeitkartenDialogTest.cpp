// The dialog "Tarifauskunft für Zeitkarten" offscreen on a small fare table: its three pages filled from a
// journey's season-ticket and pupil-ticket data, the three clipboard copies, the two print-tray objects
// (the ticket list printed to PDF as "Fahrkartenauskunft"), a journey without any ticket (no empty rows in
// the grid, the copy or the print object), and "&Weitere..." opening the ticket overview.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <functional>

#include "fares/ui/FahrkartenlistenDialog.h"
#include "fares/ui/ZeitkartenDialog.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "planner/fahrt/TarifDaten.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/fares/TicketFahrpreise.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Runs pdftotext on the PDF with -layout and "-" as output, so the page text comes back as the
// command's output in ANSI form for plain substring searches.
std::string ZeitkartenPdfText(const QString& pdf) {
    return AusfuehrenAnsi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Fixture with a small fare table, a print tray writing to PDF and one journey's season-ticket and
// pupil-ticket data; Zeigen opens the dialog on these and records messages and the title of the
// ticket overview.
class ZeitkartenDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // The same period 13 that the fare table rows below are written for.
        GrundEinstellungen->TarifPeriode = 13;
        // Rows of key, price and text: the "Stand" row gives the price state shown in the overview
        // title, and the 9.00 surcharge under 198 is what turns 50.50 into 59.50 and 30.00 into
        // 39.00 below.
        tabelle.Zeilen(13, {{"Stand", 0, "Preisstand 1.1.2019"},
                            {"701", 15.0, "Wochenkarte 1 Zone"},
                            {"101", 50.5, "Monatskarte 1 Zone"},
                            {"198", 9.0, "SchnellBus-Zuschlag"},
                            {"210", 30.0, "Schülerkarte Kreis"}});
        tabelle.Laden();
        ::Fahrpreise->LoadFromFile(tabelle.ordner.Text() + TFahrpreise::DateiName, "RUR");
        pdf = DruckerAufPdf(druckOrdner);
        tray = TestDruckablage();
        // The journey: one zone, one zone combination holding only 605, and a surcharge required.
        zeit.TarifzonenAnzahl = 1;
        zeit.TarifzonenKombinationen.HinzufugenEindeutig(
            std::make_unique<TTarifzonenKombination>(std::initializer_list<std::int32_t>{605}));
        zeit.Zuschlagpflichtig = true;
        // Pupil-ticket kind 3 with two districts, which the third page shows joined by "oder"; the
        // test without tickets changes the kind to 2 and finds the district field disabled.
        schuler.SchulerkartenArt = 3;
        schuler.Kreise.Add(2);
        schuler.Kreise.Add(5);
        schuler.Zuschlagpflichtig = true;
    }
    void TearDown() override {
        tray.reset();
        GlobaleObjekteFreigeben();
    }
    // Answers the dialog by running the test body and then Cancel, and the ticket overview by
    // keeping its title; print requests get OK without being stored, so meldungen holds only
    // messages.
    void Zeigen(const std::function<void(TZeitkartenDialog&)>& im) {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (auto* d = qobject_cast<TZeitkartenDialog*>(a.Dialog)) {
                d->show();
                QApplication::processEvents();
                im(*d);
                return static_cast<int>(mrCancel);
            }
            if (auto* l = qobject_cast<TFahrkartenlistenDialog*>(a.Dialog)) {
                uebersicht = QStringZuAnsi(l->windowTitle());
                return static_cast<int>(mrCancel);
            }
            if (a.Art == TModalArt::Drucken) return static_cast<int>(mrOk);
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        });
        ZeitkartenDialogZeigen(nullptr, zeit, schuler);
    }
    static std::string Ablage() { return QStringZuAnsi(QGuiApplication::clipboard()->text()); }

    TicketFahrpreise tabelle;
    TZeitTarifDaten zeit;
    TSchulerTarifDaten schuler;
    QTemporaryDir druckOrdner;
    QString pdf;
    std::unique_ptr<TDruckboxForm> tray;
    std::vector<std::string> meldungen;
    std::string uebersicht;
};

}  // namespace

TEST_F(ZeitkartenDialogTest, SeitenKopienUndDruckablage) {
    Zeigen([&](TZeitkartenDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Tarifauskunft für Zeitkarten");
        EXPECT_EQ(d.PageControl->currentIndex(), 0);
        EXPECT_EQ(QStringZuAnsi(d.LabelGeltungsbereich1->text()),
                  "Für die angezeigte Verbindung benötigen Sie eine Zeitkarte, die den folgenden");
        EXPECT_EQ(QStringZuAnsi(d.MemoZeitkartenzonen->toPlainText()), "Tarifzone 605");
        // A fixed size, so the screenshots and the clipping checks see the same layout.
        d.resize(760, 420);
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "ZeitkartenDialog_Geltungsbereich")), 4);
        NichtsAbgeschnitten(&d, "Geltungsbereich");

        d.PageControl->setCurrentIndex(1);
        // Three rows, one per ticket: week, month and pupil ticket; the "Stand" row gives no row.
        ASSERT_EQ(d.StringGridFahrkarten->rowCount(), 3);
        EXPECT_EQ(QStringZuAnsi(d.StringGridFahrkarten->horizontalHeaderItem(0)->text()), " Fahrkarte");
        EXPECT_EQ(QStringZuAnsi(d.StringGridFahrkarten->horizontalHeaderItem(1)->text()), " EUR");
        EXPECT_EQ(d.StringGridFahrkarten->columnWidth(0), 514);
        EXPECT_EQ(QStringZuAnsi(d.StringGridFahrkarten->item(1, 0)->text()),
                  "Monatskarte 1 Zone (inkl. SchnellBus-Zuschlag)");
        // 50.50 plus the 9.00 surcharge, written with a decimal comma.
        EXPECT_EQ(QStringZuAnsi(d.StringGridFahrkarten->item(1, 1)->text()), "59,50");
        EXPECT_EQ(QStringZuAnsi(d.StringGridFahrkarten->item(2, 0)->text()),
                  "Schülerkarte Kreis (inkl. SchnellBus-Zuschlag)");
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "ZeitkartenDialog_Fahrkarten")), 4);
        NichtsAbgeschnitten(&d, "Fahrkarten");

        d.PageControl->setCurrentIndex(2);
        EXPECT_EQ(QStringZuAnsi(d.MemoTarifzonen->toPlainText()), " 605 (1 Ring: C)");
        EXPECT_TRUE(d.EditKreise->isEnabled());
        EXPECT_EQ(QStringZuAnsi(d.EditKreise->text()), "Landkreis Altwald oder Landkreis Eschental");
        EXPECT_GT(BildFarben(Bildschirmfoto(d, "ZeitkartenDialog_Tarifzonen")), 4);
        NichtsAbgeschnitten(&d, "Tarifzonen");

        // The clipboard is the clipboard, whatever the desktop; the legend names the association's city.
        EXPECT_EQ(QStringZuAnsi(d.ButtonGeltungsbereichKopieren->text()),
                  "Geltungsbereich in die Zwischenablage kopieren");
        EXPECT_EQ(QStringZuAnsi(d.ButtonFahrkartenKopieren->text()),
                  "Fahrkarten in die Zwischenablage kopieren");
        const auto* legendeAB = d.findChild<QLabel*>(QStringLiteral("LabelAB"));
        ASSERT_NE(legendeAB, nullptr);
        EXPECT_EQ(QStringZuAnsi(legendeAB->text()), "AB = Varnholm AB");
        QTest::mouseClick(d.ButtonGeltungsbereichKopieren, Qt::LeftButton);
        // The scope copy is compared with the dialog's own Auskunft text.
        EXPECT_EQ(Ablage(), d.Auskunft.GeltungsbereichText());
        QTest::mouseClick(d.ButtonFahrkartenKopieren, Qt::LeftButton);
        // Only the two surcharged tickets carry the note: the week ticket keeps its 15,00, and the
        // pupil ticket is 30.00 plus 9.00. Lines end in carriage return and line feed, and the
        // legend closes the text.
        EXPECT_EQ(Ablage(),
                  "Folgende Fahrkarten wären zum Beispiel für diese Verbindung geeignet:\r\n"
                  "\r\n"
                  "Wochenkarte 1 Zone: 15,00 EUR\r\n"
                  "Monatskarte 1 Zone (inkl. SchnellBus-Zuschlag): 59,50 EUR\r\n"
                  "Schülerkarte Kreis (inkl. SchnellBus-Zuschlag): 39,00 EUR\r\n"
                  "\r\n"
                  "Tz = Tarifzone\r\n"
                  "AB = Varnholm AB\r\n");
        QTest::mouseClick(d.ButtonTarifzonenKopieren, Qt::LeftButton);
        EXPECT_EQ(Ablage(),
                  "Die Verbindung führt durch folgende Tarifzonen:\r\n"
                  "\r\n"
                  "\r\n"
                  " 605 (1 Ring: C)\r\n"
                  "\r\n"
                  "Kreis für Schüler-Kreiskarte: Landkreis Altwald oder Landkreis Eschental\r\n");

        // Two tray objects, then the button for more tickets opens the ticket overview, whose
        // title the responder keeps.
        QTest::mouseClick(d.ButtonGeltungsbereichDruckablage, Qt::LeftButton);
        QTest::mouseClick(d.ButtonFahrkartenDruckablage, Qt::LeftButton);
        QTest::mouseClick(d.ButtonWeitere, Qt::LeftButton);
    });
    // The overview title joins the association name given to LoadFromFile with the text of the
    // "Stand" row.
    EXPECT_EQ(uebersicht, "Ticketübersicht RUR - Preisstand 1.1.2019");
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(tray->Objekte->Count(), 2);
    // The scope object is named by its zone count; the ticket list is listed as "Fahrkartenliste"
    // but prints under the heading "Fahrkartenauskunft", as the PDF check shows.
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(0)->text()), "Zeitkartenauskunft: 1 Tarifzone");
    EXPECT_EQ(QStringZuAnsi(tray->Liste->item(1)->text()), "Fahrkartenliste");
    // Prints the tray into the PDF set up in SetUp, whose text is then searched.
    ASSERT_TRUE(tray->Drucken(false));
    const std::string text = ZeitkartenPdfText(pdf);
    EXPECT_NE(text.find("Zeitkartenauskunft"), std::string::npos) << text;
    EXPECT_NE(text.find("Fahrkartenauskunft"), std::string::npos) << text;
    EXPECT_NE(text.find("Monatskarte 1 Zone (inkl. SchnellBus-Zuschlag)"), std::string::npos) << text;
    EXPECT_NE(text.find("59,50"), std::string::npos) << text;
    // The printed legend puts both entries on one line, unlike the two lines of the copy.
    EXPECT_NE(text.find("AB = Varnholm AB, Tz = Tarifzone"), std::string::npos) << text;
}

TEST_F(ZeitkartenDialogTest, OhneFahrkarteKeineLeerenZeilen) {
    ::Fahrpreise->Clear();
    // Kind 2 where SetUp set 3; with it the district field is disabled.
    schuler.SchulerkartenArt = 2;
    Zeigen([&](TZeitkartenDialog& d) {
        EXPECT_EQ(d.StringGridFahrkarten->rowCount(), 0);
        EXPECT_FALSE(d.EditKreise->isEnabled());
        QTest::mouseClick(d.ButtonFahrkartenKopieren, Qt::LeftButton);
        // Without tickets the copy has no price line, so neither ": " nor " EUR" appears in it.
        EXPECT_EQ(Ablage().find(": "), std::string::npos) << Ablage();
        EXPECT_EQ(Ablage().find(" EUR"), std::string::npos) << Ablage();
        QTest::mouseClick(d.ButtonFahrkartenDruckablage, Qt::LeftButton);
    });
    ASSERT_EQ(tray->Objekte->Count(), 1);
    // The tray object is the ticket print list, and both its ticket names and its prices are
    // empty, so it prints no empty rows.
    const auto* liste = dynamic_cast<const TZeitkartenDruckListe*>(tray->Objekte->Items(0));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->Fahrkarten.empty());
    EXPECT_TRUE(liste->Preise.empty());
}
