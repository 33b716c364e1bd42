// The sample timetable system carries what stop timetables need of its footnotes: a footnote for every
// early-trip function, lettered footnotes, a footnote period and a combined footnote; late trips carried
// into the next morning find their footnotes there.
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Pfade.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "stop_timetables/modell/AbZeitTabellen.h"
#include "tests/common/TestOrdner.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/KomplFussnoten.h"

namespace {

class BeispielFussnoten : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string listen = PfadZuText(BeispielOrdner()) + "\\LISTEN\\";
        fussnoten.Load(listen + TFussnoten::Dateiname);
        kompl.Load(listen + TKomplFussnoten::Dateiname);
    }
    TFussnoten fussnoten;
    TKomplFussnoten kompl;
};

TEST_F(BeispielFussnoten, FruehfunktionenBuchstabenPeriodeUndKombination) {
    for (int k : {1, 2, 3, 12, 13, 23, 101, 110}) {
        const std::int32_t fn = fussnoten.FussnoteMitFruhFunktion(k);
        ASSERT_NE(fussnoten.FindFussnote(fn), nullptr) << k;
        EXPECT_FALSE(fussnoten.FindFussnote(fn)->TEXT.empty()) << k;
    }
    int mitBuchstabe = 0, mitPeriode = 0;
    for (int i = 0; i < fussnoten.Count(); ++i) {
        if (fussnoten.GetFussnote(i)->BU != 0) ++mitBuchstabe;
        if (fussnoten.GetFussnote(i)->PER != 0) ++mitPeriode;
    }
    EXPECT_GE(mitBuchstabe, 2);
    EXPECT_GE(mitPeriode, 1);
    ASSERT_GE(kompl.Count(), 1);
    EXPECT_NE(fussnoten.FindFussnote(kompl.GetKomplFussnote(0)->FN), nullptr);
}

TEST_F(BeispielFussnoten, SpaetfahrtenBekommenIhreFussnoten) {
    // Mo-Fr 24.30 and Sunday 24.30: every morning has the trip, Sunday's with the footnote of 13.
    THStPlanEinstellungen einstellungen;
    TAbZeitTabellen tabellen;
    for (int v : {1, 3}) {
        auto m = std::make_unique<TAbfahrtsMinute>();
        m->Minute = 30;
        tabellen.Tabelle(v)->Zeile(24).Add(std::move(m));
    }
    tabellen.SpatfahrtenUbertragen(einstellungen, fussnoten);
    ASSERT_EQ(tabellen.Tabelle(3)->Zeile(0).Count(), 1);
    EXPECT_EQ(tabellen.Tabelle(3)->Zeile(0).Items(0)->Fussnote, fussnoten.FussnoteMitFruhFunktion(13));
    ASSERT_EQ(tabellen.Tabelle(2)->Zeile(0).Count(), 1);
    EXPECT_EQ(tabellen.Tabelle(2)->Zeile(0).Items(0)->Fussnote, 0);  // after Mo-Fr or Sunday: every Saturday
    ASSERT_EQ(tabellen.Tabelle(1)->Zeile(0).Count(), 1);
    EXPECT_EQ(tabellen.Tabelle(1)->Zeile(0).Items(0)->Fussnote, 0);
}

}  // namespace
