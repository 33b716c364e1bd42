// Queries of line timetables: start, end and course of trips, times at a stop, sections, footnotes,
// the blocks of data plans with their stop-sequence search, and the neighbour collection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/LinienList.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/VorNachHaltestellen.h"

namespace {

std::vector<int> Zeilen(const THStZeilen& zeilen) {
    return {zeilen.Zeilen.begin(), zeilen.Zeilen.begin() + zeilen.Anzahl};
}

std::vector<int> Werte(const TTarifWerte& werte) {
    return {werte.Werte.begin(), werte.Werte.begin() + werte.Anzahl};
}

std::vector<int> Liste(const TIntegerList& liste) {
    return liste.Werte();
}

// Eight ordinary stops A..H, the connection row "-" and a stop that is no real stop.
std::unique_ptr<THaltestellen> Haltestellen8() {
    return TestHaltestellen({"A", "B", "C", "D", "E", "F", "G", "H", "-", "!kein Halt"});
}

}  // namespace

// --- Start, end and course of a trip -------------------------------------------------------------------

TEST(LinienPlanAbfragen, GleicheZeitInZweiZeilen) {
    //            F1
    // H1 A        -
    // H2 B        -
    // H3 C      0800   start (equal times: upper row)
    // H4 D        -
    // H5 E      0800
    // H6 F        -
    // H7 G      0800   end (equal times: lower row)
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {-1}}, {2, {-1}}, {3, {800}}, {4, {-1}}, {5, {800}}, {6, {-1}}, {7, {800}}});
    EXPECT_EQ(plan.StartHStPos(1, false), 3);
    EXPECT_EQ(plan.ZielHStPos(1, false), 7);
    THStZeilen folge;
    EXPECT_EQ(plan.FahrtHStFolge(1, false, folge), 3);
    EXPECT_EQ(Zeilen(folge), (std::vector<int>{3, 5, 7}));
}

TEST(LinienPlanAbfragen, FolgeNachZeitNichtNachZeile) {
    //            F1
    // H1 A      0800
    // H2 B        -
    // H3 C      0805
    // H4 D      0806   not a real stop: in the course, but never start or end
    // H5 E      0803
    // H6 F      0810
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {-1}}, {3, {805}}, {10, {806}}, {5, {803}}, {6, {810}}});
    THStZeilen folge;
    plan.FahrtHStFolge(1, false, folge);
    EXPECT_EQ(Zeilen(folge), (std::vector<int>{1, 5, 3, 4, 6}));
    TIntegerList liste{99};
    plan.FahrtHStFolgeListe(1, false, liste);
    EXPECT_EQ(Liste(liste), (std::vector<int>{1, 5, 3, 4, 6}));

    // The edge case of three rows: 0800, 0805 (row 5), 0803 (row 3) gives 1, 3, 5.
    PlanFuellen(plan, {{1, {800}}, {2, {-1}}, {3, {803}}, {4, {-1}}, {5, {805}}});
    plan.FahrtHStFolge(1, false, folge);
    EXPECT_EQ(Zeilen(folge), (std::vector<int>{1, 3, 5}));
}

TEST(LinienPlanAbfragen, StartUndZielUeberspringen) {
    //            F1
    // H1 A      0800   double ring section
    // H2 B      0805
    // H3 C      0810   left out of stop timetables
    // H4 D      0815   double ring section
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {3, {810}}, {4, {815}}});
    plan.SetDoppelterRingabschnitt(1, true);
    plan.SetDoppelterRingabschnitt(4, true);
    plan.SetFurAushangDeaktiviert(3, true);
    EXPECT_EQ(plan.StartHStPos(1, false), 1);
    EXPECT_EQ(plan.StartHStPos(1, true), 2);
    EXPECT_EQ(plan.ZielHStPos(1, false), 4);
    EXPECT_EQ(plan.ZielHStPos(1, true), 3);
    EXPECT_EQ(plan.ZielHStPosition(1, true, true), 2);
    THStZeilen folge;
    plan.FahrtHStFolge(1, true, folge);
    EXPECT_EQ(Zeilen(folge), (std::vector<int>{2, 3}));
    // A trip without times has neither start nor end, and no course.
    PlanFuellen(plan, {{1, {-1}}, {2, {3201}}});
    EXPECT_EQ(plan.StartHStPos(1, false), 0);
    EXPECT_EQ(plan.FahrtHStFolge(1, false, folge), 0);
}

