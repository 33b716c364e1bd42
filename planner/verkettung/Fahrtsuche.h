#pragma once
// The timetable questions every search method asks for a travel day: which line plan applies to a line,
// which lines serve a stop within a time window, where one can change between two lines, which is the
// first or last time at a stop, and which trip is the first departing at or after a time, or the last
// arriving at or before it, between two rows of a line plan.
//
// Times: requests and results use hhmm; line plans are compared in minutes after midnight (0-1919).
// 1920 minutes (32:00) bound every search for an earliest arrival, and 720 minutes (12:00) split a
// night-bus night into its evening and morning half.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanAttribute.h"

class TFahrttag;
class TFahrtwunsch;
class THStTabBedLinie;
class TMyStringList;
class TPlanTabelle;
class TSonderwunsche;
struct TPlanerUmgebung;

// The plan of the line for the travel day: a night-bus line (mode 12) takes the night before when the
// request's first time is 12:00 or earlier, else the following night; a footpath (mode 14) day type 1;
// every other line the travel day's day type. nullptr when the store has none.
std::shared_ptr<TLinienPlan> LinienPlanFurFahrttag(const TPlanerUmgebung& umgebung, const std::string& linie,
                                                   const TFahrtwunsch& wunsch);
// The day type LinienPlanFurFahrttag uses.
std::int32_t VTagFurFahrttag(const std::string& linie, const TFahrtwunsch& wunsch);
// The plan's table in the environment's day timetable (planner/verkettung/Tagesfahrplan.h), made from plan (the
// plan LinienPlanFurFahrttag gave for the line) when the day timetable has none; without a day timetable
// or store a table of the plan that is not kept.
std::shared_ptr<const TPlanTabelle> PlanTabelleFurFahrttag(const TPlanerUmgebung& umgebung,
                                                           const std::string& linie,
                                                           const TFahrtwunsch& wunsch,
                                                           const TLinienPlan& plan);
// Empties the environment's day timetable when the store's data file changed (TTagesfahrplan::
// StoreAbgleichen), at the start of a pass that reads it.
void TagesfahrplanAbgleichen(const TPlanerUmgebung& umgebung);
// The same question through the store's index, without loading the plan.
bool LinienPlanVorhanden(const TPlanerUmgebung& umgebung, const std::string& linie, const TFahrtwunsch& wunsch);
void LinienPlanSperren(const TPlanerUmgebung& umgebung, const TLinienPlan* plan);
void LinienPlanFreigeben(const TPlanerUmgebung& umgebung, const TLinienPlan* plan);
// How many plans one search (the A* search, or the check of a pass) may keep pinned in the store at a
// time: the store's cache less a reserve for the plans that others (the windows, the search driver's
// chaining) fetch meanwhile, at least half of it. A search that needs another plan lets go of the one it
// used longest ago and fetches that again on its next use; pinning every plan it met filled the cache of a
// large network ("Überlauf des Gesamtfahrplancaches."), after which the store handed out no further plan.
int PlaeneGepinntHoechstens(const TPlanerUmgebung& umgebung);

// A plan a search holds pinned in the store, with when the search used it last.
struct TAngehefteterPlan {
    std::shared_ptr<TLinienPlan> Plan;  // set while pinned
    std::uint64_t Genutzt = 0;          // when the search used it last
};

// The plans one search keeps pinned in the store: at most PlaeneGepinntHoechstens at a time; to pin
// another it lets go of the one used longest ago (its holder fetches it again on its next use). The
// plans still pinned are let go when the object goes. The holders of the plans must outlive it.
class TAngeheftetePlaene {
public:
    explicit TAngeheftetePlaene(const TPlanerUmgebung& umgebung) : FUmgebung(umgebung) {}
    ~TAngeheftetePlaene() { AlleFreigeben(); }
    TAngeheftetePlaene(const TAngeheftetePlaene&) = delete;
    TAngeheftetePlaene& operator=(const TAngeheftetePlaene&) = delete;

    // Marks a pinned plan as used now.
    void Nutzen(TAngehefteterPlan& plan) { plan.Genutzt = ++FNutzung; }
    // Fetches the plan through holen (returning std::shared_ptr<TLinienPlan>, empty when the store has
    // none), pins it and marks it as used now; first lets go of the plan used longest ago when as many are
    // pinned as allowed. nullptr when holen found none.
    template <class Holen>
    const TLinienPlan* Anheften(TAngehefteterPlan& plan, Holen&& holen) {
        PlatzMachen();
        plan.Plan = holen();
        Aufnehmen(plan);
        return plan.Plan.get();
    }
    // Lets go of every pinned plan.
    void AlleFreigeben();

private:
    void PlatzMachen();
    void Aufnehmen(TAngehefteterPlan& plan);

