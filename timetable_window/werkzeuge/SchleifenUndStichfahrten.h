#pragma once
// Loop and branch trips over the whole timetable system: the distinct stop sequences (routes) of all
// active trips of the plans of the traffic-day types 1 to 3, per line (both directions together), each
// classified as normal, ring, lollipop (a stem, a loop, the stem back), out-and-back (a palindrome of odd
// length) or other. The timetable window reports the counts per class and the lines concerned.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/listen/MyList.h"

class TGesamtfahrplan;

// The class of a stop sequence: 1 normal, 2 ring, 3 lollipop, 4 out-and-back, 0 other.
int FahrtwegArt(const std::vector<std::int32_t>& haltestellen);

// The name of a class in the report (" normale", " ringförmig (", ...).
const char* FahrtwegArtName(int art);

class TSSFFahrtweg {
public:
    std::vector<std::int32_t> Haltestellen;  // assigned stops in travel order
    int Art = 0;
};

// The routes of one line.
class TSSFFahrtwege : public TMyList<TSSFFahrtweg> {
public:
    std::string Linie;  // without direction letter
    std::uint8_t VMittel = 0;

    // Merges a route: an existing route equal to it or contained in it takes it over (class anew); a
    // route contained in an existing one is dropped; else it is added.
    void Aufnehmen(const std::vector<std::int32_t>& haltestellen);
    bool HatArt(int art) const;
};

class TSSFLinien : public TMyList<TSSFFahrtwege> {
public:
    // Empties the list and scans the store's plans of the types 1 to 3 (validity "XXX" and deactivated
    // trips left out). fortschritt receives "Linie: " + key per plan and may pump the event loop; every
    // plan is pinned only while its trips are read.
    void Durchsuchen(TGesamtfahrplan& gesamtfahrplan,
                     const std::function<void(const std::string&)>& fortschritt);
    int IndexOf(const std::string& linie) const;
    TSSFFahrtwege* Finden(const std::string& linie) const;
    // The number of routes of the class over all lines; -1 counts all routes.
    int Anzahl(int art) const;
    // The report text ("... Fahrtwege auf ... Linien gefunden:\r..."), each class's line list cut after
    // ten names.
    std::string Bericht() const;
};
