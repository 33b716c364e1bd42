// The chart page of the service frequencies drawn on the recording canvas: head, lists, axes, bars
// that fill the width, the value scale and the foot.
#include "line_outputs/bedienung/HStBedienungshaufigkeitenAusdruck.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <vector>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "line_outputs/abanplan/AbAnPlanPdf.h"
#include "line_outputs/bedienung/HStBedienungshaufigkeiten.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable_window/werkzeuge/SaeulenDiagrammSeite.h"

namespace {

// Matches the resolution of the recording device below, so the recorded coordinates are in 1/600
// inch.
constexpr int Dpi = 600;
// Converts device units to centimetres: 600 units is one inch, so 600 gives 2.54.
double Cm(double einheiten) { return einheiten * 2.54 / Dpi; }

// One chart of stop 2 with stop points 2 and 3 on traffic-day type 1: three departures at 8:05 and
// one at 12:10. All go to stop 6 with VMittel 3 and footnote 4.
class BedienungshaeufigkeitenAusdruckTest : public ::testing::Test {
protected:
    BedienungshaeufigkeitenAusdruckTest() {
        // Registers line B1, so the chart's line list can read "Linien: B1".
        FahrplanTestSystem::Linie("B1", 3);
        plan.Daten.HSt = 2;  // Markt
        // Stop point 3 is the one named in the "mit Bahnhof" heading.
        plan.Haltepunkte.AddValues({2, 3});
        plan.Daten.VTage.Add(1);
        for (int i = 0; i < 3; ++i) Abfahrt(805);
        Abfahrt(1210);
    }
    void Abfahrt(int zeit) {
        auto e = std::make_unique<TAbAnPlanEintrag>();
        e->Zeit = zeit;
        e->ZielNr = 6;
        e->LinieRichtung = "B1H";
        e->VMittel = 3;
        e->Fussnote1 = 4;
        plan.Add(std::move(e));
    }
    // Counts the plan, prepares one page with Orientierung 1 and draws page 1 onto the recording
    // device. After that, geraet holds every text, filled rectangle and line that was drawn.
    void Zeichnen() {
        zaehlung.Zaehlen(plan, e);
        THStBedienungshaufigkeitenAusdruck druck(zaehlung, e);
        druck.Vorbereiten();
        EXPECT_EQ(druck.Seitenzahl, 1);
        EXPECT_EQ(druck.Orientierung, 1);
        TCanvas canvas(&geraet);
        TEnhCanvas c(&canvas);
        druck.SeiteZeichnen(c, 1);
    }
    // True when TexteMit finds at least one recorded text for the search string.
    bool Gezeichnet(const std::string& text) const { return !geraet.TexteMit(text).empty(); }