    const TPlanerUmgebung& FUmgebung;
    std::vector<TAngehefteterPlan*> FGepinnt;
    std::uint64_t FNutzung = 0;  // counts the uses of plans
};

// Night buses. A night-bus plan holds one night from its evening on in the times of the evening's day,
// so that its trips after midnight have times from 24:00 on (older plans write them 0:xx). A request in
// the morning half (first time 12:00 or earlier) takes the plan of the night before the travel day
// (LinienPlanFurFahrttag); that night's trips from 24:00 on run on the travel day, 24 hours earlier.
// A later request takes the plan of the following night, in the evening half.
//
// The half is the request's for every step of its search, whatever time a step searches from (a later
// leg, the chaining's optimisation, method A's backward pass): true for the morning half.
bool NachtbusMorgens(const TFahrtwunsch& wunsch);
// A trip time (minutes) of a night-bus plan at a boarding row (einstieg) or an alighting row, as the
// travel day's minutes in the request's half of the night; -1 when a ride there does not run in that
// half. Morning half: the plan's times from 24:00 on count 24 hours earlier; a ride boarding in the
// evening (12:00 to 23:59) runs in the night before the travel day, while a ride boarding before noon
// may alight after it. Evening half: the times stand, and a ride alights from 12:00 on.
int NachtbusMinuten(int minuten, bool morgens, bool einstieg);
// The hours of a night-bus line (bit masks of HALTSTEL.TAB or LINIEN.TAB) of the night before the travel
// day: its hours 24 to 31 also count as the travel day's hours 0 to 7.
std::array<std::uint8_t, 4> NachtVorherStunden(const std::array<std::uint8_t, 4>& maske);

// The hour mask of a window (hhmm bounds, both inclusive): bit h mod 8 of byte h div 8 is set when
// h × 100 lies in the window.
std::array<std::uint8_t, 4> StundenMaske(int von, int bis);

// Which lines LinienAnHaltestelle looks for.
struct TLinienFrage {
    // The window, hhmm, both bounds inclusive; Von -1: no window.
    int Von = -1;
    int Bis = -1;
    const TSonderwunsche* Wuensche = nullptr;  // nullptr: every line
    // The day types of the travel day and of the nights before and after it.
    int VTag = 0;
    int NachtVorVTag = 0;
    int NachtNachVTag = 0;
    // The night a night-bus line runs in: the night before the travel day (its hours from 24 on then
    // also serve the travel day's small hours) or the night after; GegebenerTag: VTag like every line.
    bool NachtVorher = false;
    bool GegebenerTag = false;
    // The day type of the day before the travel day (0: none): with a window, the hours 24 to 31 of a
    // line that is no night bus or footpath on that day type also count as the travel day's hours 0 to 7
    // (its trips after midnight, planner/verkettung/Vortagsfahrten.h).
    int VortagVTag = 0;
};

// Empties the list and adds the lines serving the stop (HALTSTEL.TAB) that the special wishes allow (no
// test without them). With a window a line is added when its hours of the day type meet the window's
// hours. Without a window every night-bus line is added and every other line that serves the stop at
// some hour of VTag.
void LinienAnHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, const TLinienFrage& frage,
                         TMyStringList& liste);
// The same lines, each handed to dazu with its entry of HALTSTEL.TAB (its name and mode).
void LinienAnHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, const TLinienFrage& frage,
                         const std::function<void(const THStTabBedLinie&)>& dazu);

// The earliest time at or after zeit (departure) or the latest at or before it (arrival) at which an
// allowed line serves the stop: where a trip's cell lets passengers board (alight), not at a trip's last
// (first) row, a night bus of the night before in the small hours with its times from 24:00 on; a
// footpath at any time; with the day type of the day before (vortagVTag, 0 none) at a time before 24:00 also
// the trips of that day's plans from 24:00 on (other lines than night buses and footpaths), 24 hours
// earlier, where the searches ride them (a plan of the day before with the rows of the travel day's plan of
// the line, VortagsTabelleZaehlt). -1 when none.
int ErsteLetzteZeitAnHaltestelle(const TPlanerUmgebung& umgebung, int zeit, bool ankunft, std::int32_t hst,
                                 const TSonderwunsche* wunsche, int nachtVTag, int vtag, int vortagVTag = 0);

