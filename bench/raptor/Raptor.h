#pragma once
// The reference router of the planner benchmark: a plain RAPTOR over the trips of a GTFS feed on one
// service day. Round k scans the routes served by the stops improved in round k - 1 and so finds the
// earliest arrivals with k trips; the search ends when a round improves nothing. Answers are exact
// earliest arrivals (seconds) with the fewest trips among them.
//
//   routes      trips with the same stop sequence, in departure order; trips that overtake each other
//               are put into separate routes, so that within a route the earlier trip is earlier at
//               every stop
//   boarding    pickup_type 1 forbids boarding at a stop, drop_off_type 1 alighting
//   transfers   transfers.txt type 2 with one stop on both sides: the minimum time between arriving by
//               one trip and departing by another there (0 without); type 2 between two stops: a
//               footpath taking min_transfer_time, after which the next trip may be boarded at once.
//               The start stop needs no transfer time.
//
// Only the trips of the service day itself are used; trips of the day before running past midnight are
// not. Query times may pass 24:00:00 (times of the service day).
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/gtfs/RouterAbfragen.h"

struct TGtfsFeed;

class TRaptor {
public:
    // The network of the service day datum (YYYYMMDD). The feed may go after construction.
    TRaptor(const TGtfsFeed& feed, int datum);

    // Earliest arrival at the stop nach leaving von at abfahrt (seconds). Unknown stop ids give an
    // EQdException naming the id.
    TRouterAntwort Suchen(const std::string& von, const std::string& nach, int abfahrt) const;

    int Haltestellen() const { return static_cast<int>(FIds.size()); }
    int Routen() const { return static_cast<int>(FRouten.size()); }
    int Fahrten() const { return FFahrten; }

    // The most trips a journey may use.
    static constexpr int MaxRunden = 12;

private:
    struct TRoute {
        std::vector<int> Halte;          // stop indices
        int FahrtAnzahl = 0;
        std::vector<int> Ankunft;        // [fahrt * Halte + i]
        std::vector<int> Abfahrt;
        std::vector<char> Einsteigen;    // boarding allowed
        std::vector<char> Aussteigen;    // alighting allowed
    };
    struct TFussweg {
        int Nach;
        int Sekunden;
    };

    int Index(const std::string& id) const;

    std::unordered_map<std::string, int> FIds;
    std::vector<TRoute> FRouten;
    std::vector<std::vector<std::pair<int, int>>> FRoutenAnHalt;  // stop -> (route, position)
    std::vector<int> FUmsteigezeit;                               // stop -> seconds
    std::vector<std::vector<TFussweg>> FFusswege;
    int FFahrten = 0;
};
