#pragma once
// The calendar of the sample timetable system: every day of a year and of the year after, with the
// public holidays and school holidays of the fictional region, and the special days it marks.
#include <memory>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"

class TKalenderTagesListe;

// The special days of the sample (number = STAG, position in the calendar marks). 1 to 7 stand for the
// weekdays Monday to Sunday, as the extended settings expect by default.
struct TBeispielSondertag {
    int Nummer;
    const char* Name;
};
const std::vector<TBeispielSondertag>& BeispielSondertage();

// Special-day numbers with a meaning of their own in the sample.
constexpr int SondertagVorFeiertag = 8;
constexpr int SondertagSchultag = 9;
constexpr int SondertagFerientag = 10;

// A public holiday of the region in the year (traffic-day type 3), or a day served like a Saturday
// (type 2: Christmas Eve and New Year's Eve on weekdays). Name empty and VTag 0 for an ordinary day.
struct TBeispielFeiertag {
    std::string Name;
    int VTag = 0;
};
TBeispielFeiertag BeispielFeiertag(TDateTime datum);

// The name of the school holidays the date lies in, empty outside them.
std::string BeispielFerien(TDateTime datum);

// The calendar lines from 31 December of the year before `jahr` to 1 January of the year after
// `jahr + 1`: the two years in full plus one day on each side, so that every day of the two years has
// the neighbours a day lookup needs. The validity label of each day is its year.
std::unique_ptr<TKalenderTagesListe> BeispielKalender(int jahr);
