#pragma once
// The school-transport data of the small sample:
//   STRASSEN\WISSEN.STR          four schools beside stops of the network, each with its nearby stops
//   Schülerstatistik\Schulen.csv  the four schools with their stops, times and buffers (one inactive)
//   Schülerstatistik\Schüler.csv  pupils at their home stops, some with their own times
//   Schülerstatistik\Gruppen.csv  groups of stops and schools, every member valid
//   Schülerstatistik\Besetzung.csv  the edge occupancy of the first Monday-to-Friday plan of the store
// The three lists are written with the list classes of the school-transport statistics.
#include <string>

struct TBeispielNetz;

void SchulenSchreiben(const std::string& ordner, const std::string& strassenOrdner, const TBeispielNetz& netz);

// The edge-occupancy file of the sample: per trip and edge of the store's first plan of type 1 the
// passengers of an assumed morning peak and a capacity of 80, written with the occupancy table's class.
void BesetzungSchreiben(const std::string& ordner, const std::string& listenOrdner, const std::string& plaeneOrdner);
