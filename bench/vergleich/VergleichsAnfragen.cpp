/*
 * Draws the benchmark's queries: BedienteHaltestellen collects the stops that trips running on a
 * date touch, VergleichsAnfragenZiehen turns them into seeded random stop pairs with a departure
 * minute from the part of the day that the query's index picks, and Tageszeitname names those
 * parts in the same index order as Bereiche.
 */
#include "bench/vergleich/VergleichsAnfragen.h"

#include <random>
#include <unordered_map>
#include <unordered_set>

#include "foundation/system/Fehler.h"
#include "tools/gtfs/GtfsFeed.h"

namespace {

struct TBereich {
    int Von, Bis;  // minutes of the service day, Bis exclusive
};

// Per part of the day the ranges it covers.
const std::vector<TBereich>& Bereiche(std::size_t teil) {
    // Part 0 has two ranges, so a draw first picks one range with equal chance and then a minute
    // in it; minutes past 24*60 are service-day times after midnight.
    static const std::vector<TBereich> teile[4] = {
        {{6 * 60, 9 * 60}, {16 * 60, 19 * 60}},
        {{9 * 60, 16 * 60}},
        {{19 * 60, 23 * 60}},
        {{23 * 60, 26 * 60}},
    };
    return teile[teil % 4];
}

}  // namespace

std::vector<std::string> BedienteHaltestellen(const TGtfsFeed& feed, int datum) {
    const TGtfsDienste dienste(feed);
    std::unordered_map<std::string, bool> faehrt;
    // Each trip's running flag is worked out once; a stop time whose trip_id is not among the
    // trips reads as not running, because operator[] yields false.
    for (const TGtfsFahrt& f : feed.Fahrten) faehrt[f.Id] = dienste.Verkehrt(f.DienstId, datum);
    std::vector<std::string> ids;
    std::unordered_set<std::string> gesehen;
    for (const TGtfsHalt& h : feed.Halte)
        if (faehrt[h.FahrtId] && gesehen.insert(h.HaltestelleId).second) ids.push_back(h.HaltestelleId);
    return ids;
}

std::vector<TRouterAbfrage> VergleichsAnfragenZiehen(const std::vector<std::string>& haltestellen, int anzahl,
                                                     std::uint64_t saat) {
    if (haltestellen.size() < 2) throw EQdException("Zu wenige bediente Haltestellen für Anfragen.");
    // The generator's raw numbers are fixed by the standard; the reductions below are this program's own,
    // so the queries are the same with every standard library.
    std::mt19937_64 zufall(saat);
    const auto zahl = [&](std::uint64_t n) { return static_cast<std::size_t>(zufall() % n); };
    std::vector<TRouterAbfrage> abfragen;
    for (int i = 0; i < anzahl; ++i) {
        const std::size_t von = zahl(haltestellen.size());
        // Drawing from n-1 and stepping past von keeps the two stops apart with equal chance: with
        // 5 stops and von = 2, draws 0,1,2,3 give 0,1,3,4.
        std::size_t nach = zahl(haltestellen.size() - 1);
        if (nach >= von) ++nach;
        const std::vector<TBereich>& bereiche = Bereiche(static_cast<std::size_t>(i));
        const TBereich& b = bereiche[zahl(bereiche.size())];
        // For the day range 540..960, minute = 540 + x with x in 0..419, so 15:59 at the latest.
        const int minute = b.Von + static_cast<int>(zahl(static_cast<std::uint64_t>(b.Bis - b.Von)));
        abfragen.push_back({haltestellen[von], haltestellen[nach], minute * 60});
    }
    return abfragen;
}

const char* Tageszeitname(std::size_t i) {
    static const char* const namen[4] = {"Hauptverkehrszeit", "Tag", "Abend", "Nacht"};
    return namen[i % 4];
}
