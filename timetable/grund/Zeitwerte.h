#pragma once
// Time values of line timetables: hhmm integers, with marks for stops served for alighting or
// boarding only, and the marker of a destination-display row.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// A plain time is 0..3199 (hours beyond 23 belong to the operating day).
constexpr int NurAusstiegMarke = 10000;  // added to a time: alighting only
constexpr int NurEinstiegMarke = 20000;  // added to a time: boarding only
constexpr int BeideHaltMarken = 30000;   // added to a time: both marks
// A cell holding this value shows the row's stop as the trip's destination; it is no time.
constexpr int ZielanzeigeMarke = 3201;

bool IstZeitwert(int wert);         // 0..3199
bool IstNurAusstiegZeit(int wert);  // wert - 10000 is a plain time
bool IstNurEinstiegZeit(int wert);  // wert - 20000 is a plain time
bool Ist30000erZeit(int wert);      // wert - 30000 is a plain time

// The value without its 10000, 20000 or 30000 mark; any other value unchanged.
int ZeitOhneHaltMarke(int wert);

// Minutes of the operating day up to 31:59: 0..1919.
bool IstMinutenwert(int wert);

// The current time of day as hhmm (read through the clock seam); with nachMitternacht, the hours 0 to 2
// count as 24 to 26.
int AktuelleUhrzeit(bool nachMitternacht);

// Traffic-day types of the day before, the day and the day after, by weekday alone
// (1 Monday to Friday, 2 Saturday, 3 Sunday).
struct TWochentagsVTage {
    int Vortag = 0;
    int Tag = 0;
    int Folgetag = 0;
    bool operator==(const TWochentagsVTage&) const = default;
};
TWochentagsVTage WochentagsVTage(TDateTime datum);
