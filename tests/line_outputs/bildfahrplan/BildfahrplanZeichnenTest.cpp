// The picture of a graphical timetable drawn on a recording surface of 1000 units across and the axis
// plus 200 down, so that drawing units are device units: bars, labels, colours of the highlighted course and
// of the day, the restrictions of the day and the links of trips set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/line_outputs/bildfahrplan/BildfahrplanTestSystem.h"

namespace {

const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);

// Five rows "5H" (stops 1..5, stop 1 with the break-point text "ALT", the others without):
//   row:  1     2     3     4     5
//   A    700   705   710   715   720     course K1, footnote 8 (4 AND NOT 5)
//   B     -    800   805   810    -      course K2
//   C     -     -    900   905   910     no course
class BildfahrplanZeichnenTest : public ::testing::Test {
protected:
    void SetUp() override {
        BildfahrplanTestSystem::Brechpunkt(1, "ALT");
        BildfahrplanTestSystem::Fussnote(8, {4, 0, -5});
    }

    void Speichern(int vtag) {
        auto plan = FahrplanTestSystem::Plan("5H", vtag,
                                             {{1, {700, -1, -1}},
                                              {2, {705, 800, -1}},
                                              {3, {710, 805, 900}},
                                              {4, {715, 810, 905}},
                                              {5, {720, -1, 910}}});
        for (const auto& [fahrt, kurs] : {std::pair{1, "K1"}, std::pair{2, "K2"}}) {
            TFahrtattribut a = plan->GetAttribute(fahrt);
            a.Kurs = kurs;
            plan->SetAttribute(fahrt, a);
        }
        plan->SetFussnote1(1, 8);
        system.Speichern(std::move(plan));
    }

    // Builds and draws the plan of the type with the highlighted course and special-day values.
    AufzeichnenderCanvas& Zeichnen(int vtag, const std::string& kurs) {
        Speichern(vtag);
        // Trip A runs: special day 4 applies, 5 does not.
        const TSondertagesatz werte = BildfahrplanTestSystem::Werte({{4, 1}, {5, 2}});
        int code = -1;
        bild = BildfahrplanTestSystem::Bild("5", vtag, code, kurs, 2930, 0, werte);
        EXPECT_EQ(code, 0);
        return Neuzeichnen();
    }
    AufzeichnenderCanvas& Neuzeichnen() {
        flaeche = std::make_unique<AufzeichnenderCanvas>(1000, bild->Zeitachsenlaenge + 200, 96);
        TCanvas canvas(flaeche.get());
        TEnhCanvas enh(&canvas, nullptr);
        bild->Leinwand = &enh;
        bild->Zeichnen(1000, 0, bild->Zeitachsenlaenge + 200);
        bild->Leinwand = nullptr;
        canvas.End();
        return *flaeche;
    }

    BildfahrplanTestSystem system;
    std::unique_ptr<TBildfahrplan> bild;
    std::unique_ptr<AufzeichnenderCanvas> flaeche;
};

}  // namespace

TEST_F(BildfahrplanZeichnenTest, BalkenMittenBeiPositionMal7Komma5Plus125) {
    const AufzeichnenderCanvas& c = Zeichnen(1, "K1");
    ASSERT_EQ(bild->BrechpunktAnzahl, 5);
    const int mitten[] = {125, 312, 500, 688, 875};  // 312.5 and 687.5 round to the even neighbour
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(TBildfahrplan::BalkenMitte(bild->Brechpunkte[static_cast<std::size_t>(k)].Position),
                  mitten[k - 1]);
        const bool gefunden = std::any_of(c.Flaechen.begin(), c.Flaechen.end(), [&](const QRectF& r) {
            return std::abs(r.center().x() - mitten[k - 1]) <= 1.5 && std::abs(r.width() - 22) <= 2 &&
                   std::abs(r.top() - bild->AchsenEinheit(
                                          bild->Brechpunkte[static_cast<std::size_t>(k)].ErsteZeit)) <= 2;
        });
        EXPECT_TRUE(gefunden) << "Balken " << k;
    }
}

