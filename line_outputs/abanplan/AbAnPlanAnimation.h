#pragma once
// TAbAnPlanAnimation: the live lamps of a departure and arrival plan on screen. Once a second (Tick) every
// entry near the current minute gets its four lamps: at rest (250), now or just past (251), coming soon
// (252), blinking between two of them at the current minute and within the next five. Early trips (0 to 3
// o'clock) or late trips (24 to 27 o'clock, the clock before 3:00 read as 24:00 and later) are animated;
// a window in early mode switches to late mode once at 23:59. The work is narrowed to the entries between
// a first and a last position. The window gives the clock and redraws; the lamps live in the entries.
#include <functional>

class TAbAnPlan;

class TAbAnPlanAnimation {
public:
    static constexpr int LampeRuhe = 250;
    static constexpr int LampeJetzt = 251;
    static constexpr int LampeBald = 252;

    // What a tick asks of the window.
    struct TRueckrufe {
        // Late trips were chosen at midnight (the window checks its item and button).
        std::function<void()> SpaetUmgeschaltet;
        // The clock shown (hhmm, hours past 23 kept).
        std::function<void(int hhmm)> UhrzeitZeigen;
        // Scroll to the current time.
        std::function<void()> ZurZeitRollen;
        // The entry's lamps changed: redraw its time cells and let pending messages through; false when
        // the animation was switched off meanwhile (the tick stops then).
        std::function<bool(int eintrag)> EintragGezeigt;
    };

    explicit TAbAnPlanAnimation(TAbAnPlan& plan) : FPlan(plan) {}

    // The mode a window opens in: late when the first entry is at 3:00 or later, or when the time of day
    // lies between the last entry (less 24:00) and the first; else early.
    static bool SpaeteFahrtenWaehlen(const TAbAnPlan& plan, int jetztHHMM);
    // The current minute as the animation matches it: plus 24:00 before 3:00 in late mode.
    int Jetzt(int uhrzeitHHMM) const;
    // The top row that scrolling to the current minute aims at (rows counted with the header as 0): the
    // first entry at or after it, six rows above, at least row 1; -1 when no entry is that late.
    int ZielZeile(int uhrzeitHHMM) const;

    // Unsets the first and last positions (after every mode change).
    void PositionenZuruecksetzen() {
        ErstePosition = -1;
        LetztePosition = -1;
    }
    // Early or late trips; the positions are unset.
    void SpaeteFahrtenSetzen(bool spaet) {
        SpaeteFahrten = spaet;
        PositionenZuruecksetzen();
    }
    // Every lamp at rest (the animation switched off).
    void AlleLampenAus();

    // One lamp tick at the clock (days since 30.12.1899 with the time of day as fraction). Returns at once
    // (false) while a tick is running; false too when the window stopped it; else true.
    bool Tick(double jetzt, const TRueckrufe& rueckrufe);

    bool SpaeteFahrten = false;
    bool Blinkphase = false;
    bool TickLaeuft = false;
    int ErstePosition = -1;
    int LetztePosition = -1;
    int LetzteScrollMinute = -1;
    bool UmMitternachtGewechselt = false;

private:
    TAbAnPlan& FPlan;
    int FLetzteUhr = -1;  // the minute of the last tick as matched
};
