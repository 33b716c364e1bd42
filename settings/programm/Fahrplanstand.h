#pragma once
// The age of the loaded timetable data: the file date of the store index ALLE-LFP.IND.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// The modification date and time (local time) of ProgrammVerzeichnis + lfpPfad + "ALLE-LFP.IND";
// 0 when the file does not exist. lfpPfad is the timetable folder of the extended settings (LFPPath).
TDateTime FahrplanStandDatum(const std::string& lfpPfad);

// FahrplanStandDatum of the timetable folder of the run's extended settings (the global object); 0 when
// the file does not exist or the global settings are not created.
TDateTime FahrplanDatenDatum();

// Empty when FahrplanStandDatum is 0; else the date as "d.m.yyyy" ("d.m.yy" with zweistelligesJahr),
// with mitZeit followed by a blank and the time as "hh:mm".
std::string FahrplanStandText(bool mitZeit, bool zweistelligesJahr, const std::string& lfpPfad);