TEST(LinienPlanAbfragen, FahrtZielHStNummer) {
    //              F1     F2
    // H1 A/A     0800   0900
    // H2 B/F     3201   0905     destination marker in F1
    // H3 C/G     0810   0910
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800, 900}}, {2, {3201, 905}}, {3, {810, 910}}});
    plan.ZugeordneteHStNummer[2] = 6;
    plan.ZugeordneteHStNummer[3] = 7;
    EXPECT_EQ(plan.FahrtZielHStNummer(1, false), 2);  // HStNummer of the marker row
    EXPECT_EQ(plan.FahrtZielHStNummer(2, false), 7);  // assigned number of the last row
    plan.VMittel = 14;
    EXPECT_EQ(plan.FahrtZielHStNummer(2, false), 0);
    EXPECT_EQ(plan.FahrtZielHStNummer(1, false), 2);
}

TEST(LinienPlanAbfragen, FahrtHStNummernEinmalJeHaltepunkt) {
    //               F1
    // H1 A         0800
    // H2 B 'a'     0805   arrival
    // H3 B 'a'     0807   departure
    // H4 B 'b'     0808   other pole of B
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {2, {807}}, {2, {808}}});
    plan.SetHStFlags(2, 512);
    plan.SetHStFlags(3, 512);
    plan.SetHStFlags(4, 1024);
    TIntegerList nummern;
    plan.FahrtHStNummernListe(1, false, nummern);
    EXPECT_EQ(Liste(nummern), (std::vector<int>{1, 2, 2}));
}

TEST(LinienPlanAbfragen, FahrtPassiertOhneHalt) {
    //            F1     F2
    // H1 A      0800   0800
    // H2 B        -      -
    // H3 C      0810   0750    F2 runs backwards in time
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800, 800}}, {2, {-1, -1}}, {3, {810, 750}}});
    EXPECT_TRUE(plan.FahrtPassiertOhneHalt(1, 2));
    EXPECT_FALSE(plan.FahrtPassiertOhneHalt(2, 2));
    EXPECT_FALSE(plan.FahrtPassiertOhneHalt(1, 1));
    EXPECT_FALSE(plan.FahrtPassiertOhneHalt(1, 3));
    EXPECT_FALSE(plan.FahrtPassiertOhneHalt(3, 2));
}

// --- Sections -------------------------------------------------------------------------------------------

TEST(LinienPlanAbfragen, HStInFahrtAbschnitt) {
    //            F1
    // H1 A      0800
    // H2 B      0805   from-stop
    // H3 C        -
    // H4 D      0815   to-stop
    // H5 E      0820
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {3, {-1}}, {4, {815}}, {5, {820}}});
    EXPECT_TRUE(plan.HStInFahrtAbschnitt(1, 3, 2, 4));   // no value: between the rows
    EXPECT_TRUE(plan.HStInFahrtAbschnitt(1, 2, 2, 4));
    EXPECT_TRUE(plan.HStInFahrtAbschnitt(1, 4, 2, 4));
    EXPECT_FALSE(plan.HStInFahrtAbschnitt(1, 1, 2, 4));
    EXPECT_FALSE(plan.HStInFahrtAbschnitt(1, 5, 2, 4));
    EXPECT_TRUE(plan.HStInFahrtAbschnitt(1, 5, 2, 0));   // to the end of the trip
    EXPECT_TRUE(plan.HStInFahrtAbschnitt(1, 1, 8, 4));   // from-stop not served: whole trip
}

TEST(LinienPlanAbfragen, ZwischenzieleZwischen) {
    //            F1
    // H1 A      0800   from
    // H2 B      0805   intermediate destination
    // H3 C      0810   intermediate destination, no time for F1 (-)
    // H4 D      0815   intermediate destination
    // H5 E      0820   to
    // H6 F      0825   intermediate destination, beyond
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {3, {-1}}, {4, {815}}, {5, {820}}, {6, {825}}});
    for (int r : {2, 3, 4, 6}) plan.SetZwischenzielFahrt(r, true);
    TIntegerList liste{7};
    plan.ZwischenzieleZwischen(1, 1, 5, liste);
    EXPECT_EQ(Liste(liste), (std::vector<int>{2, 4}));
    plan.ZwischenzieleZwischen(1, 3, 5, liste);  // no time at the from-row
    EXPECT_TRUE(liste.IsEmpty());
}