    FahrplanTestSystem system;
    TAbAnPlan plan;
    THStBedienungshaufigkeitenEinstellungen e;
    THStBedienungshaufigkeiten zaehlung;
    // 7016 x 4960 units at 600 dpi is 29.70 x 21.00 cm, the size of landscape A4.
    AufzeichnenderCanvas geraet{7016, 4960, Dpi};
};

TEST_F(BedienungshaeufigkeitenAusdruckTest, KopfAchsenUndFuss) {
    // The clock is fixed to noon (day + 0.5) on 3.6.2026, which the creation note shows as
    // 12:00:00.
    UhrSetzen([] { return DatumKodieren(2026, 6, 3) + 0.5; });
    Zeichnen();
    const std::string alle = geraet.AlleTexte();
    EXPECT_TRUE(Gezeichnet("Bedienungshäufigkeit Markt")) << alle;
    EXPECT_TRUE(Gezeichnet("10-Minuten-Intervalle")) << alle;
    EXPECT_TRUE(Gezeichnet("mit Bahnhof")) << alle;
    EXPECT_TRUE(Gezeichnet("Linien: B1")) << alle;
    EXPECT_TRUE(Gezeichnet("Fußnoten: 4")) << alle;
    EXPECT_TRUE(Gezeichnet("Uhrzeit")) << alle;
    ASSERT_FALSE(geraet.TexteMit("Anzahl").empty());
    // The value axis label is recorded with an angle of 90, so it is drawn turned.
    EXPECT_DOUBLE_EQ(geraet.TexteMit("Anzahl")[0].Winkel, 90);
    EXPECT_TRUE(Gezeichnet("Quorada 5.4s — www.quorada.example")) << alle;
    EXPECT_NE(alle.find("Erstellt am 3.6.2026 12:00:00"), std::string::npos) << alle;
    // A maximum of 3 gives a scale up to 5 in steps of 1.
    for (const char* v : {"0", "1", "2", "3", "4", "5"}) EXPECT_TRUE(Gezeichnet(v)) << v;
    EXPECT_FALSE(Gezeichnet("10"));

    // Two bars (3 at 8:00, 1 at 12:10) out of 144; bars and gaps fill 19.5 cm from x = 2 cm.
    // A bar is recorded as its filling and its outline: one bar per left edge.
    std::vector<QRectF> balken;
    // Neighbouring rectangles whose left edges are at most one unit apart count as one bar. This
    // merges a bar's filling and its outline, provided they are recorded one after the other.
    for (const QRectF& r : geraet.Flaechen)
        if (balken.empty() || std::abs(balken.back().left() - r.left()) > 1) balken.push_back(r);
    ASSERT_EQ(balken.size(), 2u);
    // There are 144 bars and 143 gaps, and each gap is b/1.5 wide. Together they fill 19.5 cm: b =
    // 19.5 / (144 + 95.33) ≈ 0.0815 cm, and a gap ≈ 0.0543 cm.
    const double b = 19.5 / (144 + 143 / 1.5);
    EXPECT_NEAR(Cm(balken[0].width()), b, 0.01);
    // The intervals start at 3:00, so 8:00 is 300 minutes later, at index 30. This gives 2.5 + 30
    // × 0.1358 + 0.0272 ≈ 6.60 cm.
    const double ersteLinks = 0.5 + 2 + (b + b / 1.5) * 30 + b / 1.5 / 2;  // 8:00 is the 31st interval
    EXPECT_NEAR(Cm(balken[0].left()), ersteLinks, 0.01);
    // The value axis is 10.5 cm high for the top value 5, so 3 departures give 6.3 cm and 1 gives
    // 2.1 cm.
    EXPECT_NEAR(Cm(balken[0].height()), 10.5 * 3 / 5, 0.01);
    EXPECT_NEAR(Cm(balken[1].height()), 10.5 / 5, 0.01);
    // The longest horizontal line is taken as the time axis.
    const auto achse = std::max_element(geraet.Linien.begin(), geraet.Linien.end(),
                                        [](const QLineF& a, const QLineF& c) { return a.dx() < c.dx(); });
    // This works because 144 × (b + g) = (144b + 143g) + g = 19.5 + g.
    EXPECT_NEAR(Cm(achse->dx()), 19.5 + b / 1.5, 0.01);  // the axis reaches n * (b + g)
}

// Turns on smoothing, counts only beginning trips and hides the assigned stop points.
TEST_F(BedienungshaeufigkeitenAusdruckTest, GeglaettetUndNurBeginnende) {
    e.Glatten = true;
    e.MitAn = e.MitDurch = false;
    e.ZugeordneteHStZeigen = false;
    Zeichnen();
    const std::string alle = geraet.AlleTexte();
    EXPECT_NE(alle.find("(gleitendes Mittel über 60 Minuten)"), std::string::npos) << alle;
    EXPECT_TRUE(Gezeichnet("(nur beginnende Fahrten)")) << alle;
    EXPECT_FALSE(Gezeichnet("mit Bahnhof")) << alle;
}

TEST_F(BedienungshaeufigkeitenAusdruckTest, EineQuerseiteAlsPdf) {
    zaehlung.Zaehlen(plan, e);
    THStBedienungshaufigkeitenAusdruck druck(zaehlung, e);
    // The title is already set when the object is built, before Vorbereiten runs.
    EXPECT_EQ(druck.Titel, "BedHauf_Markt");
    druck.Vorbereiten();
    QTemporaryDir ordner;
    const std::string datei = QStringZuAnsi(ordner.filePath(QStringLiteral("bedhauf.pdf")));
    TAbAnPlanPdf pdf(datei);
    druck.Drucken(pdf, druck.Titel, 1, 1, 0);
    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {AnsiZuQString(datei)});
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    // pdfinfo gives sizes in points: 842 x 595 is A4 lying on its side.
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;  // A4 landscape
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {AnsiZuQString(datei), QStringLiteral("-")});
    EXPECT_NE(text.find("Bedienungshäufigkeit Markt"), std::string::npos) << text;
    EXPECT_NE(text.find("Linien: B1"), std::string::npos) << text;
    EXPECT_NE(text.find("Uhrzeit"), std::string::npos) << text;
    // Renders every page at 50 dpi as PNG. The result is not checked.
    AusfuehrenAnsi(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                AnsiZuQString(datei), BildDatei("Bedienungshaeufigkeit_Markt")});
}

// name becomes the test-name suffix, the three flags set MitDurch, MitAb and MitAn, and text and
// r, g, b are the expected heading and bar colour.
struct ArtenFall {
    const char* name;
    bool durch, ab, an;
    const char* text;
    int r, g, b;
};
class BedienungshaeufigkeitenArten : public ::testing::TestWithParam<ArtenFall> {};

