// The build of the graphical timetable on small stores: the result codes and their texts, the directions,
// the break points (positions, merging, distances, rounded times, the limit of 15), which trips count, the
// trips' entries and the time axis.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/system/Runden.h"
#include "foundation/zeit/Uhrzeit.h"
#include "tests/line_outputs/bildfahrplan/BildfahrplanTestSystem.h"

namespace {

using Plaene = std::vector<std::unique_ptr<TLinienPlan>>;

Plaene Liste(std::unique_ptr<TLinienPlan> a, std::unique_ptr<TLinienPlan> b = nullptr) {
    Plaene p;
    p.push_back(std::move(a));
    if (b) p.push_back(std::move(b));
    return p;
}

class BildfahrplanErstellenTest : public ::testing::Test {
protected:
    BildfahrplanTestSystem system;
    int code = -1;
};

struct TextFall {
    int Code;
    const char* Text;
};

class BildfahrplanFehlertextTest : public ::testing::TestWithParam<TextFall> {};

}  // namespace

TEST_P(BildfahrplanFehlertextTest, JederCodeHatSeinenText) {
    EXPECT_EQ(BildfahrplanFehlertext(GetParam().Code), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BildfahrplanFehlertextTest,
    ::testing::Values(TextFall{0, "Kein Fehler [Bildfahrplan erstellen]."},
                      TextFall{1, "Keine Fahrpläne für diese Linie und den gewählten Tag gefunden."},
                      TextFall{2, "Keine Brechpunkte im Fahrplan gefunden."},
                      TextFall{3, "Keine Fahrten im Fahrplan gefunden."},
                      TextFall{7, "Unbekannter Fehler 7 [Bildfahrplan erstellen]."}),
    [](const auto& info) { return "Code" + std::to_string(info.param.Code); });

TEST_F(BildfahrplanErstellenTest, OhnePlanCode1OhneFahrtenCode2UndCode3) {
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    EXPECT_EQ(code, 1);
    // A plan of another type is no plan of this day.
    system.Speichern(FahrplanTestSystem::StandardPlan("5H", 2));
    bild = BildfahrplanTestSystem::Bild("5", 1, code);
    EXPECT_EQ(code, 1);
    // A plan whose only trip is inactive has no break point.
    auto plan = FahrplanTestSystem::StandardPlan("6H", 1);
    for (int f = 1; f <= 3; ++f) plan->SetFahrtAktiv(f, false);
    system.Speichern(std::move(plan));
    bild = BildfahrplanTestSystem::Bild("6", 1, code);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(bild->BrechpunktAnzahl, 0);
}

// With only an "R" plan and a plain one, "R" is direction 1 and is not reversed; the plain plan is
// direction 2, reversed for merging, so its stops meet those of "R".
//   7R:  row 1 stop 3 (7:00)  row 2 stop 2  row 3 stop 1 (7:10)
//   7:   row 1 stop 1 (8:00)  row 2 stop 2  row 3 stop 3 (8:10)
TEST_F(BildfahrplanErstellenTest, NurRUndOhneRichtungRIstRichtung1) {
    system.Speichern(Liste(FahrplanTestSystem::Plan("7R", 1, {{3, {700}}, {2, {705}}, {1, {710}}}),
                           FahrplanTestSystem::Plan("7", 1, {{1, {800}}, {2, {805}}, {3, {810}}})));
    auto bild = BildfahrplanTestSystem::Bild("7R", 1, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(bild->Linie, "7");
    ASSERT_EQ(bild->BrechpunktAnzahl, 2);
    const TBildfahrplanBrechpunkt& a = bild->Brechpunkte[1];
    const TBildfahrplanBrechpunkt& b = bild->Brechpunkte[2];
    EXPECT_EQ(a.HStNummer, 3);
    EXPECT_EQ(a.Zeile1[1], 1);  // row 1 of "R"
    EXPECT_EQ(a.Zeile1[2], 3);  // row 3 of the plain plan
    EXPECT_EQ(a.Position, 0);
    EXPECT_EQ(b.HStNummer, 1);
    EXPECT_EQ(b.Zeile1[1], 3);
    EXPECT_EQ(b.Zeile1[2], 1);
    EXPECT_EQ(b.Position, 100);
    EXPECT_EQ(bild->FahrtAnzahl, 2);
}

// An "H"-only line of five rows; trips A rows 1-5, B rows 2-4, C rows 3-5: every row is a break point.
//   row:  1     2     3     4     5
//   A    700   705   710   715   720
//   B     -    800   805   810    -
//   C     -     -    900   905   910
TEST_F(BildfahrplanErstellenTest, NurHinrichtungFuenfZeilenPositionenNachZeilennummer) {
    system.Speichern(FahrplanTestSystem::Plan("5H", 1,
                                              {{1, {700, -1, -1}},
                                               {2, {705, 800, -1}},
                                               {3, {710, 805, 900}},
                                               {4, {715, 810, 905}},
                                               {5, {720, -1, 910}}}));
    auto bild = BildfahrplanTestSystem::Bild("5H", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(bild->Brechpunkte[static_cast<std::size_t>(k)].Position, 25 * (k - 1)) << k;
        EXPECT_EQ(bild->Brechpunkte[static_cast<std::size_t>(k)].HStNummer, k);
        EXPECT_EQ(bild->Brechpunkte[static_cast<std::size_t>(k)].Zeile1[1], k);
    }
    EXPECT_EQ(bild->Brechpunkte[1].Name, "Altstadt");
    EXPECT_EQ(bild->Brechpunkte[1].Kurztext, "???");
    // Trip A reaches all five, B three; entries in time order with the first time as departure.
    ASSERT_EQ(bild->FahrtAnzahl, 3);
    const TBildfahrplanFahrt& a = bild->Fahrten[1];
    ASSERT_EQ(a.Anzahl, 5);
    EXPECT_EQ(a.Eintraege[1].Abfahrt, 700);
    EXPECT_EQ(a.Eintraege[5].Ankunft, 720);
    EXPECT_EQ(a.Eintraege[5].Brechpunkt, 5);
    EXPECT_EQ(bild->Fahrten[2].Anzahl, 3);
    EXPECT_EQ(bild->Fahrten[2].Eintraege[1].Brechpunkt, 2);
}

// A stop that is a break point in both directions is one record with the rows of both.
//   5H: stops 1, 2, 3 (7:00-7:10)   5R: stops 3, 2, 1 (8:00-8:10)
TEST_F(BildfahrplanErstellenTest, HaltestelleInBeidenRichtungenIstEinBrechpunkt) {
    system.Speichern(Liste(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}),
                           FahrplanTestSystem::Plan("5R", 1, {{3, {800}}, {2, {805}}, {1, {810}}})));
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 2);
    EXPECT_EQ(bild->Brechpunkte[1].HStNummer, 1);
    EXPECT_EQ(bild->Brechpunkte[1].Zeile1[1], 1);
    EXPECT_EQ(bild->Brechpunkte[1].Zeile1[2], 3);
    EXPECT_EQ(bild->Brechpunkte[2].HStNummer, 3);
    EXPECT_EQ(bild->Brechpunkte[2].Zeile1[2], 1);
    // Times of both directions: 7:00 and 8:10 at stop 1 give 6:45 and 9:15.
    EXPECT_EQ(bild->Brechpunkte[1].ErsteZeit, 645);
    EXPECT_EQ(bild->Brechpunkte[1].LetzteZeit, 915);
    EXPECT_EQ(bild->FahrtAnzahl, 2);
    // The return trip runs from break point 2 to 1.
    EXPECT_EQ(bild->Fahrten[2].Eintraege[1].Brechpunkt, 2);
    EXPECT_EQ(bild->Fahrten[2].Eintraege[2].Brechpunkt, 1);
}

