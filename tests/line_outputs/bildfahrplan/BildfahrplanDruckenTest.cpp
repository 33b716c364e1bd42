// The print of a graphical timetable into a PDF file, read back with poppler: one landscape page per 500
// axis units, the title, the header's texts; the first page kept as a picture
// (build/bildschirmfotos/bildfahrplan_seite*.png). A cancelled print dialog prints nothing.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/bildfahrplan/BildfahrplanPdf.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/line_outputs/bildfahrplan/BildfahrplanTestSystem.h"

namespace {

struct SeitenFall {
    const char* Name;
    int Letzte;  // last departure (hhmm) of the trips from 7:10 on
    int Laenge;  // axis units
    int Seiten;
};

class BildfahrplanDruckenTest : public ::testing::TestWithParam<SeitenFall> {
protected:
    BildfahrplanTestSystem system;
};

// A print window whose print dialog is cancelled.
class AbbruchFenster : public TBildfahrplanDruckFenster, public TDruckFortschritt {
public:
    explicit AbbruchFenster(TDruckAusgabe& drucker) : FDrucker(drucker) {}
    TDruckAusgabe& Drucker() override { return FDrucker; }
    bool DruckerWaehlen() override { return false; }
    TDruckFortschritt& FortschrittOeffnen() override {
        ++Geoeffnet;
        return *this;
    }
    void FortschrittSchliessen() override {}
    void MeldungSetzen(const std::string&) override {}
    bool IstAbgebrochen() const override { return false; }
    int Geoeffnet = 0;

private:
    TDruckAusgabe& FDrucker;
};

}  // namespace

TEST_P(BildfahrplanDruckenTest, JeFuenfhundertEinheitenEineQuerseite) {
    const SeitenFall& f = GetParam();
    // Two stops; trips from 7:10 to the last departure every hour, and back.
    std::vector<int> hin, an;
    for (int t = 710; t <= f.Letzte; t += 100) {
        hin.push_back(t);
        an.push_back(t + 20);
    }
    system.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, hin}, {3, an}}));
    int code = -1;
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->Zeitachsenlaenge, f.Laenge);

    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("bild.pdf"));
    BildfahrplanPdfSchreiben(*bild, QStringZuAnsi(pdf));
    EXPECT_EQ(bild->Leinwand, nullptr);

    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_NE(info.find("Pages:           " + std::to_string(f.Seiten) + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Bildfahrplan\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string text = Utf8ZuAnsi(Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const char* teil : {"5", "Mo-Fr", "2026", "Altstadt", "Bahnhof", "710"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The last page shows the end of the day: the last arrival's bar label, the first page the first trip.
    const std::string letzte =
        Utf8ZuAnsi(Ausfuehren(QStringLiteral("pdftotext"),
                            {QStringLiteral("-f"), QString::number(f.Seiten), pdf, QStringLiteral("-")}));
    EXPECT_NE(letzte.find(std::to_string(f.Letzte)), std::string::npos) << letzte;

    const QString bildDatei = BildDatei(std::string("bildfahrplan_seite_") + f.Name);
    Ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, bildDatei});
    const QImage seite(bildDatei + QStringLiteral(".png"));
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(seite.width(), seite.height());
}

INSTANTIATE_TEST_SUITE_P(Achsen, BildfahrplanDruckenTest,
                         ::testing::Values(SeitenFall{"kurz", 810, 300, 1},
                                           SeitenFall{"lang", 1610, 1260, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BildfahrplanDruckenAbbruch, AbgebrochenerDruckdialogDrucktNichts) {
    BildfahrplanTestSystem system;
    system.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {3, {720}}}));
    int code = -1;
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("nie.pdf"));
    TBildfahrplanPdfDrucker drucker(QStringZuAnsi(pdf));
    AbbruchFenster fenster(drucker);
    bild->Drucken(fenster);
    EXPECT_EQ(fenster.Geoeffnet, 0);
    EXPECT_FALSE(QFile::exists(pdf));
}
