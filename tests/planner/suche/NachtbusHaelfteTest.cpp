// Whole searches with a night bus whose ride crosses noon: every step of one search (method A with its
// backward pass, method B's check, the chaining and its rebuild from the arrival) reads the night bus in
// the half of the night that the request's first time chose its plan by.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/methode_b/LinKombi.h"
#include "tests/common/ModalAntworter.h"
#include "tests/planner/PlanerNetzTestHilfe.h"

namespace {

// The departure, the arrival and the legs of the first journey, "" when there is none.
std::string ErsteFahrt(const TFahrten& fahrten) {
    return fahrten.Count() == 0 ? std::string() : FahrtText(*fahrten.GetItem(0));
}

//   N1H  (night bus; the plan of day type 1 holds the night before the travel day and the one after it)
//        A(1) 12:30  11:40 --> B(2) 12:35  13:00
//
// A request before noon takes the plan of the night before: there the 12:30 trip runs in the evening
// before the travel day, and the 11:40 trip boards in the travel day's morning and arrives at 13:00.
// A request after noon takes the plan of the following night, with the 12:30 trip of the travel day.
class NachtbusUeberMittag : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { Aufbauen({{1, {1230, 1140}}, {2, {1235, 1300}}}); }

    void Aufbauen(const std::vector<TTestZeile>& zeilen) {
        netz.Plan("N1H", zeilen, vmNachtBus);
        netz.Fertig();
    }

    // The journeys of a search with method A alone, or with method B alone.
    std::unique_ptr<TFahrten> Suchen(TFahrtwunsch& wunsch) {
        if (GetParam()) return netz.MethodeA(wunsch);
        return netz.MethodeB(wunsch, false);
    }

    PlanerNetz netz{"A", "B"};
    ModalAntworter antworter;
};

}  // namespace

TEST_P(NachtbusUeberMittag, AbfahrtVormittagsFindetDieFahrtUeberMittag) {
    auto wunsch = netz.Wunsch(1, 2, 1100);
    // The rebuild from the arrival at 13:00 must not take the 12:30 trip of the evening before.
    EXPECT_EQ(ErsteFahrt(*Suchen(*wunsch)), "N1H 1@1140-2@1300");
    // (The small system has no headway statistics of its lines, which method B reports.)
    if (GetParam()) {
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
}

TEST_P(NachtbusUeberMittag, AnfrageNachMittagNimmtDieFolgendeNacht) {
    auto abfahrt = netz.Wunsch(1, 2, 1201);
    EXPECT_EQ(ErsteFahrt(*Suchen(*abfahrt)), "N1H 1@1230-2@1235");
    auto ankunft = netz.Wunsch(1, 2, 1310, true);
    EXPECT_EQ(ErsteFahrt(*Suchen(*ankunft)), "N1H 1@1230-2@1235");
}

TEST_P(NachtbusUeberMittag, AnkunftNachmittagsMitDemPlanDerFolgendenNacht) {
    // The night before the travel day is of another day type, without a plan: an arrival search after
    // noon rides the following night's plan in every step (method A once took the night before up to
    // 18:00).
    auto wunsch = netz.Wunsch(1, 2, 1310, true);
    wunsch->Fahrttag.VTagVornacht = 2;
    EXPECT_EQ(ErsteFahrt(*Suchen(*wunsch)), "N1H 1@1230-2@1235");
}

//   N1H  A(1) 11:40  24:10 --> B(2) 13:00  24:40
//
// The times rise at both rows in the plan, not in the morning half (0:10 before 11:40): the rebuild from
// the arrival at 13:00 keeps the trip from 11:40 and does not take the one at 0:10.
class NachtbusSortiert : public NachtbusUeberMittag {
protected:
    void SetUp() override { Aufbauen({{1, {1140, 2410}}, {2, {1300, 2440}}}); }
};

TEST_P(NachtbusSortiert, NeuaufbauVonDerAnkunftBleibtBeiDerFahrtVormittags) {
    auto wunsch = netz.Wunsch(1, 2, 1100);
    EXPECT_EQ(ErsteFahrt(*Suchen(*wunsch)), "N1H 1@1140-2@1300");
    auto nachts = netz.Wunsch(1, 2, 0);
    EXPECT_EQ(ErsteFahrt(*Suchen(*nachts)), "N1H 1@10-2@40");
}

//   N1H  A(1) 11:00  10:00 --> B(2) 11:50  12:05
//
// An arrival request by 12:10 reads the following night: a ride alights from noon on, so it rides the
// 10:00 trip, and the rebuild from its departure does not take the 11:00 trip, which alights before noon
// (the next morning). A request up to 12:00 reads the night before, where both rides run in the travel
// day's morning.
class NachtbusBeiderseitsMittag : public NachtbusUeberMittag {
protected:
    void SetUp() override { Aufbauen({{1, {1100, 1000}}, {2, {1150, 1205}}}); }
};

TEST_P(NachtbusBeiderseitsMittag, AnkunftNachMittagFaehrtDieFahrtUeberMittag) {
    auto wunsch = netz.Wunsch(1, 2, 1210, true);
    EXPECT_EQ(ErsteFahrt(*Suchen(*wunsch)), "N1H 1@1000-2@1205");
}

TEST_P(NachtbusBeiderseitsMittag, AnfragenBisMittagFahrenVormittags) {
    auto ankunft = netz.Wunsch(1, 2, 1155, true);
    EXPECT_EQ(ErsteFahrt(*Suchen(*ankunft)), "N1H 1@1100-2@1150");
    auto abfahrt = netz.Wunsch(1, 2, 930);
    EXPECT_EQ(ErsteFahrt(*Suchen(*abfahrt)), "N1H 1@1100-2@1150");
}

INSTANTIATE_TEST_SUITE_P(Methoden, NachtbusBeiderseitsMittag, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MethodeA" : "MethodeB";
                         });

INSTANTIATE_TEST_SUITE_P(Methoden, NachtbusSortiert, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MethodeA" : "MethodeB";
                         });

INSTANTIATE_TEST_SUITE_P(Methoden, NachtbusUeberMittag, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MethodeA" : "MethodeB";
                         });
