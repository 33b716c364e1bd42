#pragma once
// The inputs of one job-list build: the school and pupil files, the travel day, whether pupils with the
// same trips are merged into one job, and the run name that names the job-list file.
#include <string>

#include "foundation/zeit/DatumZeit.h"

class TBPVJobListeErstellenDaten {
public:
    std::string SchulenFilename = "Schulen.csv";
    std::string SchulerFilename = "Schuler.csv";
    TDateTime Fahrttag = 0;  // 0: the first day of the timetable period
    bool SchulerZusammenfassen = true;
    std::string Laufname;
};

// The run name of a build started at the given time: "yyyymmdd_hhnn" (5.3.2024 14:07 gives 20240305_1407).
std::string LaufnameVonZeit(TDateTime zeit);
// A run name may not hold a blank, a double quote or any of * / : < > ? \ | (an empty name passes).
bool LaufnameGueltig(const std::string& laufname);
// The error text shown for a run name that is refused.
extern const char* const LaufnameFehlerText;
