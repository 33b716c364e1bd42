#pragma once
// The trip list "VDVFahrten.csv" from a VDV 452 export: one line per trip with its line variant, day type
// and first place, in the column names of the call-bus list so that it can be completed into one.
#include <string>

#include "foundation/listen/MyStringList.h"

class TQdVDVSystem;

// The header line of "VDVFahrten.csv".
extern const char* const QLMVDVFahrtenKopf;

// The names of the tables the list needs (REC_FRT, REC_LID, MENGE_TAGESART, LID_VERLAUF, REC_ORT) that are
// missing or could not be read, joined by ", "; empty when all were read.
std::string QLMVDVFehlendeTabellen(const TQdVDVSystem& system);

// The lines of the file (header first; 15 fields each): trips without line variant, day type or first
// place are left out and counted in ausgelassen.
TMyStringList QLMVDVFahrtenZeilen(const TQdVDVSystem& system, int& ausgelassen);
