#pragma once
// The transfer tables of the sample (table folder "TABELLEN\"), derived from the line timetables as they
// are written:
//   HALTSTEL.TAB  for every stop the lines that serve it, with their transport mode, the hours of the
//                 operating day (0..31) in which they serve it on each of the traffic-day types 1 to 3,
//                 and their headways in the four time bands
//   LINIEN.TAB    for every line the lines it meets, once per shared stop in the order of its route, with
//                 the same headways and hours of the other line at that stop
// A headway is the median gap between consecutive departures of one direction on Monday to Friday, both
// departures in the band and at most four hours apart; the shorter of the two directions counts, and a band
// without such a gap has none (3200). A line's Fahrzeit is half its run time end to end, its Gewicht its
// off-peak headway at its first stop (60 without one).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "timetable/haltestellen/HaltestellenTabelle.h"

class TLinienPlan;
struct TBeispielNetz;

class TBeispielTabellen {
public:
    // Takes the serving hours and departures of a line timetable of traffic-day type 1 to 3; a footpath
    // plan (mode 14) serves its stops in every hour of the three types.
    void PlanAufnehmen(const TLinienPlan& plan);
    // Writes both files into the table folder (a system text path ending with "\").
    void Schreiben(const std::string& tabellenOrdner, const TBeispielNetz& netz) const;

private:
    // One line at one stop.
    struct TBedienung {
        std::uint8_t Verkehrsmittel = 0;
        TStundenMasken Stunden{};
        std::array<std::vector<int>, 2> Abfahrten;  // Monday to Friday, by direction: hhmm values
    };
    TTakte Takte(const TBedienung& bedienung) const;

    // Stop -> line name -> service; lines in the order of the network.
    std::map<int, std::map<std::string, TBedienung>> FBedienungen;
};