TEST(LinienPlanAbfragen, FahrtMitZeitenSuchen) {
    //            F1
    // H1 A      0800
    // H2 B      0805
    // H3 B      0805   lowest row of B at 0805
    // H4 C      0810
    // H5 C      0810
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {2, {805}}, {3, {810}}, {3, {810}}});
    int a = 0;
    int b = 0;
    EXPECT_TRUE(plan.FahrtMitZeitenSuchen(1, 2, 805, 3, 810, 3, a, b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_FALSE(plan.FahrtMitZeitenSuchen(1, 2, 805, 3, 810, 1, a, b));  // other destination
    EXPECT_FALSE(plan.FahrtMitZeitenSuchen(1, 2, 806, 3, 810, 3, a, b));
}

// --- Times at a stop ------------------------------------------------------------------------------------

TEST(LinienPlanAbfragen, NaechsteAbfahrtUndVorigeAnkunft) {
    //            F1     F2     F3
    // H1 A      0750   0800   0740
    // H2 B      0800   0810   0750
    // H3 C        -      -    0800    last row of F3: no departure there
    // H4 D      0810   0820     -
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {750, 800, 740}}, {2, {800, 810, 750}}, {3, {-1, -1, 800}}, {4, {810, 820, -1}}});
    EXPECT_EQ(plan.NachsteAbfahrt(759, 2), 800);
    EXPECT_EQ(plan.NachsteAbfahrt(800, 2), 810);
    EXPECT_EQ(plan.NachsteAbfahrt(759, 3), -1);
    EXPECT_EQ(plan.NachsteAbfahrt(830, 1), -1);
    EXPECT_EQ(plan.VorigeAnkunft(815, 2), 810);
    EXPECT_EQ(plan.VorigeAnkunft(801, 1), -1);  // first row: no arrival
    EXPECT_EQ(plan.VorigeAnkunft(900, 3), 800);
    plan.VMittel = 14;
    EXPECT_EQ(plan.NachsteAbfahrt(759, 2), 800);
    EXPECT_EQ(plan.NachsteAbfahrt(2359, 2), 2400);
    EXPECT_EQ(plan.VorigeAnkunft(0, 2), 0);
    EXPECT_EQ(plan.VorigeAnkunft(800, 2), 759);
}

TEST(LinienPlanAbfragen, HStZeilenUndEinstieg) {
    //              F1
    // H1 A        0800
    // H2 B 'a'    0805   arrival
    // H3 B 'a'    0806   departure
    // H4 C        0810
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {2, {806}}, {3, {810}}});
    plan.SetHStFlags(2, 512);
    plan.SetHStFlags(3, 512);
    THStZeilen zeilen;
    EXPECT_EQ(plan.HStZeilen(2, 1, zeilen), 1);
    EXPECT_EQ(Zeilen(zeilen), (std::vector<int>{3}));
    plan.HStZeilen(2, 0, zeilen);
    EXPECT_EQ(Zeilen(zeilen), (std::vector<int>{2}));
    plan.HStZeilen(2, 2, zeilen);
    EXPECT_EQ(Zeilen(zeilen), (std::vector<int>{2, 3}));
    EXPECT_TRUE(plan.EinstiegMoglich(1));
    EXPECT_FALSE(plan.EinstiegMoglich(2));
    EXPECT_FALSE(plan.EinstiegMoglich(4));
    EXPECT_FALSE(plan.EinstiegMoglich(0));
    plan.VTag = 8;
    EXPECT_FALSE(plan.EinstiegMoglich(1));
}

// --- Footnotes ------------------------------------------------------------------------------------------

