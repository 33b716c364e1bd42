#pragma once
// Trips of the day before in the small hours. A line plan holds the trips of its day after midnight with
// times from 24:00 on; those trips run in the small hours of the following day. A search of a travel day
// therefore rides, besides the travel day's plan of a line, the trips of the day before's plan of the line
// (TFahrttag::Vortag, the day type of the night before) from 24:00 on, at their times less 24 hours and
// checked against the day before's operating days. A night bus has a rule of its own for the night before
// (NachtbusMorgens) and a footpath runs at any time: neither takes the day before's plan. Only a plan of
// the day before with the same rows (the same stops in the same order) as the travel day's counts, so
// that a ride keeps its rows.
//
// A trip of the day before's plan carries the number VortagFahrtVersatz + its number in that plan in the
// trip lookup's results and in the numbers of the searches; a journey's leg holds its number in the plan.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "planner/verkettung/Betriebstage.h"

class TFahrttag;
class TFahrtwunsch;
class TLinienPlan;
class TPlanTabelle;
struct TPlanerUmgebung;

// The minutes between a time of the day before and the same time of the travel day.
constexpr int VortagMinuten = 1440;
constexpr int VortagFahrtVersatz = 1 << 15;

inline bool IstVortagsFahrt(int fahrt) {
    return fahrt > VortagFahrtVersatz;
}
// The trip's number in its plan.
inline int PlanFahrtNr(int fahrt) {
    return IstVortagsFahrt(fahrt) ? fahrt - VortagFahrtVersatz : fahrt;
}
// The day before's times from 24:00 on are travel-day times up to this minute (SuchGrenzeMinuten less a
// day): a departure after it, or a best departure from it on, leaves them nothing to improve.
constexpr int VortagLetzteMinute = SuchGrenzeMinuten - 1 - VortagMinuten;

// A minute of the day before's plan as a minute of the travel day; -1 before 24:00 (or no time).
inline int VortagsMinute(int minuten) {
    return minuten >= VortagMinuten ? minuten - VortagMinuten : -1;
}

// Whether a line of the mode rides trips of the day before (no night bus, no footpath).
bool VortagsFahrtenMoeglich(int vmittel);

// Whether the day before's table of a line counts: it has a time from 24:00 on and the travel day's rows
// (zeilen rows, hst(r) the stop of row r), so that a ride keeps its rows.
bool VortagsTabelleZaehlt(const TPlanTabelle& vortag, int zeilen, const std::function<std::int32_t(int)>& hst);
// The same against the travel day's plan of the line.
bool VortagsTabelleZaehlt(const TPlanTabelle& vortag, const TLinienPlan& reisetag);

// The day before's plan of a line, as the searches read it.
struct TVortagsPlan {
    std::shared_ptr<const TPlanTabelle> Tabelle;  // its table in the day timetable; nullptr: none that counts
    const TFahrttag* Tag = nullptr;               // the day before
    // The plan itself (fetched from the store when asked), nullptr when the store has none.
    std::shared_ptr<TLinienPlan> Plan(const TPlanerUmgebung& umgebung) const;
    std::string Linie;
};

// The day before's plan of the line of the travel day's plan (with direction letter) for the request, when
// it has a time from 24:00 on and the rows of the travel day's plan; else one without table.
TVortagsPlan VortagsPlanSuchen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                               const TLinienPlan& reisetag);