// A break point only the return direction has keeps its place on the route: direction 2 is reversed and
// its positions counted from the other end before it is merged.
//   5H: stops 1, 2, 3, 4; one trip over all rows: break points at stops 1 (0) and 4 (100).
//   5R: stops 4, 3, 2, 1; one trip over all rows, one from stop 2 (row 3, position 67): reversed, stop 2
//       lies at 100 - 67 = 33, between stops 1 and 4.
TEST_F(BildfahrplanErstellenTest, BrechpunktNurDerRueckrichtungVonDerAnderenSeiteGezaehlt) {
    system.Speichern(Liste(
        FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}, {4, {715}}}),
        FahrplanTestSystem::Plan("5R", 1,
                                 {{4, {800, -1}}, {3, {805, -1}}, {2, {810, 830}}, {1, {815, 835}}})));
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 3);
    EXPECT_EQ(bild->Brechpunkte[1].HStNummer, 1);
    EXPECT_EQ(bild->Brechpunkte[1].Position, 0);
    const TBildfahrplanBrechpunkt& b = bild->Brechpunkte[2];
    EXPECT_EQ(b.HStNummer, 2);
    EXPECT_EQ(b.Position, 33);
    EXPECT_EQ(b.Zeile1[1], 0);  // not a break point of 5H
    EXPECT_EQ(b.Zeile1[2], 3);
    EXPECT_EQ(bild->Brechpunkte[3].HStNummer, 4);
    EXPECT_EQ(bild->Brechpunkte[3].Position, 100);
}