TEST(LinienPlanAbfragen, FussnoteTrifftZu) {
    //            F1
    // H1 A      0800
    // H2 B      0805
    // H3 C        -
    // H4 D      0815
    auto hst = Haltestellen8();
    TLinienPlan plan(hst.get());
    PlanFuellen(plan, {{1, {800}}, {2, {805}}, {3, {-1}}, {4, {815}}});
    TFussnote fn;
    EXPECT_TRUE(plan.FussnoteTrifftZu(1, 2, fn));  // no to-stops at all
    fn.BH1 = 4;
    EXPECT_TRUE(plan.FussnoteTrifftZu(1, 2, fn));
    EXPECT_FALSE(plan.FussnoteTrifftZu(1, 5, fn));
    fn.BH1 = 3;  // served without a time
    EXPECT_FALSE(plan.FussnoteTrifftZu(1, 1, fn));
    fn.ST2.Add(1);  // second section with an expression but no to-stop
    EXPECT_TRUE(plan.FussnoteTrifftZu(1, 1, fn));

    TFussnote von;
    von.VH1 = 2;
    EXPECT_TRUE(plan.FussnoteVonTrifftZu(1, 3, von));
    EXPECT_FALSE(plan.FussnoteVonTrifftZu(1, 1, von));
    von.ST1.Add(1);
    von.VH1 = 0;
    von.VH2 = 3;
    EXPECT_TRUE(plan.FussnoteVonTrifftZu(1, 1, von));  // first section has an expression, no from-stop
}

TEST(LinienPlanAbfragen, PeriodenDerFussnoten) {
    TFussnoten fussnoten;
    auto fussnote = [&](int fn, int per) {
        auto rec = std::make_unique<TFussnote>();
        rec->FN = fn;
        rec->PER = per;
        fussnoten.Add(std::unique_ptr<TQDSRec>(std::move(rec)));
    };
    fussnote(1, 0);
    fussnote(2, 3);
    fussnote(3, 2);
    fussnoten.IndexNeuAufbauen();

    // Trips with footnotes 1 (period 0), 2 (period 3) and, as FA, 3 (period 2).
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {800, 900, 1000}}});
    plan.SetFussnote1(1, 1);
    plan.SetFussnote1(2, 2);
    plan.SetFussnoteFA(3, 3);
    EXPECT_TRUE(plan.PeriodenDerFussnoten(&fussnoten, nullptr, false));
    TIntegerList liste;
    EXPECT_TRUE(plan.PeriodenDerFussnoten(&fussnoten, &liste, false));
    EXPECT_EQ(Liste(liste), (std::vector<int>{2, 3, 0}));
    // Only active trips: trip 2 is switched off.
    plan.SetFahrtAktiv(2, false);
    plan.PeriodenDerFussnoten(&fussnoten, &liste, true);
    EXPECT_EQ(Liste(liste), (std::vector<int>{2, 0}));
    // Only period 0 left: the list is emptied.
    plan.SetFussnoteFA(3, 0);
    EXPECT_FALSE(plan.PeriodenDerFussnoten(&fussnoten, &liste, true));
    EXPECT_TRUE(liste.IsEmpty());
    EXPECT_TRUE(plan.PeriodenDerFussnoten(&fussnoten, nullptr, false));  // the switched-off trip counts
    plan.SetFussnote1(2, 0);
    EXPECT_FALSE(plan.PeriodenDerFussnoten(&fussnoten, nullptr, false));
    plan.SetFussnote1(2, 2);
    EXPECT_FALSE(plan.PeriodenDerFussnoten(nullptr, nullptr, false));  // no table: every period 0
}

// --- Data plans -----------------------------------------------------------------------------------------

TEST(LinienPlanDatenplan, SpaltenUndDatenarten) {
    TLinienPlan plan(nullptr);
    plan.VTag = 8;
    EXPECT_EQ(plan.SpaltenDatenart(21), 7);  // block 2, column 5
    EXPECT_EQ(plan.SpalteFurDatenart(2, 7), 21);
    EXPECT_EQ(plan.SpaltenDatenart(16), 18);
    EXPECT_EQ(plan.SpaltenDatenart(4), 4);
    EXPECT_EQ(plan.SpalteFurDatenart(1, 5), 0);  // VTag 8 has no kinds 5 and 6
    EXPECT_EQ(plan.SpalteFurDatenart(1, 18), 16);
    plan.VTag = 9;
    EXPECT_EQ(plan.SpaltenDatenart(21), 1);
    EXPECT_EQ(plan.SpaltenDatenart(20), 10);
    EXPECT_EQ(plan.SpalteFurDatenart(3, 5), 25);
    EXPECT_EQ(plan.SpalteFurDatenart(1, 11), 0);
    plan.VTag = 1;
    EXPECT_EQ(plan.SpaltenDatenart(1), 0);
    EXPECT_EQ(plan.SpalteFurDatenart(1, 1), 0);
}

