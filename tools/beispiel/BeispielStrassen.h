#pragma once
// The street and facility files of the sample (street folder "STRASSEN\"), derived from the network:
//   STTEILE.TXT   the districts: every town, then a northern and a southern quarter of each town with
//                 eight stops or more (district n is line n)
//   STRASSEN.STR  one street beside every stop whose name names a place in its town ("Rabenwald,
//                 Schillerstraße"), in its town's district and quarter, with up to six stops within
//                 walking distance
//   KRANKENH.STR  the hospitals: every stop whose name holds "Krankenhaus", under its long name
//   EIGENE.STR    own destinations: a sports ground and an allotment garden of the first towns, in their
//                 quarters
//   ORTE.STR      the towns, at their first stop
// Every file carries the format text "STR02" in its header record.
// Postal codes, house numbers and police codes are invented from the town's position.
#include <string>

struct TBeispielNetz;

// Nearby stops of a street: at most this far away (metres), walking at this many metres a minute.
constexpr int StrassenUmkreis = 1000;
constexpr int GehMeterJeMinute = 80;

void StrassenSchreiben(const std::string& strassenOrdner, const TBeispielNetz& netz);
