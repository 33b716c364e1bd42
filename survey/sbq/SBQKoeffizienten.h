#pragma once
// The coefficient file of the quotient (SBQKoeffizienten.csv in the data folder): a QDS table with one row
// per variant ("KMZ", "YVT"), table (KMZ: "L-FHW", "L-S", "R-FHW", "R-S"; YVT: "ALLE"), layer (1 to 8),
// hour of the layer (1 to H_j) and the two coefficients G and C.
#include <string>

#include "survey/sbq/QLMAuswertungsfahrten.h"

extern const char* const SBQKoeffizientenDateiName;
extern const char* const SBQKoeffizientenSpalten;

// Reads every cell of both variants. A missing file raises EInOutError; a missing cell an EQdException
// whose message names the file and the cell. No cell is ever taken as 1 silently.
TSBQKoeffizienten SBQKoeffizientenLaden(const std::string& dateiName);

// The text of a coefficient file with the few values known of the survey method and 1,00 in every other
// cell, under a '%' line saying that these are placeholders (for the sample timetable system).
std::string SBQKoeffizientenVorgabeText();