namespace {

// A VTag 8 plan with two blocks over the points A..F (rows 1..6):
//            block 1 (cols 1..16)                 block 2 (cols 17..32)
//            col1 run  col5..8 zones  col9 ring   col17 run   col21 zone
// H1 A          1        100  -  -  -    1        1001         700
// H2 B          2        101  -  -  -    1        1002         701
// H3 C          3        102 650 -  -    2        1003         702
// H4 D          4        103  -  -  -    2        1004         703
// H5 E          5        104  -  -  -    2        1005         704
// H6 F          6        105  -  -  -    3        1006         705
void DatenplanFuellen(TLinienPlan& plan) {
    PlanFuellen(plan, {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}}, 8);
    plan.SetFahrtenAnzahl(32);
    const int ringe[] = {1, 1, 2, 2, 2, 3};
    for (int r = 1; r <= 6; ++r) {
        plan.SetZeit(1, r, r);
        plan.SetZeit(5, r, 99 + r);
        plan.SetZeit(9, r, ringe[r - 1]);
        plan.SetZeit(17, r, 1000 + r);
        plan.SetZeit(21, r, 699 + r);
    }
    plan.SetZeit(6, 3, 650);
}

}  // namespace

TEST(LinienPlanDatenplan, StopfolgeSuchen) {
    TLinienPlan plan(nullptr);
    DatenplanFuellen(plan);
    TStopfolgeTreffer treffer;
    TIntegerList andere;
    EXPECT_TRUE(plan.StopfolgeSuchen(1, TIntegerList{2, 3, 4}, false, &andere, treffer));
    EXPECT_EQ(treffer.ErstePos, 2);
    EXPECT_EQ(treffer.LetztePos, 4);
    EXPECT_EQ(Zeilen(treffer.Route), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(plan.StopfolgeSuchen(1, TIntegerList{2, 4}, false, &andere, treffer));  // gap
    EXPECT_TRUE(plan.StopfolgeSuchen(17, TIntegerList{2, 4}, false, &andere, treffer));  // numbered from 1001
    EXPECT_EQ(Liste(andere), (std::vector<int>{3}));
    // Trimming drops stops the plan does not have.
    EXPECT_FALSE(plan.StopfolgeSuchen(1, TIntegerList{9, 2, 3, 8}, false, nullptr, treffer));
    EXPECT_TRUE(plan.StopfolgeSuchen(1, TIntegerList{9, 2, 3, 8}, true, nullptr, treffer));
    EXPECT_EQ(treffer.LetztePos, 3);
}

TEST(LinienPlanDatenplan, StopfolgeSuchenSortiertNachLaufnummer) {
    // Running numbers out of row order: the route is C, A, B.
    //          col1
    // H1 A       2
    // H2 B       3
    // H3 C       1
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {2}}, {2, {3}}, {3, {1}}}, 9);
    TStopfolgeTreffer treffer;
    EXPECT_TRUE(plan.StopfolgeSuchen(1, TIntegerList{3, 1}, false, nullptr, treffer));
    EXPECT_EQ(Zeilen(treffer.Route), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(treffer.ErstePos, 1);
    EXPECT_EQ(treffer.LetztePos, 2);
    EXPECT_FALSE(plan.StopfolgeSuchen(1, TIntegerList{1, 3}, false, nullptr, treffer));
}

TEST(LinienPlanDatenplan, ZahlgrenzeWirdUebersprungen) {
    // The fare-stage point (stop 5) between B and C does not count as a gap.
    //          col1
    // H1 A       1
    // H2 B       2
    // H3 Z       3    first fare-stage stop
    // H4 C       4
    const std::int32_t vorher = ErsteZahlgrenzeHSt;
    ErsteZahlgrenzeHSt = 5;
    TLinienPlan plan(nullptr);
    PlanFuellen(plan, {{1, {1}}, {2, {2}}, {5, {3}}, {3, {4}}}, 9);
    TStopfolgeTreffer treffer;
    const bool gefunden = plan.StopfolgeSuchen(1, TIntegerList{2, 3}, false, nullptr, treffer);
    const bool mitZahlgrenze = plan.StopfolgeSuchen(1, TIntegerList{2, 5, 3}, false, nullptr, treffer);
    ErsteZahlgrenzeHSt = vorher;
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(mitZahlgrenze);
}