TEST_F(BildfahrplanZeichnenTest, KurztextUeberUndUnterDenBalkenSonstDerNameGedreht) {
    const AufzeichnenderCanvas& c = Zeichnen(1, "K1");
    // Above the highest bar top, below the lowest bar bottom, and below its own bar, which ends more than
    // 200 units above the lowest (8:15 against 10:15).
    const auto kurz = c.TexteMit("ALT");
    ASSERT_EQ(kurz.size(), 3u) << c.AlleTexte();
    const double oben = bild->AchsenEinheit(bild->Brechpunkte[1].ErsteZeit);
    const double unten = bild->AchsenEinheit(bild->Brechpunkte[1].LetzteZeit);
    EXPECT_LT(kurz[0].Position.y(), oben);
    EXPECT_GT(kurz[1].Position.y(), bild->AchsenEinheit(1015));
    EXPECT_GT(kurz[2].Position.y(), unten);
    EXPECT_LT(kurz[2].Position.y(), unten + 40);
    for (const auto& t : kurz) EXPECT_NEAR(t.Winkel, 0, 0.01);
    // "Markt" has no text: its name runs along the bar, turned by 90 degrees.
    const auto name = c.TexteMit("Markt ");
    ASSERT_FALSE(name.empty()) << c.AlleTexte();
    EXPECT_NEAR(name[0].Winkel, 90, 0.01);
    EXPECT_TRUE(c.TexteMit("???").empty());
}

TEST_F(BildfahrplanZeichnenTest, HervorgehobenerKursRotLeererKursKeinerRot) {
    const AufzeichnenderCanvas& c = Zeichnen(1, "K1");
    ASSERT_EQ(c.TexteMit("K1").size(), 1u);
    EXPECT_EQ(c.TexteMit("K1")[0].Farbe, Rot);
    EXPECT_EQ(c.TexteMit("700")[0].Farbe, Rot);
    EXPECT_EQ(c.TexteMit("K2")[0].Farbe, Schwarz);
    EXPECT_EQ(c.TexteMit("900")[0].Farbe, Schwarz);
    const auto roteLinien = std::count(c.LinienFarben.begin(), c.LinienFarben.end(), Rot);
    EXPECT_GE(roteLinien, 5);  // the tick and four legs of trip A

    bild->HervorgehobenerKurs.clear();
    const AufzeichnenderCanvas& ohne = Neuzeichnen();
    // Below the header (whose struck-out special day is red) nothing is red.
    for (std::size_t i = 0; i < ohne.Linien.size(); ++i)
        if (ohne.Linien[i].p1().y() > 70) {
            EXPECT_NE(ohne.LinienFarben[i], Rot) << i;
        }
    for (const auto& t : ohne.Texte)
        if (t.Position.y() > 70) {
            EXPECT_NE(t.Farbe, Rot) << t.Text;
        }
}

TEST_F(BildfahrplanZeichnenTest, KopfMitLinieTagPeriodeUndTagBlauFuerSamstag) {
    const AufzeichnenderCanvas& c = Zeichnen(2, "K1");
    ASSERT_EQ(c.TexteMit("5").size(), 1u);
    EXPECT_EQ(c.TexteMit("2026").size(), 1u);
    const auto tag = c.TexteMit("Sa");
    ASSERT_EQ(tag.size(), 1u);
    EXPECT_EQ(tag[0].Farbe, QColor(0, 0, 255));
    const AufzeichnenderCanvas& werktag = Zeichnen(1, "K1");
    ASSERT_EQ(werktag.TexteMit("Mo-Fr").size(), 1u);
    EXPECT_EQ(werktag.TexteMit("Mo-Fr")[0].Farbe, Schwarz);
    // The hour grid: 7 and 8 on both sides, in silver.
    ASSERT_EQ(werktag.TexteMit("8").size(), 2u) << werktag.AlleTexte();
    EXPECT_EQ(werktag.TexteMit("8")[0].Farbe, QColor(192, 192, 192));
}

TEST_F(BildfahrplanZeichnenTest, EinschraenkungenUnterstrichenGruenUndDurchgestrichenRot) {
    const AufzeichnenderCanvas& c = Zeichnen(1, "K1");
    ASSERT_EQ(c.TexteMit("Einschränkungen: ").size(), 1u) << c.AlleTexte();
    const auto gilt = c.TexteMit("<Sondertag 4> ");
    const auto giltNicht = c.TexteMit("<Sondertag 5> ");
    ASSERT_EQ(gilt.size(), 1u);
    ASSERT_EQ(giltNicht.size(), 1u);
    EXPECT_EQ(gilt[0].Farbe, QColor(0, 128, 0));
    EXPECT_TRUE(gilt[0].Unterstrichen);
    EXPECT_FALSE(gilt[0].Durchgestrichen);
    EXPECT_EQ(giltNicht[0].Farbe, Rot);
    EXPECT_TRUE(giltNicht[0].Durchgestrichen);
    EXPECT_LT(gilt[0].Position.x(), giltNicht[0].Position.x());
    EXPECT_FALSE(c.TexteMit("K1")[0].Unterstrichen);
}

