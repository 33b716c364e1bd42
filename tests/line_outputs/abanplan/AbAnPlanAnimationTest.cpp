// The live lamps of the plan window without a window: early or late mode at opening, the clock before 3:00
// read as 24:00 and later in late mode, the lamp of every entry against the current minute with its blink
// phase, the narrowing positions, the switch to late trips at 23:59 once, a tick stopped from outside and
// a tick during a tick.
#include "line_outputs/abanplan/AbAnPlanAnimation.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/abanplan/AbAnPlan.h"

namespace {

using AnimL = std::array<std::int32_t, 4>;

std::unique_ptr<TAbAnPlan> AnimZeitenplan(std::initializer_list<int> zeiten) {
    auto plan = std::make_unique<TAbAnPlan>();
    for (const int z : zeiten) {
        auto e = std::make_unique<TAbAnPlanEintrag>();
        e->Zeit = z;
        e->HerkunftNr = 1;
        e->ZielNr = 3;
        e->Art = TAbAnPlanEintrag::ArtBeide;
        plan->Add(std::move(e));
    }
    return plan;
}

// 1 June 2026 at the time of day.
double AnimUm(int stunde, int minute, int sekunde = 30) {
    return DatumKodieren(2026, 6, 1) + ZeitKodieren(stunde, minute, sekunde);
}

struct AnimModusFall {
    const char* Name;
    int Erste;
    int Letzte;
    int Jetzt;
    bool Spaet;
};

class AbAnPlanAnimationModus : public testing::TestWithParam<AnimModusFall> {};

TEST_P(AbAnPlanAnimationModus, SpaeteOderFrueheFahrtenBeimOeffnen) {
    const AnimModusFall& f = GetParam();
    const auto plan = AnimZeitenplan({f.Erste, 1200, f.Letzte});
    EXPECT_EQ(TAbAnPlanAnimation::SpaeteFahrtenWaehlen(*plan, f.Jetzt), f.Spaet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbAnPlanAnimationModus,
    testing::Values(AnimModusFall{"AbDreiUhrSpaet", 300, 2530, 1200, true},
                    AnimModusFall{"FruehMittags", 30, 2300, 1200, false},
                    // The last entry at 24:50 is 0:50: a clock before it and before the first is late.
                    AnimModusFall{"NachtVorLetzterSpaet", 200, 2450, 30, true},
                    AnimModusFall{"NachtNachLetzterFrueh", 200, 2450, 100, false}),
    [](const testing::TestParamInfo<AnimModusFall>& i) { return std::string(i.param.Name); });

TEST(AbAnPlanAnimation, LeererPlanIstFrueh) {
    TAbAnPlan plan;
    EXPECT_FALSE(TAbAnPlanAnimation::SpaeteFahrtenWaehlen(plan, 100));
    TAbAnPlanAnimation a(plan);
    EXPECT_EQ(a.ZielZeile(800), -1);
    EXPECT_TRUE(a.Tick(AnimUm(8, 0), {}));
}

TEST(AbAnPlanAnimation, SpaetmodusLiestEinsDreissigAlsFuenfundzwanzigDreissig) {
    const auto plan = AnimZeitenplan({500, 600, 700, 800, 900, 1000, 1100, 1200, 2400, 2500, 2530, 2600});
    TAbAnPlanAnimation a(*plan);
    a.SpaeteFahrtenSetzen(TAbAnPlanAnimation::SpaeteFahrtenWaehlen(*plan, 130));
    ASSERT_TRUE(a.SpaeteFahrten);
    EXPECT_EQ(a.Jetzt(130), 2530);
    EXPECT_EQ(a.Jetzt(300), 300);
    // Entry 10 (row 11) is at 25:30: six rows above it.
    EXPECT_EQ(a.ZielZeile(130), 5);
    EXPECT_EQ(a.ZielZeile(400), 1);  // never above the first data row
    int uhr = -1;
    TAbAnPlanAnimation::TRueckrufe r;
    r.UhrzeitZeigen = [&](int hhmm) { uhr = hhmm; };
    ASSERT_TRUE(a.Tick(AnimUm(1, 30), r));
    EXPECT_EQ(uhr, 2530);
    EXPECT_EQ(plan->Eintrag(10)->Lampen, (AnimL{250, 251, 250, 251}));
    a.SpaeteFahrtenSetzen(false);
    EXPECT_EQ(a.Jetzt(130), 130);
    EXPECT_EQ(a.ZielZeile(130), 1);
}

TEST(AbAnPlanAnimation, LampenUmDieAktuelleMinuteUndBlinkphase) {
    const auto plan = AnimZeitenplan({740, 755, 800, 803, 807, 815, 900});
    TAbAnPlanAnimation a(*plan);
    std::vector<int> gezeigt;
    TAbAnPlanAnimation::TRueckrufe r;
    r.EintragGezeigt = [&](int i) {
        gezeigt.push_back(i);
        return true;
    };
    ASSERT_TRUE(a.Tick(AnimUm(8, 0), r));
    EXPECT_EQ(gezeigt, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(plan->Eintrag(0)->Lampen, (AnimL{250, 250, 250, 250}));  // more than ten minutes past
    EXPECT_EQ(plan->Eintrag(1)->Lampen, (AnimL{251, 251, 251, 251}));  // just past
    EXPECT_EQ(plan->Eintrag(2)->Lampen, (AnimL{250, 251, 250, 251}));  // now
    EXPECT_EQ(plan->Eintrag(3)->Lampen, (AnimL{250, 252, 250, 252}));  // within five minutes
    EXPECT_EQ(plan->Eintrag(4)->Lampen, (AnimL{252, 252, 252, 252}));  // within ten
    EXPECT_EQ(plan->Eintrag(5)->Lampen, (AnimL{250, 250, 250, 250}));
    EXPECT_EQ(a.ErstePosition, 1);
    EXPECT_EQ(a.LetztePosition, 14);
    // The other blink phase; the walk is narrowed to the entries from the first position on.
    gezeigt.clear();
    ASSERT_TRUE(a.Tick(AnimUm(8, 0), r));
    EXPECT_EQ(gezeigt.front(), 1);
    EXPECT_EQ(plan->Eintrag(2)->Lampen, (AnimL{251, 250, 251, 250}));
    EXPECT_EQ(plan->Eintrag(3)->Lampen, (AnimL{252, 250, 252, 250}));
    a.AlleLampenAus();
    for (int i = 0; i < plan->Count(); ++i) EXPECT_EQ(plan->Eintrag(i)->Lampen, (AnimL{250, 250, 250, 250}));
}

TEST(AbAnPlanAnimation, LetztePositionBegrenztDenWegUndWaechstMitDerZeit) {
    // Twenty entries a minute apart from 8:00, then one at 9:00.
    auto plan = std::make_unique<TAbAnPlan>();
    for (int i = 0; i <= 20; ++i) {
        auto e = std::make_unique<TAbAnPlanEintrag>();
        e->Zeit = i < 20 ? 800 + i : 900;
        e->ZielNr = 3;
        plan->Add(std::move(e));
    }
    TAbAnPlanAnimation a(*plan);
    int zuletzt = -1;
    TAbAnPlanAnimation::TRueckrufe r;
    r.EintragGezeigt = [&](int i) {
        zuletzt = i;
        return true;
    };
    a.Tick(AnimUm(7, 55), r);
    EXPECT_EQ(zuletzt, 20);           // the first tick walks the whole plan
    EXPECT_EQ(a.LetztePosition, 14);  // 8:04 is the last entry within ten minutes
    a.Tick(AnimUm(7, 55), r);
    EXPECT_EQ(zuletzt, 14);
    EXPECT_EQ(plan->Eintrag(15)->Lampen, (AnimL{250, 250, 250, 250}));
    a.Tick(AnimUm(8, 10), r);
    EXPECT_EQ(plan->Eintrag(14)->Lampen, (AnimL{250, 252, 250, 252}));
    EXPECT_EQ(a.LetztePosition, 14);
    // The clock jumps (the machine slept): every entry up to the last position lies far behind, and the
    // walk starts again from the first position to the end instead of standing still.
    a.Tick(AnimUm(8, 40), r);
    EXPECT_EQ(a.ErstePosition, 15);
    a.Tick(AnimUm(8, 55), r);
    EXPECT_EQ(zuletzt, 20);
    EXPECT_EQ(plan->Eintrag(20)->Lampen, (AnimL{252, 252, 252, 252}));
}

TEST(AbAnPlanAnimation, UmMitternachtEinmalAufSpaeteFahrten) {
    const auto plan = AnimZeitenplan({30, 2350, 2400, 2410});
    TAbAnPlanAnimation a(*plan);
    ASSERT_FALSE(a.SpaeteFahrten);
    int umgeschaltet = 0;
    TAbAnPlanAnimation::TRueckrufe r;
    r.SpaetUmgeschaltet = [&] { ++umgeschaltet; };
    a.Tick(AnimUm(23, 58), r);
    EXPECT_FALSE(a.SpaeteFahrten);
    a.Tick(AnimUm(23, 59), r);
    EXPECT_TRUE(a.SpaeteFahrten);
    EXPECT_EQ(umgeschaltet, 1);
    EXPECT_TRUE(a.UmMitternachtGewechselt);
    // The user chooses early trips again: the window does not switch a second time.
    a.SpaeteFahrtenSetzen(false);
    a.Tick(AnimUm(23, 59, 50), r);
    EXPECT_FALSE(a.SpaeteFahrten);
    EXPECT_EQ(umgeschaltet, 1);
}

TEST(AbAnPlanAnimation, RolltEinmalJeMinuteNachZehnSekunden) {
    const auto plan = AnimZeitenplan({800, 900});
    TAbAnPlanAnimation a(*plan);
    int gerollt = 0;
    TAbAnPlanAnimation::TRueckrufe r;
    r.ZurZeitRollen = [&] { ++gerollt; };
    a.Tick(AnimUm(8, 0, 5), r);
    EXPECT_EQ(gerollt, 0);
    a.Tick(AnimUm(8, 0, 11), r);
    a.Tick(AnimUm(8, 0, 40), r);
    EXPECT_EQ(gerollt, 1);
    a.Tick(AnimUm(8, 1, 12), r);
    EXPECT_EQ(gerollt, 2);
    EXPECT_EQ(a.LetzteScrollMinute, 1);
}

TEST(AbAnPlanAnimation, AusschaltenImTickUndTickImTick) {
    const auto plan = AnimZeitenplan({800, 801, 802});
    TAbAnPlanAnimation a(*plan);
    // The animation is switched off while entry 1 is shown: the tick stops there, the guard is released.
    bool an = true;
    bool ausschalten = true;
    int gezeigt = 0;
    TAbAnPlanAnimation::TRueckrufe r;
    r.EintragGezeigt = [&](int i) {
        ++gezeigt;
        if (i == 1 && ausschalten) an = false;
        return an;
    };
    EXPECT_FALSE(a.Tick(AnimUm(8, 0), r));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_FALSE(a.TickLaeuft);
    EXPECT_FALSE(a.Blinkphase);
    a.AlleLampenAus();
    // Switched on again: the next tick runs through and lights the lamps.
    an = true;
    ausschalten = false;
    gezeigt = 0;
    EXPECT_TRUE(a.Tick(AnimUm(8, 0), r));
    EXPECT_EQ(gezeigt, 3);
    EXPECT_EQ(plan->Eintrag(0)->Lampen, (AnimL{250, 251, 250, 251}));

    // A tick arriving while one runs returns at once and touches nothing.
    int innen = 0;
    TAbAnPlanAnimation::TRueckrufe inner;
    inner.UhrzeitZeigen = [&](int) { ++innen; };
    inner.EintragGezeigt = [&](int) {
        ++innen;
        return true;
    };
    TAbAnPlanAnimation::TRueckrufe aussen;
    aussen.EintragGezeigt = [&](int) {
        EXPECT_FALSE(a.Tick(AnimUm(8, 1), inner));
        return true;
    };
    EXPECT_TRUE(a.Tick(AnimUm(8, 0), aussen));
    EXPECT_EQ(innen, 0);
    EXPECT_FALSE(a.TickLaeuft);
}

}  // namespace
