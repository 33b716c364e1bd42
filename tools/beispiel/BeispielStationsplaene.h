#pragma once
// Station plans of the sample: the main station gets an access plan, the main station and the first
// market stop a departure-area plan. The pictures are drawn here (platforms, stairs, a lift, bus bays) and
// stored as PNG one after another in DATA\Zugang.dat and DATA\AbBPlan.dat; the index files name each key
// (written in lower case, as the stop list writes them in capitals) with the picture's offset.
#include <string>

struct TBeispielNetz;

// Gives the chosen stops their plan keys; the stop list written afterwards carries them.
void StationsplanSchluesselSetzen(TBeispielNetz& netz);
// Writes the index and picture files into the data folder (ending with "\").
void StationsplaeneSchreiben(const std::string& datenOrdner, const TBeispielNetz& netz);
