// Editing operations of line timetables: rows, trips, single cells, time shifts, twin rows, automatic
// fillings, night copies, on-demand conversion, duplicates and sorting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

std::vector<int> Reihe(std::initializer_list<int> werte) {
    return werte;
}

}  // namespace

// --- Rows -----------------------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, HStEinfuegenVerschiebtZeilenMitAllenDaten) {
    //            F1     F2
    // H1 (A)   0800   0900    footnote 11, bold
    // H2 (B)   0805   0905    on-demand range of F1
    // H3 (C)   0810     -
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}}, {2, {805, 905}}, {3, {810, -1}}});
    plan.HStAttribute.SetAttribut(1, 11);
    plan.SetFett(1, true);
    plan.BedarfHalte.EintragHinzufugen(1, 1, 2, 2);
    plan.SetZeitenModell(0);  // editing expands first

    plan.HStEinfugen(1);
    EXPECT_EQ(plan.GetZeitenModell(), 1);
    ASSERT_EQ(plan.GetHStAnz(), 4);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({-1, -1}));
    EXPECT_EQ(plan.HStNummer[1], 0);
    EXPECT_EQ(plan.HStAttribute.GetAttribut(1), 0);
    EXPECT_EQ(plan.GetHStFlags(1), 0);
    EXPECT_EQ(plan.HStAttribute.GetAttribut(2), 11);
    EXPECT_TRUE(plan.IstFett(2));
    EXPECT_EQ(plan.HStNummer[2], 1);
    EXPECT_EQ(plan.ZugeordneteHStNummer[4], 3);
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({-1, 800, 805, 810}));
    EXPECT_TRUE(plan.BedarfHalte.IstBedarfHalt(1, 1, 3));
    EXPECT_FALSE(plan.BedarfHalte.IstBedarfHalt(1, 1, 2));

    plan.HStEinfugen(6);  // beyond the end plus one: nothing
    EXPECT_EQ(plan.GetHStAnz(), 4);
    plan.HStEinfugen(5);  // append
    EXPECT_EQ(plan.GetHStAnz(), 5);
    EXPECT_EQ(ZeilenZellen(plan, 5), Reihe({-1, -1}));
}

TEST(LinienPlanBearbeiten, EinfuegenAnDenGrenzenAendertNichts) {
    TLinienPlan plan(nullptr);
    plan.SetHStAnz(150);
    plan.SetFahrtenAnzahl(750);
    plan.SetZeit(750, 150, 1234);
    plan.HStEinfugen(1);
    plan.FahrtEinfugen(1);
    EXPECT_EQ(plan.GetHStAnz(), 150);
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 750);
    EXPECT_EQ(plan.GetZeit(750, 150), 1234);
    // Cell inserts that would need a new row or trip do nothing rather than lose the last cell.
    plan.ZelleVertikalEinfugen(750, 1);
    plan.ZelleHorizontalEinfugen(1, 150);
    EXPECT_EQ(plan.GetZeit(750, 150), 1234);
    EXPECT_EQ(plan.GetZeit(750, 149), -1);
}

TEST(LinienPlanBearbeiten, LeererPlanBekommtErsteZeileUndFahrt) {
    TLinienPlan plan(nullptr);
    plan.HStEinfugen(7);
    EXPECT_EQ(plan.GetHStAnz(), 1);
    plan.FahrtEinfugen(9);
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 1);
    EXPECT_EQ(plan.GetZeit(1, 1), -1);
    EXPECT_TRUE(plan.IstLeer(1));
}

TEST(LinienPlanBearbeiten, HStLoschen) {
    //            F1
    // H1 (A)   0800
    // H2 (B)   0805   <- deleted; the only row of an on-demand range
    // H3 (C)   0810      range [3, 3] moves to [2, 2]
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {3, {810}}});
    plan.SetNurEinsteigen(3, true);
    plan.BedarfHalte.EintragHinzufugen(1, 1, 2, 2);
    plan.BedarfHalte.EintragHinzufugen(-1, 1, 3, 3);
    plan.HStLoschen(2);
    ASSERT_EQ(plan.GetHStAnz(), 2);
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({800, 810}));
    EXPECT_EQ(plan.HStNummer[2], 3);
    EXPECT_TRUE(plan.IstNurEinsteigen(2));
    EXPECT_EQ(plan.HStNummer[3], 0);  // the freed row is zeroed
    ASSERT_EQ(plan.BedarfHalte.Count(), 1);
    EXPECT_EQ(plan.BedarfHalte.Items(0), (TBedarfHalt{-1, 2, 2}));
    plan.HStLoschen(3);  // beyond the rows: nothing
    EXPECT_EQ(plan.GetHStAnz(), 2);
}

