#pragma once
// The network of the sample timetable system: a fictional region ("Rabenwalder Land") with its stops,
// lines, routes, run times and service intervals. Two sizes: the small sample that every build puts
// into the program folder, and a large generated network for benchmarks. Everything is deterministic:
// the same size gives the same network on every machine.
//
// Times are minutes after midnight of the operating day; values of 1440 and more are trips after
// midnight (stored as 24:xx and later in the line timetables).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "timetable/grund/VerkehrsmittelCodes.h"

struct TBeispielHaltestelle {
    std::string Name;      // with a leading '^' for a destination-display entry
    std::string Langname;  // empty: the same as Name
    std::string Zielname;  // empty: the long name
    std::string Flags;
    std::int32_t X = -1;  // Gauss-Krüger easting and northing in metres, -1 when none
    std::int32_t Y = -1;
    std::vector<std::string> Linien;  // the lines serving the stop (names without direction letter)
    int Ort = -1;                     // position of its town in TBeispielNetz::Orte, -1 for none
    std::string Zugangsplan;          // key of its access plan, empty for none
    std::string AbfahrtsbereichePlan; // key of its departure-area plan, empty for none
    std::string Tunnelplan;           // key of its tunnel plan (a PDF file), empty for none
    std::string HStID;                // external id, empty: 10000 + the stop's number
};

// Departures every Abstand minutes from Von up to and including Bis.
struct TBeispielTakt {
    int Von = 0;
    int Bis = 0;
    int Abstand = 60;
};

// A trip beside the interval: a school trip or an on-call trip with its footnote.
struct TBeispielSonderfahrt {
    int VTag = 1;
    char Richtung = 'H';
    int Abfahrt = 0;
    int Fussnote = 0;
    bool AST = false;
};

struct TBeispielLinie {
    std::string Name;  // without direction letter, at most four characters
    std::uint8_t VMittel = vmStadtBus;
    std::string Kurzverlauf;
    std::vector<std::string> VU;                      // operator codes
    std::vector<int> Route;                           // stop numbers of the outward direction (H)
    std::vector<int> Fahrzeiten;                      // minutes from Route[i] to Route[i + 1]
    std::array<std::vector<TBeispielTakt>, 4> Takte;  // by traffic-day type 1..3 (0 unused)
    int RueckVersatz = 0;                             // minutes by which the return trips (R) are shifted
    // Short workings: outward trips departing at KurzAb or later end, every second one, at route position
    // KurzEnde (0-based); the matching return trips start there. -1: none.
    int KurzAb = -1;
    int KurzEnde = -1;
    // Route positions 1 .. StadtEnde - 1 form the town section of a regional line: outward trips serve
    // them for boarding only, return trips for alighting only. 0: none.
    int StadtEnde = 0;
    std::vector<TBeispielSonderfahrt> Sonderfahrten;
    bool Niederflur = false;  // every trip runs with a low-floor vehicle
    // Train lines: every trip carries its train number in its trip attributes, Zuggattung + " " + the
    // number, which is ZugnummerBasis + 2 * the hour of its departure, + 1 outward (odd) and + 0 returning
    // (even); and its vehicle duty, the line name + "-" + 1 to Kurse, the trips of successive hours
    // alternating between the duties. 0: no train numbers / no duties.
    int ZugnummerBasis = 0;
    std::string Zuggattung;
    int Kurse = 0;
    // Places of the vehicle, kept in every trip's attributes. 0: none.
    int Kapazitat = 0;
    // The line gets a dynamic tariff plan (T line of TARIFINF.LST) built from its stops' tariff data.
    bool DynTarif = false;
    // The line has stored tariff plans (traffic-day type 8, one a direction) with fare stages.
    bool Tarifplan = false;
    // The rows of this stop carry the stop footnote HStFussnote in the line's plans. 0: none.
    int HStFussnoteHaltestelle = 0;
    int HStFussnote = 0;
    // The rows of this stop are request stops in the line's plans. 0: none.
    int Bedarfshaltestelle = 0;
    // Trips departing at AttributLinieAb or later (minutes) run under the line AttributLinie: its name is
    // their trip attribute's line. -1: none.
    std::string AttributLinie;
    int AttributLinieAb = -1;
};

