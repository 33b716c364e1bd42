#pragma once
// The differences between the journey planner and the reference router (bench/raptor) on one query of
// the comparison, with both journeys leg by leg, classified by the rules that can be decided from the
// journeys alone. A query differs when one router answers and the other does not, or when the earliest
// arrivals differ. The rules, tried in this order (the first that holds decides the class; every rule
// that holds is named in the report):
//
//   PlanerNichtFahrbar       the planner's journey does not ride the exported trips as they run (a trip
//                            that does not run, a time or a stop it does not have, boarding or alighting
//                            where the trip forbids it, a walk the feed does not have, a change in less
//                            than the feed's transfer time): a fault of the planner, must never happen
//   PlanerFrueher            the planner arrives earlier than the reference, or answers where the
//                            reference does not: with an exact reference a fault of the export or the
//                            reference, must never happen
//   KuerzererUmstieg         the reference changes (between two trips, or between a trip and a walk) in
//                            less time than the planner's transfer rules give for those two lines at that
//                            stop and time: the feed has one transfer time per stop, the least of the
//                            stop's rules (tools/gtfs/PlanerUmstiege.h)
//   UmstiegOhneKnoten        method A: the reference changes at a stop that is no node of method A
//                            (method A changes only at the stops of its node index)
//   AusserhalbZeitfenster    method A, by the hours of HALTSTEL.TAB as method A reads them (special
//                            wishes, night buses on the night's day type): the reference boards a line
//                            at a stop the line does not serve within the window of the forward pass (the
//                            request time's hour to the hour five hours later), or no line serves the
//                            start or the destination within it (the backward pass's window explains no
//                            difference: its answer replaces the forward pass's only when it leaves at
//                            or after the request's time)
//   GrenzeB                  method B (alone or with A): the search hit a limit of method B (a pass kept
//                            the most combinations it may, or the pass rule ended it without a journey);
//                            method B alone: the reference rides more lines than the last pass admitted
//                            (after a pass whose best journey has fewer lines than it admitted, the pass
//                            rule goes on only when B kept too few combinations); or method B built the
//                            reference's line sequence in a pass, ranked by estimated duration, but the
//                            check never took it: as many combinations ranked before it had passed as the
//                            check takes (KombiGrenze, from the search accuracy)
//   Unklassifiziert          none of these: left for a human to examine
//
// The planner's transfer times are those it applies to the request (the special wishes of the stored
// settings, no extra minutes at a stop).
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/KnotenIndex.h"
#include "tools/gtfs/RouterAbfragen.h"

struct TGtfsFeed;
struct TGtfsHalt;
struct TPlanerAntwort;
struct TPlanerReise;
struct TRaptorReise;
class TFahrtwunsch;

enum class TUnterschiedsKlasse {
    PlanerNichtFahrbar,
    PlanerFrueher,
    KuerzererUmstieg,
    UmstiegOhneKnoten,
    AusserhalbZeitfenster,
    GrenzeB,
    Unklassifiziert,
};
inline constexpr int UnterschiedsKlassenAnzahl = 7;

// The class's name in the report (system text).
const char* UnterschiedsKlassenName(TUnterschiedsKlasse klasse);

// A journey of either router in one form: stop ids of the feed, seconds of the service day.
struct TVergleichsBein {
    bool Fussweg = false;
    std::string Linie;  // the plan's line with its direction letter (for a walk its footpath line, if known)
    std::string Fahrt;  // the feed's trip_id of a ride (empty for a walk or a trip the feed lacks)
    int FahrtNr = 0;    // the trip's number in its plan (0 for a walk)
    std::string Von, Nach;  // stop ids (UTF-8)
    int Ab = 0, An = 0;     // seconds
};

struct TVergleichsReise {
    bool Gefunden = false;
    int Ankunft = 0;  // seconds
    std::vector<TVergleichsBein> Beine;
};

