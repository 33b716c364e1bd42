// The quotient computed from small hand-worked fixtures: every expected number is derived by hand in the
// comments, not by the code's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "survey/sbq/SBQNichtBerechenbar.h"
#include "tests/survey/sbq/SBQTestHilfe.h"

namespace {

// Line B, layer 1, hour 5: W = 3 + 3 = 6, w = 2, m = 1, n = 19, PKM = 2 * (25 * 3 * 2000 / 1000) = 300,
//   F = 0.5 * 300 = 150, M = 6/2 * 1 = 3, N = 6/2 * 19 = 57, M^ = 2 * 3 = 6.
// Line B, layer 1, hour 6: W = 3, w = 0, PKM = 25 * 3 * 4 = 300, F = 300 (c = 1).
// Layer 1: F = 450, F' = 150, f = 3, M = 3 * 6 = 18, N = 3 * 57 = 171, d = 2.
//   V: M/N = 2/19; (2*1 - 18/19)^2 = (20/19)^2, (0 - 20/19)^2 = (20/19)^2, V_h = 800/361;
//   V_1 = (36/4) * 800/361 * (450/150)^2 * 2/1 = 129600/361.
// Line B, layer 2, hour 9: W = 1.5, w = 1, m = 2, n = 20, PKM = 147 * 1.5 * 1 = 220.5 = F = F', f = 1,
//   M = 1.5 * 2 = 3, N = 30, d = 1 so V = 0.  Line B: M = 21, N = 201.
// Line a (YVT layer 6 "SA0515", hour 10): W = 4, w = 2, m = 4, n = 10, PKM = 2 * 87 * 2 * 1 = 348,
//   f = 1, M = 2 * 4 = 8, N = 2 * 10 = 20; M/N = 0.4: (1 - 1.6)^2 + (3 - 2.4)^2 = 0.72;
//   V = (16/4) * 0.72 * 1 * 2/1 = 5.76.
TEST(SBQBerechnung, HandgerechneteFixturYVT) {
    TQLMAuswertungsfahrten_OX_VT liste;
    FixturFuellen(liste);
    const TSBQErgebnis e = liste.SBQBerichtYVT(FixturKoeffizienten(), {"U", "A"});
    EXPECT_NEAR(e.MJahr, 21 + 8, 1e-9);
    EXPECT_NEAR(e.NJahr, 201 + 20, 1e-9);
    EXPECT_NEAR(e.VMJahr, 129600.0 / 361 + 5.76, 1e-9);
    EXPECT_NEAR(e.SBQ, 29.0 / 221, 1e-12);
    EXPECT_NEAR(e.VSBQ, (129600.0 / 361 + 5.76) / (221.0 * 221.0), 1e-12);
    EXPECT_NEAR(e.SBQ95, 29.0 / 221 - 1.645 * std::sqrt((129600.0 / 361 + 5.76) / (221.0 * 221.0)), 1e-12);
}

// KMZ: line B as above (local, winter: table 0); line a's layer "SA0515" is no KMZ layer, so a joins no
// cell: M = 21, N = 201, V(M) = 129600/361.
TEST(SBQBerechnung, HandgerechneteFixturKMZ) {
    TQLMAuswertungsfahrten_OX_VT liste;
    FixturFuellen(liste);
    const TSBQErgebnis e = liste.SBQBerichtKMZ(FixturKoeffizienten(), {"U", "A"});
    EXPECT_NEAR(e.MJahr, 21, 1e-9);
    EXPECT_NEAR(e.NJahr, 201, 1e-9);
    EXPECT_NEAR(e.VMJahr, 129600.0 / 361, 1e-9);
    EXPECT_NEAR(e.SBQ, 21.0 / 201, 1e-12);
}

struct Fall {
    const char* Name;
    bool KMZ;
    std::vector<SBQFahrtDaten> Fahrten;
    double M, N, V;
    int LinienPeriode1;
};

// Coefficient tables with g = 2 and c = 3 everywhere, so that a table chosen shows in M.
TSBQKoeffizienten Zweier() {
    TSBQKoeffizienten k;
    for (auto* t : {&k.KMZ[0], &k.KMZ[1], &k.KMZ[2], &k.KMZ[3], &k.YVT}) t->G.fill(2), t->C.fill(3);
    return k;
}

class SBQFall : public testing::TestWithParam<Fall> {};

TEST_P(SBQFall, Ergebnis) {
    const Fall& f = GetParam();
    TQLMAuswertungsfahrten_OX_VT liste;
    for (const auto& d : f.Fahrten) SBQFahrtAnhaengen(liste, d);
    const TSBQErgebnis e = f.KMZ ? liste.SBQBerichtKMZ(Zweier(), {"U", "A"}) : liste.SBQBerichtYVT(Zweier(), {"U", "A"});
    EXPECT_NEAR(e.MJahr, f.M, 1e-9);
    EXPECT_NEAR(e.NJahr, f.N, 1e-9);
    EXPECT_NEAR(e.VMJahr, f.V, 1e-9);
    const std::string zeile = "\\[ L = " + std::to_string(f.LinienPeriode1) + " \\]";
    int gefunden = -1;
    for (int i = 0; i < liste.Bericht.Count(); ++i)
        if (liste.Bericht[i].starts_with("\\[ L = ")) {
            gefunden = i;
            break;
        }
    ASSERT_GE(gefunden, 0);
    EXPECT_EQ(liste.Bericht[gefunden], zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SBQFall,
    testing::Values(
        // The SBE-only trip is not surveyed but runs: W = 2, w = 1, M = 2/1 * 1 * g 2 = 4 (f = 1),
        // N = 2 * 9 = 18; PKM = 25 + 25; one surveyed trip, d = 1: V = 0.
        Fall{"SBE2OhneNormalNurInWundPKM", true,
             {{1, 'W', 'L', "L1", "MF0509", 5, 1, 1, 9, "KB", 1000},
              {1, 'W', 'L', "L1", "MF0509", 5, 1, 2, -1, "KB", 1000}},
             4, 18, 0, 1},
        // Hour 5 surveyed (PKM 25), hour 6 not surveyed (PKM 75): f = (25+75)*3 / (25*3) = 4;
        // M = 4 * 2 * 1 = 8, N = 4 * 4 = 16.
        Fall{"NichtErhobeneStundeHebtF", true,
             {{1, 'W', 'L', "L1", "MF0509", 5, 1, 1, 4, "KB", 1000},
              {1, 'W', 'L', "L1", "MF0509", 6, 1, -1, -1, "KB", 3000}},
             8, 16, 0, 1},
        // Line type N: g = c = 1: M = 2/1 * 1 = 2, N = 2 * 4 = 8.
        Fall{"KMZLinientypNOhneTabelle", true, {{1, 'W', 'N', "L1", "MF0509", 5, 2, 1, 4, "", 1000}}, 2, 8, 0, 1},
        // Season J: g = c = 1 as well.
        Fall{"KMZJahreszeitJOhneTabelle", true, {{1, 'J', 'L', "L1", "MF0509", 5, 2, 1, 4, "", 1000}}, 2, 8, 0, 1},
        // Local in winter: g = 2, M = 4.
        Fall{"KMZLokalWinterMitTabelle", true, {{1, 'W', 'L', "L1", "MF0509", 5, 2, 1, 4, "", 1000}}, 4, 8, 0, 1},
        // Regional in summer, YVT for any line: g = 2 again.
        Fall{"KMZRegionalSommerMitTabelle", true, {{1, 'S', 'R', "L1", "MF0509", 5, 2, 1, 4, "", 1000}}, 4, 8, 0, 1},
        Fall{"YVTAlleLinien", false, {{1, 'J', 'X', "L1", "MF0509", 5, 2, 1, 4, "", 1000}}, 4, 8, 0, 1},
        // The hour-6 trip without length adds W but no seat kilometres: f = 1, M = 2, N = 4.
        Fall{"LaengeMinus1OhnePlatzkilometer", true,
             {{1, 'W', 'L', "L1", "MF0509", 5, 1, 1, 4, "KB", 1000},
              {1, 'W', 'L', "L1", "MF0509", 6, 5, -1, -1, "KB", -1}},
             2, 4, 0, 1},
        // Period 5 takes no part: its line is none of period 1, its counts add nothing to the period-1
        // trip's M = 2/1 * 1 * g 2 = 4 and N = 2 * 4 = 8.
        Fall{"Periode5Ignoriert", true,
             {{5, 'W', 'L', "L1", "MF0509", 5, 2, 1, 4, "", 1000},
              {1, 'W', 'L', "L2", "MF0509", 5, 2, 1, 4, "", 1000}},
             4, 8, 0, 1},
        // Unknown layer and an hour outside the layer: no cell, but both lines count besides the third,
        // whose cell alone gives M = 4 and N = 8.
        Fall{"UnbekannteSchichtUndStunde", true,
             {{1, 'W', 'L', "L1", "XX9999", 5, 2, 1, 4, "", 1000},
              {1, 'W', 'L', "L2", "MF0509", 9, 2, 1, 4, "", 1000},
              {1, 'W', 'L', "L3", "MF0509", 5, 2, 1, 4, "", 1000}},
             4, 8, 0, 3},
        // Two surveyed trips in one cell (d = 2, W = 2, w = 2), g = 2: M = W/w * m * g = 1 * 1 * 2 = 2,
        // N = 1 * 8 = 8, M/N = 1/4;
        // V_h = (2*1 - 3/4)^2 + (0 - 5/4)^2 = 25/16 + 25/16 = 50/16; V = 1 * 50/16 * 1 * 2 = 6.25.
        Fall{"ZweiErhobeneMitVarianz", false,
             {{1, 'W', 'L', "L1", "MF0509", 5, 1, 1, 3, "", 1000},
              {1, 'W', 'L', "L1", "MF0509", 5, 1, 0, 5, "", 1000}},
             2, 8, 6.25, 1}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.Name); });

// Trips from which no quotient follows: the computation refuses them before it writes a report line, so
// neither a report nor a result that is no number reaches the user.
struct NichtBerechenbarFall {
    const char* Name;
    std::vector<SBQFahrtDaten> Fahrten;
    ESBQNichtBerechenbar::TGrund Grund;
    bool KoeffizientKeineZahl = false;
};

// Failures name the case.
void PrintTo(const NichtBerechenbarFall& fall, std::ostream* os) { *os << fall.Name; }

class SBQNichtBerechenbarFall : public testing::TestWithParam<NichtBerechenbarFall> {};

TEST_P(SBQNichtBerechenbarFall, AbgelehntOhneBericht) {
    const NichtBerechenbarFall& f = GetParam();
    TQLMAuswertungsfahrten_OX_VT liste;
    // A report of an earlier computation does not stay.
    SBQFahrtAnhaengen(liste, {1, 'W', 'L', "L0", "MF0509", 5, 2, 1, 4, "", 1000});
    liste.SBQBerichtKMZ(Zweier(), {"U", "A"});
    ASSERT_GT(liste.Bericht.Count(), 0);
    liste.Clear();
    for (const auto& d : f.Fahrten) SBQFahrtAnhaengen(liste, d);
    TSBQKoeffizienten k = Zweier();
    if (f.KoeffizientKeineZahl) k.KMZ[0].G[0] = std::numeric_limits<double>::quiet_NaN();
    for (const bool kmz : {true, false}) {
        if (f.KoeffizientKeineZahl && !kmz) continue;  // the YVT tables hold numbers
        try {
            const TSBQErgebnis e = kmz ? liste.SBQBerichtKMZ(k, {"U", "A"}) : liste.SBQBerichtYVT(k, {"U", "A"});
            ADD_FAILURE() << "berechnet: SBQ = " << e.SBQ << ", SBQ_95 = " << e.SBQ95;
        } catch (const ESBQNichtBerechenbar& fehler) {
            EXPECT_EQ(fehler.Grund, f.Grund);
            EXPECT_EQ(fehler.Message, SBQNichtBerechenbarMeldung(f.Grund, {}));
        }
        EXPECT_EQ(liste.Bericht.Count(), 0) << liste.Bericht.GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SBQNichtBerechenbarFall,
    testing::Values(
        NichtBerechenbarFall{"KeineFahrten", {}, ESBQNichtBerechenbar::TGrund::KeineZaehlungen},
        // A trip list as "Fahrtenliste exportieren" writes it: no trips per period, no counts.
        NichtBerechenbarFall{"OhneZaehlungen",
                             {{1, 'W', 'L', "L1", "MF0509", 5, 0, -1, -1, "", 1000}},
                             ESBQNichtBerechenbar::TGrund::KeineZaehlungen},
        NichtBerechenbarFall{"NurNichtErhobene",
                             {{1, 'W', 'L', "L1", "MF0509", 5, 2, -1, -1, "", 1000},
                              {1, 'W', 'L', "L1", "MF0509", 6, 2, 3, -1, "", 1000}},
                             ESBQNichtBerechenbar::TGrund::KeineZaehlungen},
        // Counted, but in no period or no cell: N_Jahr = 0.
        NichtBerechenbarFall{"NurPeriode5",
                             {{5, 'W', 'L', "L1", "MF0509", 5, 2, 1, 4, "", 1000}},
                             ESBQNichtBerechenbar::TGrund::KeineFahrgaeste},
        NichtBerechenbarFall{"UnbekannteSchicht",
                             {{1, 'W', 'L', "L1", "XX9999", 5, 2, 1, 4, "", 1000}},
                             ESBQNichtBerechenbar::TGrund::KeineFahrgaeste},
        // Only disabled passengers counted: M > 0 over N = 0.
        NichtBerechenbarFall{"NormalNull",
                             {{1, 'W', 'L', "L1", "MF0509", 5, 2, 3, 0, "", 1000}},
                             ESBQNichtBerechenbar::TGrund::KeineFahrgaeste},
        NichtBerechenbarFall{"KoeffizientKeineZahl",
                             {{1, 'W', 'L', "L1", "MF0509", 5, 2, 1, 4, "", 1000}},
                             ESBQNichtBerechenbar::TGrund::KeineZahl, true}),
    [](const testing::TestParamInfo<NichtBerechenbarFall>& i) { return std::string(i.param.Name); });

TEST(SBQNichtBerechenbar, MeldungNenntDieDateien) {
    using G = ESBQNichtBerechenbar::TGrund;
    EXPECT_EQ(SBQNichtBerechenbarMeldung(G::KeineZaehlungen, {"/t/Fahrten.csv"}),
              "Die Datei /t/Fahrten.csv enthält keine Zählungen (SBE und NORMAL), aus denen sich der "
              "Schwerbehindertenquotient berechnen lässt.");
    EXPECT_EQ(SBQNichtBerechenbarMeldung(G::KeineZaehlungen, {"/t/a.csv", "/t/b.csv"}),
              "Die Dateien /t/a.csv, /t/b.csv enthalten keine Zählungen (SBE und NORMAL), aus denen sich der "
              "Schwerbehindertenquotient berechnen lässt.");
    EXPECT_EQ(SBQNichtBerechenbarMeldung(G::KeineFahrgaeste, {"/t/a.csv"}),
              "Aus den Zählungen der Datei /t/a.csv lässt sich kein Schwerbehindertenquotient berechnen: die "
              "hochgerechnete Zahl der übrigen Fahrgäste (N_Jahr) ist 0.");
    EXPECT_EQ(SBQNichtBerechenbarMeldung(G::KeineZahl, {"/t/a.csv", "/t/b.csv"}),
              "Aus den Zählungen der Dateien /t/a.csv, /t/b.csv lässt sich kein Schwerbehindertenquotient "
              "berechnen: das Ergebnis ist keine Zahl.");
    EXPECT_EQ(SBQNichtBerechenbarMeldung(G::KeineZaehlungen, {}),
              "Die Erhebungsdaten enthalten keine Zählungen (SBE und NORMAL), aus denen sich der "
              "Schwerbehindertenquotient berechnen lässt.");
}

}  // namespace