TEST(LinienPlanBearbeiten, HStTauschen) {
    auto hst = TestHaltestellen({"A", "B", "C"});
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800, 900}}, {2, {805, 905}}, {3, {810, 910}}});
    plan.HStAttribute.SetAttribut(1, 5);
    plan.SetBarrierefrei(3, true);
    EXPECT_EQ(plan.GetHaltestelle(1)->Name, "A");
    plan.BedarfHalte.EintragHinzufugen(1, 2, 1, 2);
    plan.HStTauschen(1, 3);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({810, 910}));
    EXPECT_EQ(ZeilenZellen(plan, 3), Reihe({800, 900}));
    EXPECT_EQ(plan.HStAttribute.GetAttribut(3), 5);
    EXPECT_TRUE(plan.IstBarrierefrei(1));
    EXPECT_EQ(plan.GetHaltestelle(1)->Name, "C");
    EXPECT_FALSE(plan.BedarfHalte.IstBedarfHalt(1, 2, 1));
    EXPECT_TRUE(plan.BedarfHalte.IstBedarfHalt(1, 2, 2));
    EXPECT_TRUE(plan.BedarfHalte.IstBedarfHalt(1, 2, 3));
}

// --- Trips ----------------------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, FahrtenEinfuegenLoeschenTauschen) {
    //            F1     F2     F3
    // H1       0800   0900   1000
    // H2       0805   0905   1005
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900, 1000}}, {2, {805, 905, 1005}}});
    plan.SetFussnote1(2, 4);
    plan.SetASTFahrt(2, true);
    plan.SetFussnoteFA(2, 6);
    plan.BedarfHalte.EintragHinzufugen(-1, 3, 1, 1);

    plan.FahrtEinfugen(2);
    ASSERT_EQ(plan.GetFahrtenAnzahl(), 4);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({800, -1, 900, 1000}));
    EXPECT_EQ(plan.GetFussnote1(2), 0);
    EXPECT_FALSE(plan.IstASTFahrt(2));
    EXPECT_TRUE(plan.IstLeer(2));
    EXPECT_EQ(plan.GetFussnote1(3), 4);
    EXPECT_TRUE(plan.IstASTFahrt(3));
    EXPECT_EQ(plan.GetFussnoteFA(3), 6);
    EXPECT_TRUE(plan.BedarfHalte.IstBedarfHalt(-1, 4, 1));

    plan.FahrtenTauschen(1, 3);
    EXPECT_EQ(ZeilenZellen(plan, 2), Reihe({905, -1, 805, 1005}));
    EXPECT_EQ(plan.GetFussnote1(1), 4);
    EXPECT_EQ(plan.GetFussnoteFA(1), 6);

    plan.FahrtLoschen(1);
    ASSERT_EQ(plan.GetFahrtenAnzahl(), 3);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({-1, 800, 1000}));
    EXPECT_EQ(plan.GetFussnote1(1), 0);
    EXPECT_EQ(plan.GetFussnote1(4), 0);  // the freed trip is zeroed
    EXPECT_EQ(plan.FahrtByte[4], 0);
    EXPECT_TRUE(plan.BedarfHalte.IstBedarfHalt(-1, 3, 1));
}

// --- Single cells ---------------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, ZellenVertikal) {
    //            F1     F2
    // H1       0800   0900
    // H2       0805   0905
    // H3       0810     -
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}}, {2, {805, 905}}, {3, {810, -1}}});
    plan.ZelleVertikalEinfugen(2, 1);  // last cell of F2 empty: no new row
    EXPECT_EQ(plan.GetHStAnz(), 3);
    EXPECT_EQ(FahrtZellen(plan, 2), Reihe({-1, 900, 905}));
    plan.ZelleVertikalEinfugen(1, 2);  // last cell of F1 full: a row is appended
    EXPECT_EQ(plan.GetHStAnz(), 4);
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({800, -1, 805, 810}));
    EXPECT_EQ(FahrtZellen(plan, 2), Reihe({-1, 900, 905, -1}));
    plan.ZelleVertikalLoschen(1, 1);
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({-1, 805, 810, -1}));
}

