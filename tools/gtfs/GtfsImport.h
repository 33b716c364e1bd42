#pragma once
// A timetable-system folder for one timetable period built from a GTFS feed, written with the system's
// own writers and the writers the sample generator shares (tools/beispiel/BeispielSystem.h):
//
//   stops        every stop a trip serves or a transfer names, numbered in feed order; the GTFS stop_id
//                is kept as the stop's external id (HStID), coordinates become Gauss-Krüger ones; a stop
//                without either is left out, and the summary names it
//   lines        one line per route, direction and stop pattern, split where a plan would pass 150 rows
//                (the next part starts at the stop where the previous one ends) or 750 trips; the line
//                keeps the route's short name when it has at most four characters and is free, else it
//                is numbered; modes from the route types
//   plans        per line, direction letter (H for direction 0 or none, R for 1) and traffic-day type
//                1 to 3 (Monday to Friday, Saturday, Sunday by weekday); a trip that runs on only some
//                days of a type carries a footnote with those days (a day list)
//   times        the minutes of each stop time, the arrival rounded up and the departure down, so that no
//                change is shorter than the feed allows (GtfsMinuten.h); two stop times of one stop one
//                after the other are one stop; a stop where some trip of the pattern waits or passes
//                within a minute (arrival and departure minute differ: a trip arriving and leaving at
//                08:05:30 arrives at 08:06 and leaves at 08:05) gets an arrival row and a departure row of
//                one stopping point, every other stop one row; pickup_type 1 makes the cell
//                alighting-only, drop_off_type 1 boarding-only, both a stop passed without halt
//   past 31:59   the last time a plan holds: a trip that starts after midnight and runs past it goes
//                whole into the plans of the following day, 24 hours earlier (its service's days a day
//                later, with a day-list footnote where they miss days of a type); one that starts before
//                midnight is split at its last stop by 31:59 where it leaves after midnight, the rest
//                held the following day (staying on is a change there); a ride from before 24:00 to past
//                31:59 fits no plan. One warning per import names the trips and the stops
//   transfers    a transfer with the same stop on both sides (type 2) becomes a transfer rule of the
//                lines serving the stop (footpaths left out of it, so walking needs no transfer time);
//                every other stop served by a line gets such a rule of 0 minutes (a feed without
//                transfer rows means no transfer time, not the program's standard one);
//                a transfer between two stops with a min_transfer_time becomes a footpath line (mode 14,
//                named F1, F2, ...) of the two stops with a footpath plan of traffic-day type 1 per
//                direction the feed names, whose one trip gives the walking minutes (seconds rounded up),
//                built as the system builds the footpaths of a place (AbgeleitetePlaene.h); the stops
//                are served by it in every hour of every day type. No transfer nodes are written.
//   tables       HALTSTEL.TAB and LINIEN.TAB derived from the plans; the calendar for every day of the
//                period and one day on each side, validity label "GTFS"
//   side files   empty tables (and empty files) for everything the feed has no data for: tariffs,
//                stop equipment, boarding hints, colours, districts of the street files
//   node files   KNOTEN.IND and KNOTEN.AJM of search method A, built from the plans written; a system of
//                more than MaxKnotenFurMatrix nodes goes without them (tools/beispiel/KnotenDateien.h)
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"

struct TGtfsFeed;

struct TGtfsImportErgebnis {
    int Haltestellen = 0;
    int Linien = 0;  // lines of the routes
    int Plaene = 0;  // their plans (the footpath plans not counted)
    int Fahrten = 0;
    int Fussnoten = 0;
    int Fusswege = 0;            // footpath lines
    int Ausgelassen = 0;  // trips left out (no day in the period, no two stops a plan can hold)
    // Trips with times past 31:59, the last time a plan holds, and what became of them: held a day later,
    // 24 hours earlier, as a whole (they start after midnight) or from their last stop by 31:59 on (split
    // there); or with a ride from before 24:00 to past 31:59 that no plan holds (the rest held as far as
    // it can be). Their stop times past 31:59, and the stops of those.
    int UeberLetzteMinute = 0;
    int Verlegt = 0, Geteilt = 0, Unterbrochen = 0;
    int SpaeteHalte = 0, SpaeteHaltestellen = 0;
    std::vector<std::string> Warnungen;  // what the import had to change, one message each
    // The stops of the feed (location_type 0) that no stop time serves and no transfer names, as a depot
    // stop: not taken over; their stop_ids (system texts) in feed order.
    std::vector<std::string> OhneAbfahrten;
    int Knoten = 0;              // stops served by a line
    bool KnotenDateien = false;  // the node files were written
    TDateTime Von = 0, Bis = 0;
};

// The validity label of an imported system.
inline constexpr const char* GtfsGeltungszeit = "GTFS";

// The line of the import's summary on the stops left out for want of departures: "2 Haltestellen ohne
// Abfahrten nicht übernommen: X, Y", the first five ids and "…" after them when there are more; empty
// when there are none.
std::string OhneAbfahrtenText(const std::vector<std::string>& ids);

// Builds the system in the folder (an operating-system path). EQdException with a German message when the
// feed does not fit (no service day, a period of more than two years, too many stops or lines).
TGtfsImportErgebnis GtfsImportieren(const TGtfsFeed& feed, const std::string& zielOrdner);
