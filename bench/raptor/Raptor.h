#pragma once
// The reference router of the planner benchmark: a plain RAPTOR over the trips of a GTFS feed on one
// service day. Round k scans the routes served by the stops improved in round k - 1 and so finds the
// earliest arrivals with k trips; the search ends when a round improves nothing, so it is exact whatever
// the number of trips a journey needs (there is no round limit: every round must make some stop earlier,
// and times are whole seconds). Answers are exact earliest arrivals (seconds) with the fewest trips among
// them, and on request the journey itself, leg by leg.
//
//   routes      trips with the same stop sequence, in departure order; trips that overtake each other
//               are put into separate routes, so that within a route the earlier trip is earlier at
//               every stop
//   boarding    pickup_type 1 forbids boarding at a stop, drop_off_type 1 alighting
//   transfers   transfers.txt type 2 with one stop on both sides: the minimum time between arriving by
//               one trip and departing by another there (0 without; the least of several rows); type 2
//               between two stops: a footpath taking min_transfer_time, after which the next trip may be
//               boarded at once. Footpaths chain: a walk may follow a walk (the journey planner walks its
//               footpath lines one after another the same way), and walking away from a stop needs no
//               transfer time. A walk never leads back to the stop its walks began at (walking away
//               and back is no way round that stop's transfer time). The start stop needs no transfer
//               time.
//
// Only the trips of the service day itself are used; trips of the day before running past midnight are
// not. Query times may pass 24:00:00 (times of the service day).
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/gtfs/RouterAbfragen.h"

struct TGtfsFeed;

// One leg of a journey of the reference: a ride on a trip or a walk.
struct TRaptorBein {
    bool Fussweg = false;
    std::string FahrtId, LinieId;  // trip_id and route_id of a ride; empty for a walk
    std::string Von, Nach;         // stop ids (UTF-8)
    int Ab = 0, An = 0;            // seconds of the service day: boarding (or leaving on foot), arrival
};

struct TRaptorReise {
    std::vector<TRaptorBein> Beine;
};

class TRaptor {
public:
    // The network of the service day datum (YYYYMMDD). The feed may go after construction.
    TRaptor(const TGtfsFeed& feed, int datum);

    // Earliest arrival at the stop nach leaving von at abfahrt (seconds). With reise, the journey that
    // arrives then is written there (no leg when von is nach or nothing is found). Unknown stop ids give
    // an EQdException naming the id.
    TRouterAntwort Suchen(const std::string& von, const std::string& nach, int abfahrt,
                          TRaptorReise* reise = nullptr) const;

    // Whether the feed has the stop (its id, UTF-8).
    bool HatHaltestelle(const std::string& id) const { return FIds.count(id) > 0; }

    int Haltestellen() const { return static_cast<int>(FIds.size()); }
    int Routen() const { return static_cast<int>(FRouten.size()); }
    int Fahrten() const { return static_cast<int>(FFahrtIds.size()); }

private:
    struct TRoute {
        std::vector<int> Halte;  // stop indices
        int FahrtAnzahl = 0;
        std::vector<int> Fahrten;  // trip indices (FFahrtIds), in the route's order
        std::vector<int> Ankunft;  // [fahrt * Halte + i]
        std::vector<int> Abfahrt;
        std::vector<char> Einsteigen;  // boarding allowed
        std::vector<char> Aussteigen;  // alighting allowed
    };
    struct TFussweg {
        int Nach;
        int Sekunden;
    };

    int Index(const std::string& id) const;

    std::unordered_map<std::string, int> FIds;
    std::vector<std::string> FNamen;  // stop index -> stop id
    std::vector<TRoute> FRouten;
    std::vector<std::vector<std::pair<int, int>>> FRoutenAnHalt;  // stop -> (route, position)
    std::vector<int> FUmsteigezeit;                               // stop -> seconds
    std::vector<std::vector<TFussweg>> FFusswege;
    std::vector<std::string> FFahrtIds, FFahrtLinien;  // trip index -> trip_id, route_id
};
