// The sample's train trips carry their train number and vehicle duty as trip attributes, which the trip
// attribute dialog shows; the other lines' trips have none.
#include <gtest/gtest.h>

#include <set>

#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

TEST(BeispielFahrtattribute, ZuegeHabenZugnummerUndKurs) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    for (const char* linie : {"R7H", "R7R"}) {
        for (int vtag = 1; vtag <= 3; ++vtag) {
            const auto plan = Gesamtfahrplan->LinienPlanHolen(linie, vtag);
            ASSERT_TRUE(plan) << linie << " " << vtag;
            ASSERT_GT(plan->GetFahrtenAnzahl(), 0);
            std::set<std::string> nummern;
            for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f) {
                const TFahrtattribut a = plan->GetAttribute(f);
                // The hour of the trip's departure from its first stop decides number and duty.
                const int stunde = plan->GetZeit(f, plan->StartHStPos(f, false)) / 100;
                const int nummer = 24700 + 2 * stunde + (linie[2] == 'H' ? 1 : 0);
                EXPECT_EQ(a.Zug, "RB " + std::to_string(nummer)) << linie << " Fahrt " << f;
                EXPECT_EQ(a.Kurs, "R7-" + std::to_string(stunde % 2 + 1)) << linie << " Fahrt " << f;
                EXPECT_TRUE(nummern.insert(a.Zug).second) << a.Zug;
            }
            EXPECT_TRUE(plan->HatZug());
            EXPECT_TRUE(plan->HatKurs());
        }
    }
    const auto plan = Gesamtfahrplan->LinienPlanHolen("R7H", 1);
    EXPECT_EQ(plan->GetAttribute(1).Zug, "RB 24711");  // 5:04 from Rabenwald Hbf
    EXPECT_EQ(plan->GetAttribute(1).Kurs, "R7-2");
    for (const char* linie : {"T2H", "510H", "X50R"}) {
        const auto bus = Gesamtfahrplan->LinienPlanHolen(linie, 1);
        ASSERT_TRUE(bus) << linie;
        EXPECT_FALSE(bus->HatZug()) << linie;
        EXPECT_FALSE(bus->HatKurs()) << linie;
    }
}

}  // namespace