struct TUnterschied {
    TUnterschiedsKlasse Klasse = TUnterschiedsKlasse::Unklassifiziert;  // the deciding rule
    std::vector<std::pair<TUnterschiedsKlasse, std::string>> Befunde;   // every rule that holds, its finding
};

class TUnterschiedsPruefer {
public:
    // Over the timetable system loaded into the global objects (TSystemLaden) and the feed exported from
    // it for the day (tools/gtfs/GtfsExport.h).
    TUnterschiedsPruefer(const TGtfsFeed& feed, TDateTime tag);

    // Whether the answers differ (earliest arrival, or one answers and the other not).
    static bool Verschieden(const TRouterAntwort& planer, const TRouterAntwort& referenz);

    // The planner's journey that gives its answer, and the reference's journey, in the common form.
    TVergleichsReise PlanerReise(const TPlanerAntwort& antwort) const;
    TVergleichsReise ReferenzReise(const TRouterAntwort& antwort, const TRaptorReise& reise) const;

    // The class of a difference of the method (A, B or both) on the query.
    TUnterschied Klassifizieren(const TRouterAbfrage& abfrage, bool methodeA, bool methodeB,
                                const TPlanerAntwort& planer, const TVergleichsReise& planerReise,
                                const TVergleichsReise& referenz) const;

    // Method B built the reference's line sequence in a pass but its check did not take it: as many
    // combinations ranked before it (by estimated duration) had passed as the check takes (KombiGrenze).
    static std::vector<std::string> NichtGeprueft(const TPlanerAntwort& planer,
                                                  const TVergleichsReise& referenz);

    // Reasons why the journey does not ride the feed's trips as they run (empty when it does).
    std::vector<std::string> NichtFahrbar(const TRouterAbfrage& abfrage, const TVergleichsReise& reise) const;

    // The journey as report lines (system text), each with the indent.
    std::vector<std::string> ReiseText(const TVergleichsReise& reise, const std::string& einzug) const;

private:
    struct TFeedHalt {
        std::string Haltestelle;
        int Ankunft, Abfahrt;
        bool Einsteigen, Aussteigen;
    };

    std::string HaltestellenName(const std::string& id) const;
    std::int32_t Nummer(const std::string& id) const;
    // The planner's transfer time (seconds) at the stop from line an to line ab at the arrival time.
    int PlanerUmsteigeSekunden(const std::string& halt, const TVergleichsBein& an,
                               const TVergleichsBein& ab) const;
    std::vector<std::string> ZuKurzeUmstiege(const TVergleichsReise& referenz) const;
    std::vector<std::string> UmstiegeOhneKnoten(const TVergleichsReise& referenz) const;
    std::vector<std::string> AusserhalbFenster(const TRouterAbfrage& abfrage,
                                               const TVergleichsReise& referenz) const;
    // Whether method A's pass may board the line (without direction letter; empty: any line) at the stop
    // (planner/methode_a/FensterLinien.h): 1 yes, 0 no, -1 when HALTSTEL.TAB lists no such line there.
    int LinieImFenster(const TFahrtwunsch& wunsch, const std::string& hst, const std::string& linie) const;

    TDateTime FTag;
    TPlanerUmgebung FUmgebung;
    TKnotenIndex FKnoten;
    std::unordered_map<std::string, std::vector<TFeedHalt>> FFahrten;   // trip_id -> its stop times
    std::map<std::pair<std::string, int>, std::string> FFahrtNachPlan;  // (plan line, trip number) -> trip_id
    std::unordered_map<std::string, int> FUmsteigezeit;                 // stop_id -> seconds
    std::map<std::pair<std::string, std::string>, int> FFusswege;       // (from, to) -> seconds
    std::map<std::pair<std::string, std::string>, std::string> FFusswegLinie;  // (from, to) -> footpath line
    std::unordered_map<std::int32_t, std::string> FIds;                        // stop number -> stop_id
    std::unordered_map<std::string, std::int32_t> FNummern;                    // stop_id -> stop number
    double FFaktor = 1.0;                                                      // the transfer-time factor
};
