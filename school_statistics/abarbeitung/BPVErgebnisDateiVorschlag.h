#pragma once
// The result file offered for a job list: in the result folder when one is set, else beside the job
// list; "Jobs_" at the start of the job list's name becomes "Ergebnisse_", otherwise "Ergebnisse_" is put
// in front; the extension is ".csv" (Jobs_20240305_1407.txt gives Ergebnisse_20240305_1407.csv).
#include <string>

std::string BPVErgebnisDateiVorschlag(const std::string& jobliste, const std::string& ergebnisDir);