TEST_P(BedienungshaeufigkeitenArten, TextUndFarbe) {
    const ArtenFall& f = GetParam();
    THStBedienungshaufigkeitenEinstellungen e;
    e.MitDurch = f.durch;
    e.MitAb = f.ab;
    e.MitAn = f.an;
    EXPECT_EQ(BedienungshaeufigkeitArtenText(e), f.text);
    EXPECT_EQ(BedienungshaeufigkeitFarbe(e), PaletteRGB(f.r, f.g, f.b));
}

// With all three kinds the heading text is empty. "DurchAn" and "NurDurch" expect the same colour.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BedienungshaeufigkeitenArten,
    ::testing::Values(ArtenFall{"Alle", true, true, true, "", 30, 144, 255},
                      ArtenFall{"DurchAb", true, true, false, "(durchfahrende und beginnende Fahrten)", 46, 139, 87},
                      ArtenFall{"DurchAn", true, false, true, "(durchfahrende und endende Fahrten)", 250, 128, 114},
                      ArtenFall{"NurDurch", true, false, false, "(nur durchfahrende Fahrten)", 250, 128, 114},
                      ArtenFall{"AbAn", false, true, true, "(nur beginnende und endende Fahrten)", 123, 104, 238},
                      ArtenFall{"Ab", false, true, false, "(nur beginnende Fahrten)", 107, 142, 35},
                      ArtenFall{"An", false, false, true, "(nur endende Fahrten)", 218, 165, 32}),
    [](const auto& info) { return std::string(info.param.name); });

// max is the highest count; oben and schritt are the expected top value and step of the scale.
struct SkalaFall {
    int max, oben, schritt;
};
class BedienungshaeufigkeitenSkala : public ::testing::TestWithParam<SkalaFall> {};
TEST_P(BedienungshaeufigkeitenSkala, ObenUndSchritt) {
    int oben = 0, schritt = 0;
    SaeulenDiagrammSkala(GetParam().max, oben, schritt);
    EXPECT_EQ(oben, GetParam().oben);
    EXPECT_EQ(schritt, GetParam().schritt);
}
// For example, 6 jumps to a top of 10 in steps of 5, while 51 goes to 60 in steps of 10 and 501 to
// 600 in steps of 100.
INSTANTIATE_TEST_SUITE_P(Faelle, BedienungshaeufigkeitenSkala,
                         ::testing::Values(SkalaFall{3, 5, 1}, SkalaFall{5, 5, 1}, SkalaFall{6, 10, 5},
                                           SkalaFall{50, 55, 5}, SkalaFall{51, 60, 10}, SkalaFall{101, 150, 50},
                                           SkalaFall{501, 600, 100}));

// The arguments are the interval length in minutes and the hour count. k and f are the two step
// counts it returns.
TEST(BedienungshaeufigkeitenZeitschritte, NieNullAuchBeiLangenIntervallen) {
    int k = 0, f = 0;
    BedienungshaeufigkeitZeitschritte(10, 25, k, f);  // 24 hours of 10 minutes: every 2 hours
    EXPECT_EQ(k, 12);
    EXPECT_EQ(f, 6);
    BedienungshaeufigkeitZeitschritte(180, 25, k, f);  // 120 / 180 would be 0
    EXPECT_EQ(k, 1);
    EXPECT_EQ(f, 1);
    // Even a single hour with short intervals keeps k at 1.
    BedienungshaeufigkeitZeitschritte(10, 1, k, f);
    EXPECT_EQ(k, 1);
}

// The service frequencies count the hours begun (span div 60 + 1), the shared chart whole hours: at each
// bracket edge the two give the same steps one hour apart.
TEST(BedienungshaeufigkeitenZeitschritte, BegonneneStundenSindGanzeStundenPlusEins) {
    // Checks every length against every hour count: BedienungshaeufigkeitZeitschritte with n begun
    // hours must give the same k and f as the chart helper with n - 1 whole hours.
    for (const int laenge : {1, 5, 10, 15, 30, 60}) {
        for (const int stunden : {1, 2, 3, 4, 6, 7, 12, 13, 18, 19, 25}) {
            int k = 0, f = 0, e = 0, s = 0;
            BedienungshaeufigkeitZeitschritte(laenge, stunden, k, f);
            SaeulenDiagrammZeitschritte(laenge, stunden - 1, e, s);
            EXPECT_EQ(k, e) << laenge << " min, " << stunden << " h";
            EXPECT_EQ(f, s) << laenge << " min, " << stunden << " h";
        }
    }
    int k = 0, f = 0;
    BedienungshaeufigkeitZeitschritte(10, 4, k, f);  // 3 whole hours: a label every 15 minutes
    EXPECT_EQ(k, 1);
    BedienungshaeufigkeitZeitschritte(5, 19, k, f);  // 18 whole hours: every 2 hours
    EXPECT_EQ(k, 24);
    EXPECT_EQ(f, 12);
}

}  // namespace