// 51 rows (stops 1..6 in turn): trips from rows 1, 6 and 7 to row 51 put break points at 0, 10, 12, 100;
// 12 moves to 17, at least 100 / 15 after 10.
TEST_F(BildfahrplanErstellenTest, PositionenZehnUndZwoelfRueckenAuseinander) {
    std::vector<TTestPlanZeile> zeilen;
    for (int r = 1; r <= 51; ++r) {
        const int t = 600 + r;  // below 60 minutes after 6:00: plain hhmm
        zeilen.push_back({(r - 1) % 6 + 1, {t, r >= 6 ? t : -1, r >= 7 ? t : -1}});
    }
    system.Speichern(FahrplanTestSystem::Plan("8H", 1, zeilen));
    auto bild = BildfahrplanTestSystem::Bild("8", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 4);
    EXPECT_EQ(bild->Brechpunkte[2].Position, 10);
    EXPECT_GE(bild->Brechpunkte[3].Position - bild->Brechpunkte[2].Position, 100.0 / 15);
    EXPECT_EQ(bild->Brechpunkte[3].Position, 17);
    EXPECT_EQ(bild->Brechpunkte[4].Position, 100);
}

// Trips starting in each of rows 1..16 of a 20-row plan: 15 break points are kept, the 16th is dropped.
TEST_F(BildfahrplanErstellenTest, SechzehnterBrechpunktEntfaellt) {
    std::vector<TTestPlanZeile> zeilen;
    for (int r = 1; r <= 20; ++r) {
        std::vector<int> zellen;
        for (int f = 1; f <= 16; ++f) zellen.push_back(r >= f ? 700 + r : -1);
        zeilen.push_back({(r - 1) % 6 + 1, zellen});
    }
    system.Speichern(FahrplanTestSystem::Plan("9H", 1, zeilen));
    auto bild = BildfahrplanTestSystem::Bild("9", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, TBildfahrplan::MaxBrechpunkte);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(bild->Brechpunkte[static_cast<std::size_t>(k)].Zeile1[1], k);
    // Distances and the bound of 100 hold after the squeeze.
    for (int k = 2; k <= 15; ++k)
        EXPECT_GE(bild->Brechpunkte[static_cast<std::size_t>(k)].Position -
                      bild->Brechpunkte[static_cast<std::size_t>(k - 1)].Position,
                  100.0 / 15);
    EXPECT_LE(bild->Brechpunkte[15].Position, 100);
}