TEST(LinienPlanBearbeiten, ZellenHorizontal) {
    //            F1     F2
    // H1       0800   0900
    // H2       0805     -
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}}, {2, {805, -1}}});
    plan.ZelleHorizontalEinfugen(1, 2);
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 2);
    EXPECT_EQ(ZeilenZellen(plan, 2), Reihe({-1, 805}));
    plan.ZelleHorizontalEinfugen(1, 1);  // the last trip's cell is full: a trip is appended
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 3);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({-1, 800, 900}));
    EXPECT_EQ(ZeilenZellen(plan, 2), Reihe({-1, 805, -1}));
    plan.ZelleHorizontalLoschen(1, 1);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({800, 900, -1}));
}

// --- Time shifts ----------------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, ZeitenVerschieben) {
    struct Fall {
        int wert;
        int betrag;
        int erwartet;
    };
    const Fall faelle[] = {
        {5, -10, -1},       // before 0:00: empty
        {3140, 30, 3159},   // beyond 31:59: cut
        {800, 130, 930},    // the amount is hhmm: 90 minutes
        {2355, 10, 2405},
        {10805, 10, 10805}, // marked value: no time, unchanged
        {3201, 10, 3201},   // destination marker unchanged
    };
    for (const Fall& fall : faelle) {
        TLinienPlan plan(nullptr);
        PlanFuellen(plan, {{1, {fall.wert}}});
        plan.ZeitenVerschieben(1, 1, fall.betrag);
        EXPECT_EQ(plan.GetZeit(1, 1), fall.erwartet) << fall.wert << " + " << fall.betrag;
    }
}

TEST(LinienPlanBearbeiten, ZeitenVerschiebenAbZeileOhneAnschlusszeilen) {
    //            F1
    // H1       0800    before the first row: stays
    // H2       0805
    // H3       0010    connection row: stays
    // H4       0815
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {9, {10}}, {3, {815}}});
    plan.SetAnschlusszeile(3, true);
    plan.ZeitenVerschieben(1, 2, 10);
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({800, 815, 10, 825}));
    // Data plans add plainly.
    PlanFuellen(plan, {{1, {58}}}, 8);
    plan.ZeitenVerschieben(1, 1, 10);
    EXPECT_EQ(plan.GetZeit(1, 1), 68);
}

// --- Twin rows ------------------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, ZeitenAnhebenInLeereAnkunftszeile) {
    //                 F1     F2
    // H1 (A)        0800   0900
    // H2 (B 'a')      -    0903    arrival row
    // H3 (B 'a')    0805   0905    departure row, bold
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900}}, {2, {-1, 903}}, {2, {805, 905}}});
    plan.SetHStFlags(2, 512);
    plan.SetHStFlags(3, 512 | 8);  // only the bold bit differs
    EXPECT_TRUE(plan.ZeitenAnheben(1));
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({800, 805, -1}));
    EXPECT_FALSE(plan.ZeitenAnheben(2));  // the row above holds a time
    EXPECT_EQ(FahrtZellen(plan, 2), Reihe({900, 903, 905}));

    EXPECT_TRUE(plan.ZeitenAbsenken(1));
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({800, -1, 805}));
}

TEST(LinienPlanBearbeiten, ZwillingstestDerRichtungen) {
    // The barrier-free bit is ignored only when moving down.
    //                 F1
    // H1 (B)          -      barrier-free
    // H2 (B)        0805
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{2, {-1}}, {2, {805}}});
    plan.SetBarrierefrei(1, true);
    EXPECT_FALSE(plan.ZeitenAnheben(1));
    PlanFuellen(plan, {{2, {805}}, {2, {-1}}});
    plan.SetBarrierefrei(2, true);
    EXPECT_TRUE(plan.ZeitenAbsenken(1));
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({-1, 805}));
    // Another stop in between is no twin.
    PlanFuellen(plan, {{2, {-1}}, {3, {805}}});
    EXPECT_FALSE(plan.ZeitenAnheben(1));
}

TEST(LinienPlanBearbeiten, HStBuchstabeWechseln) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800}}});
    plan.SetFett(1, true);
    plan.HStBuchstabeWechseln(1, true);
    EXPECT_EQ(plan.GetHaltepunkt(1), 'a');
    EXPECT_TRUE(plan.IstFett(1));
    plan.HStBuchstabeWechseln(1, false);
    EXPECT_EQ(plan.GetHaltepunkt(1), 0);
    plan.HStBuchstabeWechseln(1, false);
    EXPECT_EQ(plan.GetHaltepunkt(1), 'O');
}