TEST(LinienPlanDatenplan, ZonenUndRinge) {
    TLinienPlan plan(nullptr);
    DatenplanFuellen(plan);
    EXPECT_EQ(Werte(plan.ZonenAnZeile(1, 3)), (std::vector<int>{102, 650}));
    EXPECT_EQ(Werte(plan.RingeAnZeile(1, 6)), (std::vector<int>{3}));
    EXPECT_EQ(Werte(plan.ZonenAnZeile(17, 2)), (std::vector<int>{701}));
    EXPECT_EQ(plan.BlockFurStopfolge(TIntegerList{2, 3}, *std::make_unique<TStopfolgeTreffer>()), 1);
    EXPECT_EQ(Werte(plan.ZonenAmEnde(TIntegerList{2, 3})), (std::vector<int>{102, 650}));
    EXPECT_EQ(Werte(plan.RingeAmEnde(TIntegerList{4, 5, 6})), (std::vector<int>{3}));
    // 2, 4 matches only the second block (numbered from 1001).
    EXPECT_EQ(Werte(plan.ZonenAmEnde(TIntegerList{2, 4})), (std::vector<int>{703}));
    EXPECT_EQ(plan.ZonenAmEnde(TIntegerList{6, 1}).Anzahl, 0);
    EXPECT_TRUE(plan.ZeileImKernbereich(1));    // zone 100
    plan.SetZeit(5, 1, 900);
    plan.SetZeit(21, 1, 950);
    EXPECT_FALSE(plan.ZeileImKernbereich(1));
}

// --- Neighbour collection -------------------------------------------------------------------------------

TEST(LinienPlanVorNach, LinienAnVerzweigungen) {
    // Stops A(1), B(2), C(3), X(4). Line 5 runs A-X-B, line 6 runs B-X-A: the same pair at X.
    auto hst = TestHaltestellen({"A", "B", "C", "X"});
    TVorNachHaltestellen vorNach;
    TLinienPlan plan5(hst.get());
    PlanFuellen(plan5, {{1, {800}}, {4, {805}}, {2, {810}}});
    plan5.Linie = "5H";
    plan5.VorNachHaltestellenSammeln(vorNach);
    TLinienPlan plan6(hst.get());
    PlanFuellen(plan6, {{2, {800}}, {4, {805}}, {1, {810}}});
    plan6.Linie = "6R";
    plan6.VorNachHaltestellenSammeln(vorNach);
    plan6.VorNachHaltestellenSammeln(vorNach);  // the same entries again are not added
    ASSERT_NE(vorNach.FindNummer(4), nullptr);
    EXPECT_EQ(vorNach.FindNummer(4)->Eintrage.Count(), 2);
    EXPECT_EQ(vorNach.FindNummer(4)->Haltestelle, hst->Items(4));
    EXPECT_EQ(vorNach.IndexOfNummer(3), -1);
    hst->Items(4)->Linien = std::make_unique<TLinienList>();  // freed when there is no branch
    LinienAnVerzweigungen(*hst, vorNach, nullptr, nullptr);
    EXPECT_EQ(hst->Items(4)->Linien, nullptr);

    // Line 6 also runs C-X-B: now X has different pairs and gets both lines.
    TLinienPlan plan6b(hst.get());
    PlanFuellen(plan6b, {{3, {900}}, {4, {905}}, {2, {910}}});
    plan6b.Linie = "6H";
    plan6b.VorNachHaltestellenSammeln(vorNach);
    TIntegerList filter{4};
    LinienAnVerzweigungen(*hst, vorNach, &filter, nullptr);
    ASSERT_NE(hst->Items(4)->Linien, nullptr);
    EXPECT_EQ(hst->Items(4)->Linien->CommaText(), "5,6");
    EXPECT_EQ(hst->Items(2)->Linien, nullptr);
}
