#pragma once
// The sample's trips as a VDV 452 export, the interface the survey evaluation reads from an operator's
// scheduling system: one ".x10" file per table in the folder VDV452\ of the timetable system, written in
// the aligned layout (every value padded with blanks to the width of its format, texts inside and
// outside their quotes) in ISO8859-1.
//
// Every trip of the traffic-day types 1 to 3 of every line timetable becomes a record of REC_FRT. Places
// (REC_ORT, REC_HP) are the stops (ONR_TYP_NR 1, ORT_NR the stop number); a line variant (REC_LID,
// LID_VERLAUF) is one sequence of stops of a plan (LI_NR the line's position in the network + 1,
// LI_KUERZEL the plan's line with its direction letter, LI_RI_NR 1 outward and 2 back); a running-time
// group (MENGE_FGR) is one pattern of section running times and dwell times, so that SEL_FZT_FELD and
// ORT_HZTF give each trip its times exactly. The trips of Sunday plans have ids above 2^32.
//
// Beside them the export holds every other table the survey's reader loads, small and in keeping with the
// trips (BeispielVDVTabellen.h): company calendar, operators, vehicles and staff, destinations and
// announcements of the route points, section lengths and deadheads, blocks, the trains' own dwell times
// and the connections between trains and buses.
#include <string>

struct TBeispielNetz;
struct TBeispielZiel;

// Writes the export from the line timetables already stored in the plans folder. EQdException on a
// failure.
void VDVExportSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz, int jahr);
