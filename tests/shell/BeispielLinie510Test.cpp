// What the sample's line 510 offers the stop timetables: a request stop, and trips that run under the
// night bus's line in their trip attributes.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/BeispielSystem.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

TEST(BeispielLinie510, BedarfshaltUndFahrtenUnterDerNachtbuslinie) {
    const std::string ordner = PfadZuText(BeispielVorlage()) + "\\";
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ordner + "LISTEN\\" + HaltestellenListenMuster);
    const std::int32_t ziegelei = haltestellen.NummerVonName("Kühlenbrück Ziegelei");
    ASSERT_GT(ziegelei, 0);
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.OrdnerOeffnen(ordner + "PLAENE\\");
    for (const char* linie : {"510H", "510R"}) {
        TLinienPlan plan(&haltestellen);
        ASSERT_TRUE(gesamt.LinienPlanLesen(linie, 1, plan)) << linie;
        int bedarfshalte = 0;
        for (int zeile = 1; zeile <= plan.GetHStAnz(); ++zeile) {
            const bool ist = plan.HStNummer[static_cast<std::size_t>(zeile)] == ziegelei;
            EXPECT_EQ(plan.IstBedarfshaltestelle(zeile), ist) << linie << " Zeile " << zeile;
            bedarfshalte += ist ? 1 : 0;
        }
        EXPECT_EQ(bedarfshalte, 1) << linie;
        // The last trip of the day runs as N1; the others under the plan's own line.
        for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt)
            EXPECT_EQ(plan.GetAttribute(fahrt).Linie, fahrt == plan.GetFahrtenAnzahl() ? "N1" : "")
                << linie << " Fahrt " << fahrt;
    }
    // Saturdays have no trip under another line.
    TLinienPlan samstag(&haltestellen);
    ASSERT_TRUE(gesamt.LinienPlanLesen("510H", 2, samstag));
    for (int fahrt = 1; fahrt <= samstag.GetFahrtenAnzahl(); ++fahrt)
        EXPECT_EQ(samstag.GetAttribute(fahrt).Linie, "") << fahrt;
    gesamt.Close();
}

}  // namespace
