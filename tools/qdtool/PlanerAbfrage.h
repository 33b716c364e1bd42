#pragma once
// Earliest-arrival queries to the journey planner over the timetable system loaded into the global
// objects (TSystemLaden), headless: one departure search a query as the program runs it, with the chosen
// methods and search accuracy, the speed factor fixed at 1 (the same limits on every machine), no event
// pump and no hint box. Every query starts with empty caches, so queries do not depend on each other.
// Used by `qdtool search --queries` and the planner benchmark.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "tools/gtfs/RouterAbfragen.h"

// One leg of a journey the planner found.
struct TPlanerBein {
    std::string Linie;               // the plan's line with its direction letter
    int Fahrt = 0;                   // the trip's number in the plan
    int VMittel = 0;                 // transport mode (14 a footpath)
    std::int32_t Von = 0, Nach = 0;  // boarding and alighting stop (the plan rows' stop numbers)
    int AnfPos = 0, EndPos = 0;      // boarding and alighting row
    int Ab = 0, An = 0;              // minutes of the service day
};

struct TPlanerReise {
    std::vector<TPlanerBein> Beine;
};

// The planner's answer: the earliest arrival of the journeys found that leave at the query time or later
// (among them the fewest transfers), and how the search ended.
struct TPlanerAntwort : TRouterAntwort {
    int Passe = 0;                // passes run
    bool GrenzeErreicht = false;  // method B: a pass kept the most combinations it may (the rest were
                                  // cut), or the pass rule ended the search without a journey
    // Every journey of the search's list, in its order, and the one that gives the answer (-1 none).
    std::vector<TPlanerReise> Reisen;
    int Beste = -1;
    // Method B: the keys of the line sequences (LinienfolgeSchluessel) of the combinations a pass built
    // and ranked that the check did not take, because as many combinations as it takes (KombiGrenze, or
    // more for longer combinations) had passed before them; sorted, each once. Keys, not texts: they are
    // made within the measured search. And the limit KombiGrenze of the search.
    std::vector<std::uint64_t> Ungeprueft;
    int KombiGrenze = 0;
};

// The lines of a combination or journey without direction letters, in their order, as one text
// ("77 - 10 - 86").
std::string Linienfolge(const std::vector<std::string>& linien);
// A key of the line sequence: equal for the same lines in the same order, whatever their direction
// letters (a 64-bit hash of the names).
std::uint64_t LinienfolgeSchluessel(const std::vector<std::string>& linien);

class TFahrtwunsch;

// Fills the request of a headless search as the main window gives it: stop to stop (via stop or 0), the
// time hhmm as departure or arrival on the travel day from the calendar, the special wishes of the stored
// settings (only the settings' blocked lines are blocked, not every special line of the system) with the
// search accuracy sicherheit. false when the calendar has no entry for the day.
bool HaltestellenFahrtwunschSetzen(TFahrtwunsch& wunsch, const TPlanerUmgebung& umgebung, std::int32_t von,
                                   std::int32_t nach, std::int32_t uber, int zeit, bool ankunft,
                                   TDateTime datum, int sicherheit);

class TPlanerAbfrage {
public:
    // The travel day datum; methods A and B as chosen, sicherheit 1 to 100 (search accuracy in %).
    TPlanerAbfrage(TDateTime datum, bool methodeA, bool methodeB, int sicherheit);
    ~TPlanerAbfrage();
    TPlanerAbfrage(const TPlanerAbfrage&) = delete;
    TPlanerAbfrage& operator=(const TPlanerAbfrage&) = delete;

    // false when the calendar has no entry for the day (the traffic-day types of the weekday then apply).
    bool KalenderEintrag() const { return FKalenderEintrag; }

    // The stop of a GTFS stop_id (UTF-8, GtfsHaltestellenIds.h); EQdException naming the id when none.
    std::int32_t Haltestelle(const std::string& id) const;
    // The same, 0 when the system has no such stop.
    std::int32_t HaltestelleOderNull(const std::string& id) const;

    // A departure search from von to nach at abfahrt (seconds of the service day, rounded up to the
    // minute; at most 31:59).
    TPlanerAntwort Suchen(std::int32_t von, std::int32_t nach, int abfahrt);

private:
    TDateTime FDatum;
    bool FMethodeA, FMethodeB;
    int FSicherheit;
    bool FKalenderEintrag = true;
    TPlanerUmgebung FUmgebung;
    TPumpFunktion FAltePumpe;
    std::unordered_map<std::string, std::int32_t> FNachId;
};