// --- Automatic fillings ---------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, FettMarkierungVorgeben) {
    //                 F1     F2
    // H1 (A)        0800     -     start of F1
    // H2 (B)        0805   0900    start of F2
    // H3 (C)        0810   0905    } same assigned stop
    // H4 (C)        0811   0906    }
    // H5 (D)        0815     -     end of F1
    // H6 (E)          -    0910    end of F2
    auto hst = TestHaltestellen({"A", "B", "C", "D", "E"});
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800, -1}}, {2, {805, 900}}, {3, {810, 905}}, {3, {811, 906}}, {4, {815, -1}},
                       {5, {-1, 910}}});
    plan.FettMarkierungVorgeben();
    std::vector<bool> fett;
    for (int r = 1; r <= 6; ++r) fett.push_back(plan.IstFett(r));
    EXPECT_EQ(fett, (std::vector<bool>{true, true, true, true, true, true}));

    // Nothing when a row is bold already, and nothing in data plans.
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {3, {810}}});
    plan.SetFett(2, true);
    plan.FettMarkierungVorgeben();
    EXPECT_FALSE(plan.IstFett(1));
    PlanFuellen(plan, {{1, {1}}, {2, {2}}}, 8);
    plan.FettMarkierungVorgeben();
    EXPECT_FALSE(plan.IstFett(1));
}

TEST(LinienPlanBearbeiten, UZZeitenBerechnen) {
    //                      F1     F2
    // H1 Markt           0800   0900
    // H2 ^Ziel (kind 3)    -      -      no ordinary stop: skipped for "-UZoben"
    // H3 -UZoben           -     0002    already filled: stays
    // H4 Bahnhof         0812   0912
    // H5 -UZunten          -      -
    // H6 Post            0820     -
    // H7 Ende            0830   0930
    auto hst = TestHaltestellen({"Markt", "^Ziel", "-UZoben", "Bahnhof", "-UZunten", "Post", "Ende"});
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800, 900}}, {2, {-1, -1}}, {3, {-1, 2}}, {4, {812, 912}}, {5, {-1, -1}},
                       {6, {820, -1}}, {7, {830, 930}}});
    plan.SetAnschlusszeile(3, true);
    plan.SetAnschlusszeile(5, true);
    plan.UZZeitenBerechnen();
    EXPECT_EQ(plan.GetZeit(1, 3), 12);   // 0812 - 0800
    EXPECT_EQ(plan.GetZeit(2, 3), 2);
    EXPECT_EQ(plan.GetZeit(1, 5), 8);    // 0820 - 0812
    EXPECT_EQ(plan.GetZeit(2, 5), -1);   // no value at Post
    EXPECT_EQ(plan.GetZeit(1, 2), -1);
}

TEST(LinienPlanBearbeiten, NachtBusFahrtenHinzufugen) {
    //            F1     F2
    // H1       0015   2330
    // H2       3201     -
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {15, 2330}}, {2, {3201, -1}}});
    plan.SetFussnote1(2, 8);
    plan.SetNiederflurFahrt(1, true);
    plan.BedarfHalte.EintragHinzufugen(1, 1, 1, 1);
    plan.NachtBusFahrtenHinzufugen();
    ASSERT_EQ(plan.GetFahrtenAnzahl(), 4);
    EXPECT_EQ(FahrtZellen(plan, 3), Reihe({2415, 3201}));
    EXPECT_EQ(FahrtZellen(plan, 4), Reihe({4730, -1}));  // no valid time any more
    EXPECT_EQ(plan.GetFussnote1(4), 8);
    EXPECT_TRUE(plan.IstNiederflurFahrt(3));
    EXPECT_FALSE(plan.BedarfHalte.IstBedarfHalt(1, 3, 1));

    TLinienPlan gross(nullptr);
    gross.SetHStAnz(1);
    gross.SetFahrtenAnzahl(376);
    EXPECT_THROW(gross.NachtBusFahrtenHinzufugen(), ERangeError);
    EXPECT_EQ(gross.GetFahrtenAnzahl(), 376);
}

