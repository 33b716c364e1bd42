#pragma once
// The transfers of a loaded timetable system as the journey planner applies them, in the form the
// reference router (bench/raptor) reads them from a GTFS feed: per stop one least transfer time, and the
// footpaths the planner walks.
//
//   footpaths      the planner walks the footpath plans (mode 14) of traffic-day type 1: from a row of a
//                  stop where boarding is possible to a later row of another stop where alighting is
//                  possible, taking the walking minutes of the first active trip with times at both rows
//                  that leads forward (as method A's successor step does); the fewest minutes per pair
//   transfer time  per stop the least time the transfer rules (UMSTZEIT) or, where no rule names a pair of
//                  lines, the default give between any two lines serving the stop, both directions of
//                  each, by day and by night (the planner asks the rules with the lines it changes between
//                  and the time of the change; a GTFS feed has one time per stop, so the reference gets
//                  the least). A change to or from a footpath is not counted: no rule names the imported
//                  footpaths, so it costs nothing, as walking does in the feed.
#include <cstdint>
#include <string>
#include <vector>

class TGesamtfahrplan;
class THaltestelle;
class TUmsteigezeiten;

struct TPlanerFussweg {
    std::int32_t Von = 0, Nach = 0;  // stop numbers
    int Minuten = 0;
    std::string Linie;  // the footpath plan's line (with direction letter)
};

// The footpaths of every footpath plan of the store, the fewest minutes per pair of stops, ordered by
// the two stop numbers.
std::vector<TPlanerFussweg> PlanerFusswege(TGesamtfahrplan& gesamtfahrplan);

// The least transfer time (minutes) at the stop between the lines serving it, with the default minutes
// and the factor of the special wishes; the default when no line but footpaths serves it. The lines'
// modes come from the global line list.
int PlanerUmsteigeMinuten(const TUmsteigezeiten& regeln, const THaltestelle& haltestelle, int standard,
                          double faktor);
