// The trip lookup over a row's minutes against FahrtSuchen itself: on drawn plans (sorted rows, rows
// flagged sorted whose times are not, unsorted rows; empty and marked cells; inactive trips; both time
// models) every question of both directions, with and without a continued trip, gets the same trip.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "planner/Fahrtsuche.h"
#include "planner/Fahrtwunsch.h"
#include "planner/PlanerUmgebung.h"
#include "planner/ZeilenZeiten.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/LinienPlan.h"
#include "timetable/VerkehrsmittelCodes.h"

namespace {

// Sortiert draws sorted starts with one shared step per row; FalschSortiert draws unsorted starts
// but leaves the rows flagged sorted; only Unsortiert sets the HStNichtSortiert flag (see the loop
// that sets the flags).
enum class TReihenfolge { Sortiert, FalschSortiert, Unsortiert };

struct TZeilenFall {
    const char* Name;
    TReihenfolge Reihenfolge;
    int Modell;  // 1 explicit, 0 profiles
    // The vehicle code given to the plan; the night-bus case reuses the sorted explicit plan with
    // vmNachtBus.
    int VMittel;
};

// A plan of 5 rows and 40 trips. Sorted: trips leave in trip order and keep it (across the empty cells
// too); otherwise in drawn order.
// About one cell in six is empty, one in twelve marked (alighting only, boarding only or both), and every
// ninth trip is inactive.
void PlanZiehen(TLinienPlan& plan, const TZeilenFall& fall, std::mt19937& zufall) {
    // Starts fall between 4:00 and 25:00 in minutes; each row adds 1 to 9 minutes; a throw from 0
    // to 23 decides what becomes of a cell.
    constexpr int zeilen = 5, fahrten = 40;
    std::uniform_int_distribution<int> start(4 * 60, 25 * 60), schritt(1, 9), wurf(0, 23);
    std::vector<int> starts(fahrten);
    for (int& s : starts) s = start(zufall);
    // Only Sortiert sorts the starts, so FalschSortiert keeps its drawn order while its rows still
    // claim to be sorted.
    if (fall.Reihenfolge == TReihenfolge::Sortiert) std::sort(starts.begin(), starts.end());
    std::vector<TTestZeile> tabelle;
    std::vector<int> minuten = starts;
    for (int r = 1; r <= zeilen; ++r) {
        TTestZeile zeile{r, {}};
        // In a sorted plan all trips take the same minutes between two rows, so none overtakes another.
        const int gemeinsam = schritt(zufall);
        for (int f = 0; f < fahrten; ++f) {
            // Row 1 keeps the start; each later row adds a step, e.g. a start of 295 minutes and a
            // step of 3 put row 2 at 298 minutes, then converted with MinutenZuHHMM.
            if (r > 1)
                minuten[static_cast<std::size_t>(f)] +=
                    fall.Reihenfolge == TReihenfolge::Sortiert ? gemeinsam : schritt(zufall);
            const int hhmm = MinutenZuHHMM(minuten[static_cast<std::size_t>(f)]);
            const int w = wurf(zufall);
            int zelle = hhmm;
            // Throws 0 to 3 leave the cell empty (-1), 4 marks alighting only, 5 boarding only,
            // and 6 both marks, but only in the explicit model; every other throw keeps the plain
            // time.
            if (w < 4)
                zelle = -1;
            else if (w == 4)
                zelle = NurAusstiegMarke + hhmm;
            else if (w == 5)
                zelle = NurEinstiegMarke + hhmm;
            else if (w == 6 && fall.Modell == 1)
                zelle = BeideHaltMarken + hhmm;
            zeile.Zellen.push_back(zelle);
        }
        tabelle.push_back(zeile);
    }
    PlanFuellen(plan, tabelle);
    plan.VMittel = static_cast<std::uint8_t>(fall.VMittel);
    // Trips 9, 18, 27 and 36 of the 40 are switched off.
    for (int f = 9; f <= fahrten; f += 9) plan.SetFahrtAktiv(f, false);
    for (int r = 1; r <= zeilen; ++r)
        plan.SetHStFlag(r, TLinienPlan::HStNichtSortiert, fall.Reihenfolge == TReihenfolge::Unsortiert);
    // The profile model is set only after the cells are filled, so both models start from the same
    // drawn table.
    if (fall.Modell == 0) plan.SetZeitenModell(0);
}

// The plan is refilled by PlanZiehen in each round of the test, so one fixture plan serves all six
// rounds.
class ZeilenZeiten : public ::testing::TestWithParam<TZeilenFall> {
protected:
    void SetUp() override { wunsch.Fahrttag.Datum = 45000; }

    TPlanerUmgebung umgebung;
    TFahrtwunsch wunsch;
    TLinienPlan plan{nullptr};
};

}  // namespace

