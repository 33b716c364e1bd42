/*
 * Drives the live view of a plan. Each Tick turns the clock time into the plan's hhmm scale, walks
 * a window of entries between ErstePosition and LetztePosition, sets each entry's four lamps from
 * how far its time lies from now, and flips a blink phase. SpaeteFahrten moves times before 3:00
 * past 2400 so that trips after midnight compare correctly; Tick switches it on once at 23:59. The
 * TRueckrufe callbacks show the clock, scroll, report the switch and may stop the walk at an
 * entry, and a guard flag refuses a Tick that starts while another one runs.
 */
#include "line_outputs/abanplan/AbAnPlanAnimation.h"

#include <algorithm>

#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/abanplan/AbAnPlan.h"

namespace {

constexpr int AnimMitternacht = 2400;
// Before 3:00, clock times count as past midnight once late trips are on.
constexpr int AnimDreiUhr = 300;

// Releases the tick guard on every way out of a tick.
struct TAnimTickWache {
    bool& Laeuft;
    explicit TAnimTickWache(bool& laeuft) : Laeuft(laeuft) { Laeuft = true; }
    ~TAnimTickWache() { Laeuft = false; }
};

void AnimLampen(TAbAnPlanEintrag& e, int l1, int l2, int l3, int l4) {
    e.Lampen = {l1, l2, l3, l4};
}

}  // namespace

// Empty plan: false. Otherwise true when the first time is 3:00 or later, or when the last time,
// brought below 2400, lies after now and before the first. Example: first 200, last 2530 read as
// 130, now 100 gives true.
bool TAbAnPlanAnimation::SpaeteFahrtenWaehlen(const TAbAnPlan& plan, int jetztHHMM) {
    if (plan.Count() == 0) return false;
    const int erste = plan.Eintrag(0)->Zeit;
    int letzte = plan.Eintrag(plan.Count() - 1)->Zeit;
    if (letzte >= AnimMitternacht) letzte -= AnimMitternacht;
    return erste >= AnimDreiUhr || (jetztHHMM < letzte && letzte < erste);
}

int TAbAnPlanAnimation::Jetzt(int uhrzeitHHMM) const {
    // Example: with late trips 215 reads 2615; from 300 on the time is unchanged.
    return uhrzeitHHMM < AnimDreiUhr && SpaeteFahrten ? uhrzeitHHMM + AnimMitternacht : uhrzeitHHMM;
}

int TAbAnPlanAnimation::ZielZeile(int uhrzeitHHMM) const {
    const int jetzt = Jetzt(uhrzeitHHMM);
    // Aims six entries above the first entry not yet passed, and never above row 1 (rows are
    // 1-based): index 10 gives 5. Returns -1 when every entry lies before now.
    for (int i = 0; i < FPlan.Count(); ++i)
        if (FPlan.Eintrag(i)->Zeit >= jetzt) return std::max(1, i + 1 - 6);
    return -1;
}

void TAbAnPlanAnimation::AlleLampenAus() {
    for (int i = 0; i < FPlan.Count(); ++i) AnimLampen(*FPlan.Eintrag(i), LampeRuhe, LampeRuhe, LampeRuhe, LampeRuhe);
}

bool TAbAnPlanAnimation::Tick(double jetzt, const TRueckrufe& r) {
    // A tick that starts while another one runs returns false at once.
    if (TickLaeuft) return false;
    TAnimTickWache wache(TickLaeuft);

    int stunde = 0, minute = 0, sekunde = 0, milli = 0;
    ZeitZerlegen(jetzt, stunde, minute, sekunde, milli);
    int uhr = stunde * 100 + minute;
    // Switches to late trips once at 23:59; UmMitternachtGewechselt keeps it from switching again.
    if (uhr == 2359 && !SpaeteFahrten && !UmMitternachtGewechselt) {
        SpaeteFahrtenSetzen(true);
        UmMitternachtGewechselt = true;
        if (r.SpaetUmgeschaltet) r.SpaetUmgeschaltet();
    }
    uhr = Jetzt(uhr);
    // The clock went back (late trips at 3:00, the next operating day begins): every entry may come again.
    if (uhr < FLetzteUhr) PositionenZuruecksetzen();
    FLetzteUhr = uhr;
    if (r.UhrzeitZeigen) r.UhrzeitZeigen(uhr);
    // Scrolls once per minute, after the tenth second.
    if (sekunde > 10 && minute != LetzteScrollMinute) {
        if (r.ZurZeitRollen) r.ZurZeitRollen();
        LetzteScrollMinute = minute;
    }

    if (ErstePosition < 0) ErstePosition = 0;
    // Also when the first position passed the last one (the clock jumped ahead): else the walk would stay
    // empty for good.
    if (LetztePosition < 0 || LetztePosition >= FPlan.Count() - 1 || LetztePosition < ErstePosition)
        LetztePosition = FPlan.Count() - 1;
    const int jetztMin = HHMMZuMinuten(uhr);
    const int erste = ErstePosition;
    const int letzte = LetztePosition;
    // Walks only the window: an entry more than 10 minutes behind moves ErstePosition past it, and
    // one 5 to 9 minutes ahead sets LetztePosition ten entries further; both take effect on the
    // next tick, since the loop uses copies.
    for (int i = erste; i <= letzte && i < FPlan.Count(); ++i) {
        TAbAnPlanEintrag& e = *FPlan.Eintrag(i);
        // Compares in minutes, so 955 and 1005 lie 10 apart rather than 50.
        const int z = HHMMZuMinuten(e.Zeit);
        const int a = Blinkphase ? LampeJetzt : LampeRuhe;
        const int b = Blinkphase ? LampeRuhe : LampeJetzt;
        const int c = Blinkphase ? LampeBald : LampeRuhe;
        const int d = Blinkphase ? LampeRuhe : LampeBald;
        // Example at 1000: 945 rests and is left behind, 955 shows all now-lamps, 1000 blinks now,
        // 1003 blinks soon, 1007 shows soon and 1012 rests.
        if (z < jetztMin) {
            if (z < jetztMin - 10) {
                AnimLampen(e, LampeRuhe, LampeRuhe, LampeRuhe, LampeRuhe);
                ErstePosition = i + 1;
            } else {
                AnimLampen(e, LampeJetzt, LampeJetzt, LampeJetzt, LampeJetzt);
            }
        } else if (z == jetztMin) {
            AnimLampen(e, a, b, a, b);
        } else if (z < jetztMin + 5) {
            AnimLampen(e, c, d, c, d);
        } else if (z < jetztMin + 10) {
            AnimLampen(e, LampeBald, LampeBald, LampeBald, LampeBald);
            LetztePosition = i + 10;
        } else {
            AnimLampen(e, LampeRuhe, LampeRuhe, LampeRuhe, LampeRuhe);
        }
        // A callback returning false ends the tick before the phase flips; the guard is released
        // all the same.
        if (r.EintragGezeigt && !r.EintragGezeigt(i)) return false;
    }
    Blinkphase = !Blinkphase;
    return true;
}