// The course table gives no links; set by hand, a start link writes its text at the right edge and an end
// link of kind 3 runs on to the linked trip's first point.
TEST_F(BildfahrplanZeichnenTest, VerknuepfungenVonHandGezeichnet) {
    Zeichnen(1, "K1");
    for (int f = 1; f <= bild->FahrtAnzahl; ++f) {
        EXPECT_EQ(bild->Fahrten[static_cast<std::size_t>(f)].Start.Art, 0);
        EXPECT_EQ(bild->Fahrten[static_cast<std::size_t>(f)].Ende.Art, 0);
    }
    bild->Fahrten[1].Start = {1, 17, "", ""};
    bild->Fahrten[1].Ende = {3, 2, "", ""};
    bild->Fahrten[3].Ende = {2, 44, "HAF", "12H"};
    const AufzeichnenderCanvas& c = Neuzeichnen();
    ASSERT_EQ(c.TexteMit("17 E K1  <").size(), 1u) << c.AlleTexte();
    EXPECT_EQ(c.TexteMit("17 E K1  <")[0].Position.x() > 900, true);
    ASSERT_EQ(c.TexteMit("44 HAF 12H >").size(), 1u) << c.AlleTexte();
    // Trip 2 rises from break point 2: its first point lies left of that bar at 8:00.
    const QPointF ziel(TBildfahrplan::BalkenMitte(bild->Brechpunkte[2].Position) - 11,
                       bild->AchsenEinheit(800));
    const bool verbunden = std::any_of(c.Linien.begin(), c.Linien.end(), [&](const QLineF& l) {
        return std::abs(l.p2().x() - ziel.x()) <= 1.5 && std::abs(l.p2().y() - ziel.y()) <= 1.5 &&
               std::abs(l.p1().y() - bild->AchsenEinheit(720)) <= 1.5;
    });
    EXPECT_TRUE(verbunden);
}

// A trip towards lower break points (the return direction) writes its first time and its course right of
// its first bar, and its links at the left edge.
//   5H: stops 1, 2, 3 (7:00-7:10)   5R: stops 3, 2, 1 (8:00-8:10), course K9
TEST_F(BildfahrplanZeichnenTest, FallendeFahrtSchreibtRechtsVomErstenBalken) {
    auto rueck = FahrplanTestSystem::Plan("5R", 1, {{3, {800}}, {2, {805}}, {1, {810}}});
    TFahrtattribut a = rueck->GetAttribute(1);
    a.Kurs = "K9";
    rueck->SetAttribute(1, a);
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    plaene.push_back(std::move(rueck));
    system.Speichern(std::move(plaene));
    int code = -1;
    bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->FahrtAnzahl, 2);
    ASSERT_EQ(bild->Fahrten[2].Kurs, "K9");
    bild->Fahrten[2].Start = {2, 31, "HBF", "7H"};
    bild->Fahrten[2].Ende = {1, 55, "", ""};
    const AufzeichnenderCanvas& c = Neuzeichnen();
    const double balken = TBildfahrplan::BalkenMitte(bild->Brechpunkte[2].Position);
    ASSERT_EQ(c.TexteMit("800").size(), 1u) << c.AlleTexte();
    EXPECT_GT(c.TexteMit("800")[0].Position.x(), balken);
    ASSERT_EQ(c.TexteMit("K9").size(), 1u) << c.AlleTexte();
    EXPECT_GT(c.TexteMit("K9")[0].Position.x(), balken);
    // The outward trip rises: its first time stands left of its bar.
    ASSERT_EQ(c.TexteMit("700").size(), 1u) << c.AlleTexte();
    EXPECT_LT(c.TexteMit("700")[0].Position.x(), TBildfahrplan::BalkenMitte(bild->Brechpunkte[1].Position));
    ASSERT_EQ(c.TexteMit("> 7H HBF 31").size(), 1u) << c.AlleTexte();
    EXPECT_LT(c.TexteMit("> 7H HBF 31")[0].Position.x(), 100);
    ASSERT_EQ(c.TexteMit("<  K9 A 55").size(), 1u) << c.AlleTexte();
    EXPECT_LT(c.TexteMit("<  K9 A 55")[0].Position.x(), 100);
}