struct TBeispielBetreiber {
    std::string VU, ABK, NAME, STRASSE, ORT, TEL, FAX, EMAIL, WWW;
};

struct TBeispielNetz {
    std::string Region;
    std::string Heimatort;     // the edition's home town (the chooser's street category)
    std::string Kreiskuerzel;  // the edition's district codes (the chooser's towns category)
    // Position = stop number; position 0 is the empty placeholder of the stop list.
    std::vector<TBeispielHaltestelle> Haltestellen;
    std::vector<TBeispielLinie> Linien;
    std::vector<TBeispielBetreiber> Betreiber;
    // Stop number of a terminus -> number of its destination-display entry ('^' + name).
    std::map<int, int> Zielanzeigen;
    // The towns of the region in the order of their first stop; the street files take their districts
    // and postal codes from them.
    std::vector<std::string> Orte;

    // Number of the stop with that name; the stop is appended when there is none yet.
    int Haltestelle(const std::string& name, std::int32_t x = -1, std::int32_t y = -1);
    // Number of an existing stop; std::logic_error for an unknown name (a fault of the network tables).
    int Nummer(const std::string& name) const;
    // Puts the stop into the town (appended to Orte on its first stop).
    void OrtZuordnen(int nummer, const std::string& ort);

    // Fills every stop's lines and appends the destination-display entries of all termini and short
    // workings. Called once when the lines are complete.
    void Vervollstaendigen();

private:
    std::map<std::string, int> FNamen;
};

// The small sample network: 9 lines (train, tram, town and regional buses, a fast bus, a night bus). Its
// last real stop is followed by the fare-stage pseudo stop ("!" name, flag Z), which no chooser lists.
TBeispielNetz KleinesNetz();

// A large network of n lines for benchmarks: about n / 2 towns with 8 to 15 stops each, every line
// through two or three neighbouring towns. std::invalid_argument when n is below 1 or the stops would not
// fit the stop numbers of line timetables.
TBeispielNetz GrossesNetz(int n);

// A network shaped like a rail feed for benchmarks, drawn from the seed saat: about 7 stations for every
// 10 lines on corridors that branch off one another and meet at hubs (3 to 7 km and 2 to 8 minutes
// between neighbouring stations); every line is one stop pattern (all stations, about every other one, or
// the hubs and a few more) over a ride of 5 to 60 stations and at most six hours, most lines one way only
// (a third both ways), with few trips (more than half once a day, some hourly), Monday to Friday (a
// quarter of the lines every day); many lines share a stretch with other patterns and ends. All lines
// are regional trains (R-Bahn). The same n and saat give the same network. std::invalid_argument when n
// is below 1 or the stops would not fit.
TBeispielNetz BahnNetz(int n, std::uint64_t saat);

// A network shaped like a city's tram network for benchmarks: n lines (at least 2) crossing in the centre.
// As many radial arms as lines leave a ring of inner stops around the central stop "Markt"; each arm is a
// trunk of three stops that forks into two branches of six. Every line runs from the end of a branch of
// one arm through the centre (most lines through "Markt", every third one around the inner ring) to the
// end of a branch of an arm on the far side, so lines meet at "Markt", at the ring stops and on the
// trunks they share. Trams (mode 5) both ways, 1 to 3 minutes between stops, Monday to Friday every 10
// minutes from 05:00 to 01:00 (the last trips after midnight, 24:xx), on Saturdays every 15 and on
// Sundays every 20 minutes from 06:00 and 07:00. 8 lines give 129 stops. The same n gives the same
// network. std::invalid_argument when n is below 2 or above 100.
TBeispielNetz TramNetz(int n);

// The highest number of stops a network may hold (line timetables keep stop numbers in 16 bits).
constexpr int BeispielMaxHaltestellen = 32000;
