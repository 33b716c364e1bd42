// The book-form timetable of tram line T2H on the sample through the timetable window: into the print tray
// and from there into a PDF file, and the timetable-book page printed at once after the window's one print
// dialog. The pages are kept as pictures.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "line_outputs/ui/LinienausgabenAnmelden.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

// Fixture that opens the timetable window on T2H, Monday to Friday, with the line outputs
// registered, and closes it after each test.
class BuchfahrplanBeispiel : public ::testing::Test {
protected:
    void SetUp() override {
        EditorEinstellungen->BuchplanNurLinie.clear();
        EditorEinstellungen->BuchplanTakteVerwenden = true;
        DesktopEinstellungen->EditorLinie = "T2H";
        DesktopEinstellungen->EditorVTag = 1;
        // The services are global. Clearing them first means the window sees only what
        // LinienausgabenAnmelden puts in, and TearDown clears them again for later tests.
        FahrplanAusgabeDienste() = {};
        LinienausgabenAnmelden();
        f = FahrplanfensterNeu(nullptr);
        ASSERT_NE(f, nullptr);
        // Row 1 is selected, then MenuZustandeSetzen(0) works out which commands are enabled now
        // that the services are registered.
        f->AktuelleHStSetzen(1);
        f->MenuZustandeSetzen(0);
    }
    void TearDown() override {
        // f stays null when SetUp stopped at its ASSERT, and then there is no window to close.
        if (f) {
            // Any question raised while closing is answered mrNo.
            ModalAntworter nein(mrNo);
            f->close();
        }
        // Delivers the pending deferred deletions, so the window is destroyed before the services
        // it used are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FahrplanAusgabeDienste() = {};
    }
    static void SeitenAlsBild(const QString& pdf, const std::string& name) {
        // Each page becomes a PNG at 50 dpi under the file name that BildDatei gives for name.
        Ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                pdf, BildDatei(name)});
    }

    // Members are built before SetUp runs, so the sample objects exist when the window opens.
    // ordner keeps the PDF files until the fixture is destroyed.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TFahrplanForm* f = nullptr;
    QTemporaryDir ordner;
};

TEST_F(BuchfahrplanBeispiel, T2HUeberDieDruckablageInsPdf) {
    auto tray = TestDruckablage();
    {
        ModalAntworter antworter(mrOk);
        // The command adds one timetable to the tray, and mrOk answers whatever it shows.
        f->Aktion("MenuItemBuchfahrplanNachDruckBox")->trigger();
    }
    ASSERT_EQ(tray->Objekte->Count(), 1);
    // The printer is pointed at the PDF only now, between filling the tray and printing it.
    const QString pdf = DruckerAufPdf(ordner, QStringLiteral("t2h.pdf"));
    {
        ModalAntworter antworter(mrOk);
        tray->Drucken(false, "Linienfahrplan");
    }
    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "Linienfahrplan") << info;
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // T2 runs every ten minutes through the day: interval columns.
    for (const char* teil : {"Haltestellen", "Montag bis Freitag", "alle", "Min", "Rabenwald Nordring",
                             "Rabenwald Stadion", "530"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    SeitenAlsBild(pdf, "Buchfahrplan_T2H");
}

TEST_F(BuchfahrplanBeispiel, FahrplanbuchseiteNachEinemDruckdialog) {
    auto tray = TestDruckablage();
    const QString pdf = DruckerAufPdf(ordner, QStringLiteral("seite.pdf"));
    int druckdialoge = 0;
    {
        // Counts the modal requests of kind Drucken, since the bool adds 0 or 1, and answers every
        // request mrOk.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            druckdialoge += a.Art == TModalArt::Drucken;
            return static_cast<int>(mrOk);
        });
        f->Aktion("MenuItemFTDDrucken")->trigger();
        // Checked inside the block because Anfragen belongs to the answerer, which ends with it.
        // No request may be an error message.
        for (const auto& a : antworter.Anfragen) EXPECT_NE(a.MeldungsArt, mdFehler) << a.Text;
    }
    // Exactly one print dialog for the whole command.
    EXPECT_EQ(druckdialoge, 1);
    // Printed at once, nothing left in the tray.
    EXPECT_EQ(tray->Objekte->Count(), 0);
    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "Fahrplanbuchseite") << info;
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* teil : {"Haltestellen", "Montag bis Freitag", "Rabenwald Nordring"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    SeitenAlsBild(pdf, "Fahrplanbuchseite_T2H");
}

}  // namespace