// The first and last times of a break point go to whole hours with a margin, within 0:00 and 30:00.
//   row:  1                        2
//        7:40 18:10 0:05 29:15    7:50 18:20 0:10 29:20
TEST_F(BildfahrplanErstellenTest, ZeitenDerBrechpunkteAufStundenGerundet) {
    system.Speichern(
        FahrplanTestSystem::Plan("5H", 1, {{1, {740, 1810, 5, 2915}}, {2, {750, 1820, 10, 2920}}}));
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 2);
    EXPECT_EQ(bild->Brechpunkte[1].ErsteZeit, 0);      // 0:05 -> 0:00 - 0:15, not below 0:00
    EXPECT_EQ(bild->Brechpunkte[1].LetzteZeit, 3000);  // 29:15 -> 30:15, not above 30:00
    EXPECT_EQ(bild->ErsteZeit, 0);
    EXPECT_EQ(bild->LetzteZeit, 3000);

    system.Speichern(FahrplanTestSystem::Plan("6H", 1, {{1, {740, 1810}}, {2, {750, 1820}}}));
    bild = BildfahrplanTestSystem::Bild("6", 1, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(bild->Brechpunkte[1].ErsteZeit, 645);
    EXPECT_EQ(bild->Brechpunkte[1].LetzteZeit, 1915);
    EXPECT_EQ(bild->ErsteZeit, 645);
    EXPECT_EQ(bild->LetzteZeit, 1915);
}

// Only counting trips are break-point sources and drawn ("bis" 10:00, "von" 6:00; special day 3 does not
// apply, 4 applies, 5 does not):
//   row:   1     2     3     4
//   A     800   805   810   815   footnote 8: 4 AND NOT 5 (holds)
//   B      -    820   825   830   inactive
//   C      -   1000  1005  1010   starts at "bis"
//   D      -    550   600    -    ends at "von"
//   E      -    830   835    -    footnote 9: day 3 (excluded)
//   F     900   905   910   915   FA footnote 8 (holds)
TEST_F(BildfahrplanErstellenTest, NurZaehlendeFahrtenGebenBrechpunkteUndSondertage) {
    BildfahrplanTestSystem::Fussnote(8, {4, 0, -5});
    BildfahrplanTestSystem::Fussnote(9, {3});
    auto plan = FahrplanTestSystem::Plan("5H", 1,
                                         {{1, {800, -1, -1, -1, -1, 900}},
                                          {2, {805, 820, 1000, 550, 830, 905}},
                                          {3, {810, 825, 1005, 600, 835, 910}},
                                          {4, {815, 830, 1010, -1, -1, 915}}});
    plan->SetFahrtAktiv(2, false);
    plan->SetFussnote1(1, 8);
    plan->SetFussnote1(5, 9);
    plan->SetFussnoteFA(6, 8);
    system.Speichern(std::move(plan));
    const TSondertagesatz werte = BildfahrplanTestSystem::Werte({{3, 2}, {4, 1}, {5, 2}});
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code, TBildfahrplan::KeinKurs, 1000, 600, werte);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 2);
    EXPECT_EQ(bild->Brechpunkte[1].Zeile1[1], 1);
    EXPECT_EQ(bild->Brechpunkte[2].Zeile1[1], 4);
    EXPECT_EQ(bild->Brechpunkte[1].ErsteZeit, 745);
    EXPECT_EQ(bild->Brechpunkte[1].LetzteZeit, 1015);
    ASSERT_EQ(bild->FahrtAnzahl, 2);
    EXPECT_EQ(bild->Fahrten[1].Eintraege[1].Abfahrt, 800);
    EXPECT_EQ(bild->Fahrten[2].Eintraege[1].Abfahrt, 900);
    // FA moves into the first footnote.
    EXPECT_EQ(bild->Fahrten[2].Fussnote, 8);
    EXPECT_EQ(bild->Fahrten[2].Fussnote2, 0);
    // The special days of the counted trips' expressions, once each, without the operator AND.
    EXPECT_EQ(bild->GenannteSondertage.GetSpaceText(), "4 5");
    EXPECT_EQ(bild->Tageskennung, "xXx");
    EXPECT_EQ(bild->HervorgehobenerKurs, "-----");
}