// The rows of the plan where one can change between the plan's line and the other line: boarding
// (aussteigen false) or alighting allowed, and the row's stop is the request's via stop, or is served by
// both lines, is listed by their explicit-transfer record when there is one (explizit), and is no stop
// where changing is switched off. Of an arrival/departure pair of one stopping point only one row counts
// (for boarding the departure row). At most 150 rows; true when any was found.
bool UmsteigezeilenSuchen(const TPlanerUmgebung& umgebung, const std::string& andereLinie,
                          const TLinienPlan& plan, THStZeilen& zeilen, const TFahrtwunsch& wunsch, bool explizit,
                          bool aussteigen);

// Result of FahrtSuchen.
struct TFahrtSuchErgebnis {
    static constexpr int Gefunden = 0;
    static constexpr int KeineFahrt = 1;
    static constexpr int EinstiegAusserhalb = 2;
    static constexpr int AusstiegAusserhalb = 3;

    int Status = KeineFahrt;
    int Fahrt = 0;
    int Abfahrt = -1;  // hhmm
    int Ankunft = -1;  // hhmm
    TFahrtattribut Attribute{};
    std::uint8_t FahrtByte = 0;
    std::int32_t PlanFussnote = 0;
    std::int32_t Fussnote1 = 0;
    std::uint16_t EinstiegFlags = 0;
    std::int32_t EinstiegZweitHSt = 0;
    std::int32_t EinstiegAttribut = 0;
    std::uint16_t AusstiegFlags = 0;
    std::int32_t AusstiegZweitHSt = 0;
    std::int32_t AusstiegAttribut = 0;
    int LetzteZeile = 0;
    std::uint16_t LetzteFlags = 0;
    std::int32_t LetzteZweitHSt = 0;
    std::int32_t LetzteAttribut = 0;
    std::int32_t LetzteErstHSt = 0;
    bool Bedarfshalt = false;
    // The second stop numbers of the trip's intermediate-destination rows after boarding.
    THStZeilen Zwischenziele;
};

// The checks a trip passes, once its times fit, before the trip lookup or search method A rides it from
// row einstieg to row ausstieg: it is active, it is no on-call trip unless the special wishes admit them,
// it runs on the travel day for that ride, and no on-demand range bars boarding at einstieg or alighting
// at ausstieg.
bool FahrtAnnehmbar(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, const TFahrtwunsch& wunsch,
                    int fahrt, int einstieg, int ausstieg);
// The same checks against another day's operating days (a trip of the day before's plan: TFahrttag::Vortag).
bool FahrtAnnehmbar(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, const TFahrtwunsch& wunsch,
                    const TFahrttag& tag, int fahrt, int einstieg, int ausstieg);

// What the trip lookup looks for: the trip between two rows of a plan. Ankunft false: the first trip
// departing at or after Zeit (hhmm) that arrives earliest (equal arrivals: the lower trip number); true:
// the last trip arriving at or before Zeit that departs latest (equal departures: the higher trip
// number). WeiterFahrt (0 none) is accepted with WeiterZeit instead of Zeit.
struct TFahrtSuchAnfrage {
    const TLinienPlan* Plan = nullptr;
    // The plan's table in the day timetable (planner/verkettung/Tagesfahrplan.h), when the caller holds it: at a row
    // whose minutes rise across the trips the first trip that can count is found by binary search
    // (except for night buses, whose times are read against the requested half of the night); without
    // it, or at another row, every trip is looked at.
    const TPlanTabelle* Tabelle = nullptr;
    int Einstieg = 0;
    int Ausstieg = 0;
    int Zeit = 0;
    bool Ankunft = false;
    int WeiterFahrt = 0;
    int WeiterZeit = 0;
    // Only the trip and its times (Status, Fahrt, Abfahrt, Ankunft) are wanted: the rest of the result
    // stays as it was cleared (the chaining's numbers, before it builds a journey's legs).
    bool NurZeiten = false;
};

// The trip lookup. Allocates nothing on the travel day's plan. A lookup at a time before 24:00 of a line
// that is no night bus or footpath also rides the trips of the day before's plan from 24:00 on
// (planner/verkettung/Vortagsfahrten.h): a departure search when its time is before that plan's last time
// less 24 hours, an arrival search at any time before 24:00. Such a trip is taken only when it is better
// than the travel day's best; its result carries the number VortagFahrtVersatz + its number in that plan,
// its times as times of the travel day, and the rest read from that plan. WeiterFahrt may be such a number.
void FahrtSuchen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                 const TFahrtSuchAnfrage& anfrage, TFahrtSuchErgebnis& ergebnis);