TEST_P(ZeilenZeiten, GleicheFahrtWieDieFahrtsuche) {
    const TZeilenFall& fall = GetParam();
    // A fixed seed makes every run draw the same plans and questions, so a failing question
    // repeats.
    std::mt19937 zufall(29);
    int fragen = 0, gefunden = 0;
    for (int runde = 0; runde < 6; ++runde) {
        PlanZiehen(plan, fall, zufall);
        // A fresh row-time store for each drawn plan, so the lookup reads only the rows of the
        // plan just drawn.
        TPlanZeilenZeiten zeilen;
        std::uniform_int_distribution<int> fahrtWahl(1, plan.GetFahrtenAnzahl());
        // Every pair of rows, including equal and reversed pairs, at 111 times from 3:00 to 27:00
        // in 13-minute steps; with both directions and both continuation cases that is 11100
        // questions per round.
        for (int ein = 1; ein <= plan.GetHStAnz(); ++ein)
            for (int aus = 1; aus <= plan.GetHStAnz(); ++aus)
                for (int minuten = 3 * 60; minuten <= 27 * 60; minuten += 13)
                    for (const bool ankunft : {false, true})
                        for (const bool weiter : {false, true}) {
                            const int zeit = MinutenZuHHMM(minuten);
                            // With a continued trip, a random trip and a time 25 minutes later
                            // (arrival) or earlier (departure); without one, 0 and -1.
                            const int weiterFahrt = weiter ? fahrtWahl(zufall) : 0;
                            const int weiterZeit =
                                weiter ? MinutenZuHHMM(minuten + (ankunft ? 25 : -25)) : -1;
                            TFahrtSuchErgebnis erwartet, hilfe;
                            FahrtSuchen(umgebung, plan, wunsch, ein, aus, zeit, ankunft, weiterFahrt,
                                        weiterZeit, erwartet);
                            TFahrtZeiten f;
                            const bool da =
                                FahrtNachZeilenZeiten(umgebung, plan, zeilen, wunsch, ein, aus, zeit, ankunft,
                                                      weiterFahrt, weiterZeit, hilfe, f);
                            ++fragen;
                            const std::string frage = std::string(fall.Name) + " rows " +
                                                      std::to_string(ein) + "-" + std::to_string(aus) +
                                                      " at " + std::to_string(zeit) +
                                                      (ankunft ? " arrival" : " departure") + " continued " +
                                                      std::to_string(weiterFahrt);
                            // Both lookups must agree on whether a trip is found, and then on the
                            // trip and its departure and arrival.
                            ASSERT_EQ(da, erwartet.Status == TFahrtSuchErgebnis::Gefunden) << frage;
                            if (!da) continue;
                            ++gefunden;
                            ASSERT_EQ(f.Fahrt, erwartet.Fahrt) << frage;
                            ASSERT_EQ(f.Abfahrt, erwartet.Abfahrt) << frage;
                            ASSERT_EQ(f.Ankunft, erwartet.Ankunft) << frage;
                        }
    }
    // Both outcomes occur often: the comparison is no comparison of empty answers.
    EXPECT_GT(gefunden, fragen / 5);
    // Found answers must lie strictly between one fifth and four fifths of all questions.
    EXPECT_LT(gefunden, fragen - fragen / 5);
}

INSTANTIATE_TEST_SUITE_P(
    Plaene, ZeilenZeiten,
    ::testing::Values(TZeilenFall{"Sortiert", TReihenfolge::Sortiert, 1, vmStadtBus},
                      TZeilenFall{"SortiertProfile", TReihenfolge::Sortiert, 0, vmStadtBus},
                      TZeilenFall{"FalschSortiert", TReihenfolge::FalschSortiert, 1, vmStadtBus},
                      TZeilenFall{"Unsortiert", TReihenfolge::Unsortiert, 1, vmStadtBus},
                      TZeilenFall{"UnsortiertProfile", TReihenfolge::Unsortiert, 0, vmStadtBus},
                      TZeilenFall{"Nachtbus", TReihenfolge::Sortiert, 1, vmNachtBus}),
    [](const ::testing::TestParamInfo<TZeilenFall>& info) { return std::string(info.param.Name); });

TEST(ZeilenZeitenLesen, MinutenJeFahrtUndSteigend) {
    //   row  stop   trip 1   trip 2       trip 3   trip 4
    //   1    A(1)   0800     <0810        0805     -1
    //   2    B(2)   0810     >0820        0815     0830
    TLinienPlan plan{nullptr};
    // Trip 2 is alighting-only in row 1 and boarding-only in row 2; trip 4 has no time in row 1.
    PlanFuellen(plan,
                {{1, {800, NurAusstiegMarke + 810, 805, -1}}, {2, {810, NurEinstiegMarke + 820, 815, 830}}});
    TPlanZeilenZeiten zeilen;
    const TZeilenZeiten& ein = zeilen.Zeile(plan, 1, true);
    // Indexed by trip number from 1, so slot 0 stays -1; trips 2 and 4 have no boarding minute in
    // row 1.
    EXPECT_EQ(ein.ProFahrt, (std::vector<std::int16_t>{-1, 480, -1, 485, -1}));
    EXPECT_EQ(ein.Fahrten, (std::vector<std::int16_t>{1, 3}));
    EXPECT_TRUE(ein.Steigend);
    const TZeilenZeiten& aus = zeilen.Zeile(plan, 1, false);
    // Alighting in row 1 admits trip 2, and 490 before 485 makes the row not rising.
    EXPECT_EQ(aus.Fahrten, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(aus.Minuten, (std::vector<std::int16_t>{480, 490, 485}));
    EXPECT_FALSE(aus.Steigend);
    EXPECT_EQ(zeilen.Zeile(plan, 2, true).Fahrten, (std::vector<std::int16_t>{1, 2, 3, 4}));
    // In row 2 trip 2 may board but not alight.
    EXPECT_EQ(zeilen.Zeile(plan, 2, false).Fahrten, (std::vector<std::int16_t>{1, 3, 4}));
    EXPECT_TRUE(zeilen.Zeile(plan, 3, true).Fahrten.empty()) << "a row outside the plan has none";
}