// A trip starting before "bis" that reaches a break point after 30:00 leaves that entry out and keeps its
// others; the axis is never read beyond 30:00.
//   row:  1      2      3
//   A    2900   2920   3010
//   B     -     2925   2929
TEST_F(BildfahrplanErstellenTest, EintragNach30UhrEntfaellt) {
    system.Speichern(
        FahrplanTestSystem::Plan("5H", 1, {{1, {2900, -1}}, {2, {2920, 2925}}, {3, {3010, 2929}}}));
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(bild->BrechpunktAnzahl, 3);
    EXPECT_EQ(bild->LetzteZeit, 3000);
    const TBildfahrplanFahrt& a = bild->Fahrten[1];
    ASSERT_EQ(a.Anzahl, 2);
    EXPECT_EQ(a.Eintraege[1].Brechpunkt, 1);
    EXPECT_EQ(a.Eintraege[2].Brechpunkt, 2);
    EXPECT_EQ(a.Eintraege[2].Ankunft, 2920);
    EXPECT_EQ(bild->Fahrten[2].Anzahl, 2);
}

// The time axis: two units a minute without a conflict; departures 7:00 and 7:05 at one break point pull
// 7:05 and every later minute 10 units down, so they lie 20 apart.
TEST_F(BildfahrplanErstellenTest, ZeitachseZweiEinheitenJeMinuteUndMindestabstand) {
    system.Speichern(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {730}}}));
    auto bild = BildfahrplanTestSystem::Bild("5", 1, code);
    ASSERT_EQ(code, 0);
    for (int m = 0; m <= TBildfahrplan::AchsenMinuten; ++m)
        ASSERT_EQ(bild->Zeitachse[static_cast<std::size_t>(m)], 2 * m) << m;
    EXPECT_EQ(bild->Zeitachsenlaenge, 2 * (HHMMZuMinuten(815) - HHMMZuMinuten(645)));

    system.Speichern(FahrplanTestSystem::Plan("6H", 1, {{1, {700, 705}}, {2, {730, 735}}}));
    bild = BildfahrplanTestSystem::Bild("6", 1, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(bild->Zeitachse[425] - bild->Zeitachse[420], 20);
    EXPECT_EQ(bild->Zeitachse[424], 848);
    for (int m = 425; m <= TBildfahrplan::AchsenMinuten; ++m)
        ASSERT_EQ(bild->Zeitachse[static_cast<std::size_t>(m)], 2 * m + 10) << m;
    EXPECT_EQ(bild->Zeitachsenlaenge, 2 * (HHMMZuMinuten(815) - HHMMZuMinuten(645)) + 10);
    EXPECT_EQ(bild->AchsenEinheit(700), 130);
    EXPECT_EQ(bild->AchsenEinheit(705), 150);
}

// Stretching twice and compressing twice gives the axis back within rounding.
TEST_F(BildfahrplanErstellenTest, StreckenUndStauchenGebenDieAchseZurueck) {
    system.Speichern(FahrplanTestSystem::Plan("6H", 1, {{1, {700, 705}}, {2, {730, 735}}}));
    auto bild = BildfahrplanTestSystem::Bild("6", 1, code);
    ASSERT_EQ(code, 0);
    const auto achse = bild->Zeitachse;
    const int laenge = bild->Zeitachsenlaenge;
    bild->Strecken();
    EXPECT_EQ(bild->Zeitachsenlaenge, RundenInt(laenge * 1.5));
    bild->Strecken();
    bild->Stauchen();
    bild->Stauchen();
    EXPECT_NEAR(bild->Zeitachsenlaenge, laenge, 1);
    for (std::size_t m = 0; m < achse.size(); ++m) ASSERT_NEAR(bild->Zeitachse[m], achse[m], 1) << m;
}
