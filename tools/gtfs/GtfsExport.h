#pragma once
// The trips that run on a day in the timetable system loaded into the global objects (TSystemLaden), as a
// GTFS feed for routers that read that format, holding what the journey planner can use and nothing else.
// A trip counts when the planner's operating-day check (FahrtVerkehrtAmFahrttag) lets it run on the travel
// day. Plans are chosen as the planner chooses them: the day's traffic-day type, for night buses the type
// of the following night; footpath lines are no trips. Times of the operating day past midnight stay past
// 24:00, as GTFS counts them.
//
//   stops.txt        every stop a trip serves or a footpath reaches: stop_id the stop's external id (HStID;
//                    the stop number where it has none or shares it), WGS84 coordinates from the
//                    Gauss-Krüger ones
//   routes.txt       one route per line (name without direction letter), route_type from the mode
//   trips.txt        one trip per running trip (trip_id: the plan's line with its direction letter, its
//                    traffic-day type and the trip number, joined by '-'); direction_id 0 outward (H),
//                    1 return (R)
//   stop_times.txt   the rows the trip serves, in the plan's order; a cell for alighting only gets
//                    pickup_type 1, one for boarding only drop_off_type 1; an arrival row and a departure
//                    row of one stop become one stop time with both times (where an import put a stop
//                    passed within a minute on whole minutes, leaving a minute before it arrives, the
//                    half minute between the two, tools/gtfs/GtfsMinuten.h)
//   calendar_dates.txt  the one service day
//   transfers.txt    per stop the least transfer time of the planner (PlanerUmstiege.h), and the
//                    footpaths of the system's footpath plans with their walking minutes; stops that only a
//                    transfer node joins get no walk (the planner does not walk between them)
#include <string>

#include "foundation/zeit/DatumZeit.h"
#include "tools/gtfs/GtfsFeed.h"

// The feed of the day. EQdException when the calendar has no valid entry for the day.
TGtfsFeed GtfsExportieren(TDateTime datum);

// The trip_id the export gives trip fahrt of the plan of line (with direction letter) and traffic-day type.
std::string GtfsFahrtId(const std::string& linie, int vtag, int fahrt);
// The line (system text) and trip number of such a trip_id; false for an id of another form.
bool GtfsFahrtIdZerlegen(const std::string& id, std::string& linie, int& fahrt);
