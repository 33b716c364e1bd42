// The printer wrapper: a job printed to a PDF file, page sizes and the printer description.
#include <gtest/gtest.h>

#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <filesystem>
#include <fstream>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/ui/EnhPrinter.h"
#include "tests/common/TempOrdner.h"

namespace {

// Members are built in declaration order, so tmp exists before the body uses it, and drucker
// exists before huelle takes its address; the output settings are made only after the wrapper is
// constructed.
struct PdfDrucker : ::testing::Test {
    PdfDrucker() : drucker(QPrinter::HighResolution), huelle(&drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        datei = tmp.Pfad() / "druck.pdf";
        drucker.setOutputFileName(QString::fromStdString(datei.string()));
        drucker.setPageSize(QPageSize(QPageSize::A4));
    }
    TempOrdner tmp;
    std::filesystem::path datei;
    QPrinter drucker;
    TEnhPrinter huelle;
};

}  // namespace

TEST_F(PdfDrucker, DruckauftragMitZweiSeiten) {
    huelle.SetTitle("Persönlicher Fahrplan");
    EXPECT_EQ(huelle.Title(), "Persönlicher Fahrplan");
    EXPECT_FALSE(huelle.Printing());
    huelle.BeginDoc();
    EXPECT_TRUE(huelle.Printing());
    EXPECT_EQ(huelle.PageNumber(), 1);
    TEnhCanvas& c = *huelle.Canvas;
    c.SetMetricMapping(100, 1.0);
    // With 100 units per centimetre set just above, 2.5 cm maps to 2.5 × 100 = 250 units.
    EXPECT_EQ(c.CmToUnitsX(2.5), 250);
    c.SetFont("Arial", 0, 12);
    c.EnhTextOut(c.CmToUnitsX(2), c.CmToUnitsY(2), "#BBBSeite#bbb 1");
    c.GridPen().SetWidth(c.CmToUnitsX(0.05));
    c.GridRectangle(100, 100, 1000, 500);
    // NewPage moves to page 2 on the same canvas object c, which the checks below rely on.
    huelle.NewPage();
    EXPECT_EQ(huelle.PageNumber(), 2);
    // The canvas keeps its mapping across the page.
    EXPECT_TRUE(c.MetricMapping);
    EXPECT_EQ(c.UnitsPerCmX(), 100);
    c.EnhTextOut(200, 200, "Seite 2");
    huelle.EndDoc();
    EXPECT_FALSE(huelle.Printing());
    ASSERT_TRUE(std::filesystem::exists(datei));
    // Any PDF file begins with the five bytes "%PDF-", so reading them is enough to tell that the
    // PDF printer wrote the file.
    std::ifstream in(datei, std::ios::binary);
    std::string kopf(5, '\0');
    in.read(kopf.data(), 5);
    EXPECT_EQ(kopf, "%PDF-");
}

TEST_F(PdfDrucker, SeitengroesseUndAusrichtung) {
    // Orientation 0 gives a portrait page, taller than it is wide; the checks after
    // SetOrientation(1) expect the reverse.
    huelle.SetOrientation(0);
    EXPECT_EQ(huelle.Orientation(), 0);
    const int breite = huelle.PageWidth(), hoehe = huelle.PageHeight();
    EXPECT_GT(hoehe, breite);
    // Width in centimetres is device pixels divided by the logical resolution times 2.54; for
    // example, 4960 pixels at 600 dpi give 4960 / 600 × 2.54 ≈ 21.0 cm, A4's full width.
    EXPECT_NEAR(huelle.PageWidthCm(), breite / static_cast<double>(drucker.logicalDpiX()) * 2.54, 1e-9);
    EXPECT_GT(huelle.PageWidthCm(), 15.0);
    EXPECT_LE(huelle.PageWidthCm(), 21.0);
    huelle.SetOrientation(1);
    EXPECT_EQ(huelle.Orientation(), 1);
    EXPECT_GT(huelle.PageWidth(), huelle.PageHeight());
    // The copy count is passed through to the wrapped QPrinter.
    huelle.SetCopies(3);
    EXPECT_EQ(drucker.copyCount(), 3);
}

TEST(EnhPrinter, BeschreibungDesDruckers) {
    const std::vector<std::string> zwei = {"Laser", "Tinte"};
    // With no printers the index is ignored; with two, -1 means the default printer, 1 picks the
    // second name, and 2 is past the end.
    EXPECT_EQ(DruckerBeschreibung({}, -1), " (kein Drucker installiert)");
    EXPECT_EQ(DruckerBeschreibung({}, 0), " (kein Drucker installiert)");
    EXPECT_EQ(DruckerBeschreibung(zwei, -1), " (auf Standarddrucker)");
    EXPECT_EQ(DruckerBeschreibung(zwei, 1), " (auf Tinte)");
    EXPECT_EQ(DruckerBeschreibung(zwei, 2), " (auf unbekanntem Drucker)");
    // The wrapper describes the printers this machine has.
    QPrinter drucker;
    TEnhPrinter huelle(&drucker);
    // A fresh wrapper starts at index -1, so its description is the default-printer text, or the
    // no-printer text on a machine without printers.
    EXPECT_EQ(huelle.PrinterIndex(), -1);
    EXPECT_EQ(huelle.Description(), DruckerBeschreibung(huelle.Printers(), -1));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(huelle.Description(), " (kein Drucker installiert)");
    }
}

// The program's printer is made before the timetable system is loaded: its canvas takes the printouts'
// table whenever it is set, also when the printer is made anew, and holds no table once it is freed.
TEST(EnhPrinter, GlobalerDruckerFolgtDerDrucksymboltabelle) {
    auto tabelle = std::make_unique<TSpecialCharacters>();
    EXPECT_EQ(EnhPrinter().Canvas->SpecialCharacters, nullptr);
    DrucksymboltabelleSetzen(tabelle.get());
    EXPECT_EQ(EnhPrinter().Canvas->SpecialCharacters, tabelle.get());
    EnhPrinterFreigeben();
    EXPECT_EQ(EnhPrinter().Canvas->SpecialCharacters, tabelle.get());
    // Destroying the table clears the canvas's pointer, so the canvas follows the table's
    // lifetime.
    tabelle.reset();
    EXPECT_EQ(EnhPrinter().Canvas->SpecialCharacters, nullptr);
    // Freed again so the next test gets a printer made anew.
    EnhPrinterFreigeben();
}

TEST(EnhPrinter, GlobalerDruckerTraegtSymboltabelle) {
    TSpecialCharacters tabelle;
    // Set on the canvas directly rather than through DrucksymboltabelleSetzen, so a printer made
    // anew after freeing starts without it.
    EnhPrinter().Canvas->SpecialCharacters = &tabelle;
    EXPECT_EQ(EnhPrinter().Canvas->SpecialCharacters, &tabelle);
    EXPECT_NE(EnhPrinter().Printer, nullptr);
    EnhPrinterFreigeben();
    EXPECT_EQ(EnhPrinter().Canvas->SpecialCharacters, nullptr);
    EnhPrinterFreigeben();
}
