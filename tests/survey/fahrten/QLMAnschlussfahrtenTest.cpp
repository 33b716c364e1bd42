// Connecting trips between the trips of a list and the units that the driver counts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "survey/fahrten/QLMFahrtenliste.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"

namespace {

// Adds a trip of line "7" through QLMFahrtAnhaengen, which stores vtag as both VTag and VTagExt,
// and then sets the ID and the two stop names. The returned reference points to the trip that the
// list now owns.
TQLMFahrt& Fahrt(TQLMFahrtenliste& liste, const std::string& id, const std::string& von, int ab,
                 const std::string& nach, int an, int vtag = 1) {
    TQLMFahrt& f = QLMFahrtAnhaengen(liste, "7", vtag, ab, an);
    f.FrtID = id;
    f.Von = von;
    f.Nach = nach;
    return f;
}

// Latitude of a point the given metres north of 50° N on the great circle through 7° E.
double NordVon50(double meter) {
    // Divides the arc length by an earth radius of 6370000 m to get radians, then converts to
    // degrees. 400 m gives about 0.0036°. The tests expect the found distance to round back to the
    // given metres, so 399.9 must print as 400.
    return 50.0 + meter / 6370000.0 * 180.0 / std::numbers::pi;
}

// Copies the entries into a vector so that EXPECT_EQ can compare and print whole lists.
std::vector<std::string> Eintraege(const TMyStringList& liste) {
    return {liste.begin(), liste.end()};
}

// Metres are rounded to the nearest whole number, so 399.6 prints as 400. The minutes are printed
// as given.
TEST(QLMAnschlussText, GerundeteMeterUndMinuten) {
    EXPECT_EQ(QLMAnschlussText(15, 0.0), "(0m/15min)");
    EXPECT_EQ(QLMAnschlussText(8, 399.6), "(400m/8min)");
}

// With equal stop names and no coordinates the distance is 0 m. Times are HHMM integers: B arrives
// at 8:10 and A leaves at 8:25, which is a 15-minute wait. The link is entered both ways, B in A's
// VorAnFrt and A in B's FolgeFrt.
TEST(QLMAnschlussfahrten, GleicherNameOhneKoordinaten) {
    TQLMFahrtenliste liste;
    Fahrt(liste, "B", "Dorf", 740, "Markt", 810);
    Fahrt(liste, "A", "Markt", 825, "Bahnhof", 850);
    liste.AnschlussfahrtenSuchen();
    EXPECT_EQ(Eintraege(liste.GetFahrt(1)->VorAnFrt), (std::vector<std::string>{"B (0m/15min)"}));
    EXPECT_EQ(Eintraege(liste.GetFahrt(0)->FolgeFrt), (std::vector<std::string>{"A (0m/15min)"}));
    EXPECT_TRUE(liste.GetFahrt(0)->VorAnFrt.IsEmpty());
    EXPECT_TRUE(liste.GetFahrt(1)->FolgeFrt.IsEmpty());
}

struct TFusswegFall {
    double Meter;
    int Warten;
    bool Anschluss;
};

class QLMFusswegTest : public ::testing::TestWithParam<TFusswegFall> {};

TEST_P(QLMFusswegTest, ZweiNamenMitAbstand) {
    const TFusswegFall& fall = GetParam();
    TQLMFahrtenliste liste;
    TQLMFahrt& b = Fahrt(liste, "B", "Dorf", 700, "Markt", 800);
    b.NachLat = 50.0;
    b.NachLon = 7.0;
    TQLMFahrt& a = Fahrt(liste, "A", "Markt Nord", 800 + fall.Warten, "Bahnhof", 900);
    a.VonLat = NordVon50(fall.Meter);
    a.VonLon = 7.0;
    liste.AnschlussfahrtenSuchen();
    EXPECT_EQ(liste.GetFahrt(1)->VorAnFrt.Count(), fall.Anschluss ? 1 : 0);
    if (fall.Anschluss) {
        EXPECT_EQ(liste.GetFahrt(1)->VorAnFrt[0],
                  "B (" + std::to_string(static_cast<int>(std::lround(fall.Meter))) + "m/" +
                      std::to_string(fall.Warten) + "min)");
    }
}

// These cases mark the bounds. At about 400 m, 7 minutes are too few and 8 are enough. Zero
// minutes link only at the same name. 999 m links, but 1001 m does not. A 61-minute wait fails
// even at 10 m.
INSTANTIATE_TEST_SUITE_P(Alle, QLMFusswegTest,
                         ::testing::Values(TFusswegFall{399.9, 7, false}, TFusswegFall{399.9, 8, true},
                                           TFusswegFall{0, 0, false},  // 0 minutes only at one name
                                           TFusswegFall{10, 1, true}, TFusswegFall{999, 20, true},
                                           TFusswegFall{1001, 30, false}, TFusswegFall{10, 61, false}));

// Z arrives at 8:00. 900 − 800 counts as 60 minutes in HHMM, so a wait of 0 to 60 minutes links.
// Leaving at 9:01 (61 minutes) or at 7:59 (before the arrival) gives no link.
TEST(QLMAnschlussfahrten, WartezeitGrenzenAmGleichenNamen) {
    TQLMFahrtenliste liste;
    Fahrt(liste, "Z", "Dorf", 700, "Markt", 800);
    Fahrt(liste, "Null", "Markt", 800, "X", 830);
    Fahrt(liste, "Sechzig", "Markt", 900, "X", 930);
    Fahrt(liste, "Einundsechzig", "Markt", 901, "X", 930);
    Fahrt(liste, "Frueher", "Markt", 759, "X", 830);
    Fahrt(liste, "Samstag", "Markt", 810, "X", 830, 2);  // another VTAG: never
    liste.AnschlussfahrtenSuchen();
    EXPECT_EQ(Eintraege(liste.GetFahrt(0)->FolgeFrt),
              (std::vector<std::string>{"Null (0m/0min)", "Sechzig (0m/60min)"}));
    // Index 5 is "Samstag", in append order. It differs only in VTAG, so the search links nothing
    // to it.
    EXPECT_TRUE(liste.GetFahrt(5)->VorAnFrt.IsEmpty());
}

// The entry "alt" that was already there stays first, and the new link is appended after it. C has
// an unknown arrival (-1), so it is never a feeder.
TEST(QLMAnschlussfahrten, VorhandeneEintraegeBleibenOhneZeitKeinAnschluss) {
    TQLMFahrtenliste liste;
    TQLMFahrt& a = Fahrt(liste, "A", "Markt", 825, "Bahnhof", 850);
    a.VorAnFrt.Add("alt");
    Fahrt(liste, "B", "Dorf", 740, "Markt", 810);
    Fahrt(liste, "C", "Dorf", 740, "Markt", -1);  // arrival unknown
    liste.AnschlussfahrtenSuchen();
    EXPECT_EQ(Eintraege(liste.GetFahrt(0)->VorAnFrt), (std::vector<std::string>{"alt", "B (0m/15min)"}));
}

struct TEinheitFall {
    std::vector<int> Zaehlungen;
    bool Fahrer;
};

class QLMFahrerzaehlungTest : public ::testing::TestWithParam<TEinheitFall> {};

TEST_P(QLMFahrerzaehlungTest, Einheit) {
    QLMGebietSetzen gebiet(1);
    TQLMFahrtenliste liste;
    int ab = 700;
    for (int z : GetParam().Zaehlungen) {
        QLMFahrtAnhaengen(liste, "7", 1, ab, ab + 10).FGAnz = z;
        ab += 15;
    }
    // Another unit (line 8) in between, known and small.
    QLMFahrtAnhaengen(liste, "8", 1, 700, 710).FGAnz = 1;
    liste.GetFahrt(0)->FahrerZ = !GetParam().Fahrer;
    liste.FahrerzaehlungSuchen();
    for (int i = 0; i + 1 < liste.Count(); ++i) EXPECT_EQ(liste.GetFahrt(i)->FahrerZ, GetParam().Fahrer) << i;
    EXPECT_TRUE(liste.LetzteFahrt()->FahrerZ);
}

// FGAnz -1 means unknown. Expected results: {3, unknown, 12} and {0} give true; {3, 13}, all
// unknown, and {unknown, 40, 2} give false.
INSTANTIATE_TEST_SUITE_P(Alle, QLMFahrerzaehlungTest,
                         ::testing::Values(TEinheitFall{{3, -1, 12}, true}, TEinheitFall{{3, 13}, false},
                                           TEinheitFall{{-1, -1, -1}, false}, TEinheitFall{{0}, true},
                                           TEinheitFall{{-1, 40, 2}, false}));

}  // namespace