TEST(LinienPlanBearbeiten, ZeitenZuBedarfHalte) {
    //            F1      F2
    // H1      30805    0900
    // H2      10810   20905
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {30805, 900}}, {2, {10810, 20905}}});
    plan.BedarfHalte.EintragHinzufugen(1, 2, 1, 2);  // removed first
    plan.ZeitenZuBedarfHalte();
    EXPECT_EQ(FahrtZellen(plan, 1), Reihe({805, 810}));
    EXPECT_EQ(FahrtZellen(plan, 2), Reihe({900, 905}));
    EXPECT_EQ(plan.BedarfHalte.Eintraege(),
              (std::vector<TBedarfHalt>{{1, 1, 1}, {1, 2, 2}, {-1, 1, 1}, {-2, 2, 2}}));
}

// --- Duplicates -----------------------------------------------------------------------------------------

TEST(LinienPlanBearbeiten, DoppelteFahrtenEntfernen) {
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 800, 800, 800, 800}}, {2, {805, 805, 805, 805, 805}}});
    EXPECT_EQ(plan.DoppelteFahrtenEntfernen(), 4);
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 1);

    // Trips differing in a footnote, a trip number or an on-demand range stay.
    PlanFuellen(plan, {{1, {800, 800, 800, 800}}, {2, {805, 805, 805, 805}}});
    plan.SetFussnote1(2, 3);
    TFahrtattribut zug;
    zug.Zug = "4711";
    plan.SetAttribute(3, zug);
    plan.BedarfHalte.EintragHinzufugen(1, 1, 2, 2);
    plan.BedarfHalte.EintragHinzufugen(1, 4, 2, 2);
    EXPECT_EQ(plan.DoppelteFahrtenEntfernen(), 1);  // trip 4 equals trip 1 with its range
    EXPECT_EQ(plan.GetFahrtenAnzahl(), 3);
}

// --- Sorting --------------------------------------------------------------------------------------------

TEST(LinienPlanSortieren, NachZeit) {
    //            F1     F2     F3     F4
    // H1       0900   0800     -      -
    // H2       0905   0805     -      -
    // H3         -      -    0700   0600    (F3, F4 never share a row with F1, F2)
    // H4         -      -    0705   0605
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {900, 800, -1, -1}}, {2, {905, 805, -1, -1}}, {3, {-1, -1, 700, 600}},
                       {4, {-1, -1, 705, 605}}});
    plan.SetFussnote1(1, 1);  // kept with its trip
    plan.FahrtenSortieren(0);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({-1, -1, 800, 900}));
    EXPECT_EQ(ZeilenZellen(plan, 3), Reihe({600, 700, -1, -1}));
    EXPECT_EQ(plan.GetFussnote1(4), 1);
}

TEST(LinienPlanSortieren, NachZeitEinTripEndetVorDemAnderen) {
    // F1 runs later in the lower rows; F2 ends (H2) before F1 starts (H3).
    //            F1     F2
    // H1         -    0700
    // H2         -    0710
    // H3       0720     -
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {-1, 700}}, {2, {-1, 710}}, {3, {720, -1}}});
    plan.FahrtenSortieren(0);
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({700, -1}));
    EXPECT_EQ(ZeilenZellen(plan, 3), Reihe({-1, 720}));
}

TEST(LinienPlanSortieren, NachFussnotenWegUndLinie) {
    //            F1     F2     F3
    // H1 (A)   0800   0700   0900
    // H2 (B)   0805     -    0905
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 700, 900}}, {2, {805, -1, 905}}});
    plan.SetFussnote1(1, 5);
    plan.SetFussnote1(2, 2);
    plan.SetFussnote1(3, 2);
    plan.FahrtenSortieren(1);  // footnote 2, 2, 5; ties by time
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({700, 900, 800}));

    plan.FahrtenSortieren(2);  // shorter route first, then time
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({700, 800, 900}));

    TFahrtattribut linie;
    linie.Linie = "B";
    plan.SetAttribute(1, linie);
    linie.Linie = "A";
    plan.SetAttribute(3, linie);
    plan.FahrtenSortieren(3);  // "" < "A" < "B"
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({800, 900, 700}));

    plan.SetFussnoteFA(1, 9);
    plan.SetFussnoteFA(2, 1);
    plan.SetFussnoteFA(3, 1);
    plan.FahrtenSortieren(4);  // FA 1, 1, 9; ties by time
    EXPECT_EQ(ZeilenZellen(plan, 1), Reihe({700, 900, 800}));
}
