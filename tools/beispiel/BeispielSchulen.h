#pragma once
// The school-transport data of the small sample:
//   STRASSEN\WISSEN.STR          four schools beside stops of the network, each with its nearby stops
//   Schülerstatistik\Schulen.csv  the four schools with their stops, times and buffers (one inactive)
//   Schülerstatistik\Schüler.csv  pupils at their home stops, some with their own times
//   Schülerstatistik\Gruppen.csv  groups of stops and schools, every member valid
// The three lists are written with the list classes of the school-transport statistics.
#include <string>

struct TBeispielNetz;

void SchulenSchreiben(const std::string& ordner, const std::string& strassenOrdner, const TBeispielNetz& netz);
