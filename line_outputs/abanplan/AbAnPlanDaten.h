#pragma once
// TAbAnPlanDaten: everything one departure/arrival plan is built and printed from: the stored plan
// settings of TAbAnPlanEinstellungen and the choices of one run (the stop and one of its stop points, the
// stop-point letters, the lines, the via stops, the traffic-day types or the travel day of a calendar day,
// and the time window).
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "settings/module/AbAnPlanEinstellungen.h"

class TFahrttag;
struct TAbAnPlanAuftrag;

class TAbAnPlanDaten : public TAbAnPlanEinstellungen {
public:
    // The latest time when none is set: 31:59.
    static constexpr std::int32_t OhneBisZeit = 3159;

    TAbAnPlanDaten();
    ~TAbAnPlanDaten() override;

    // The stored settings' defaults, then the defaults of the run.
    void Clear();
    // The stored settings of any settings object; the run's choices too when it is a TAbAnPlanDaten.
    void Assign(const TAbAnPlanEinstellungen& andere);

    std::int32_t HSt = 0;    // the stop (transfer node) of the plan
    std::int32_t WHSt = 0;   // one stop point of it; 0 = all
    std::string AbBereiche;  // stop-point letters that departures must use; empty = all
    TMyStringList Linien;    // chosen lines; empty = all lines of the stop
    std::int32_t Uber1 = 0;  // via stops, 0 = none
    std::int32_t Uber2 = 0;
    bool UberUnd = false;  // every via stop (true) or at least one
    bool RichtungH = true;  // a line without direction letter is also read with "H" ...
    bool RichtungR = true;  // ... and with "R"
    TIntegerList VTage;     // traffic-day types (or the calendar day's type)
    std::unique_ptr<TFahrttag> Fahrttag;  // the travel day of the calendar-day mode
    std::int32_t VonZeit = 0;
    std::int32_t BisZeit = OhneBisZeit;
};

// The run's choices of the timetable window's order into the data and back (the order's stop point HSt2
// stands for the chosen one while WHSt is 0).
void AbAnPlanDatenAusAuftrag(const TAbAnPlanEinstellungen& einstellungen, const TAbAnPlanAuftrag& auftrag,
                             TAbAnPlanDaten& daten);
void AbAnPlanDatenInAuftrag(const TAbAnPlanDaten& daten, TAbAnPlanEinstellungen& einstellungen,
                            TAbAnPlanAuftrag& auftrag);
