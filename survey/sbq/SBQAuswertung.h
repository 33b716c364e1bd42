#pragma once
// The user's quotient evaluation: compute with the variant's coefficients, save SBQ.tex (the whole file,
// first), then show the three results and where the report lies.
#include <string>
#include <vector>

#include "survey/sbq/QLMAuswertungsfahrten.h"

// The folder of the report: the program folder when it can be written, else the documents folder.
std::string SBQBerichtOrdner(const std::string& programmOrdner, const std::string& dokumenteOrdner);

enum class TSBQVariante { KMZ, YVT };

// Computes, saves <ordner>\SBQ.tex and shows the results message (information). When the quotient cannot
// be computed (no counts, no passengers to divide by) the user sees why as an error naming the files the
// trips were read from, and no report is written; when the save fails the user sees its reason as an error
// and no results. The answer is then empty, else the report's path.
std::string SBQAuswerten(TQLMAuswertungsfahrten_OX_VT& liste, TSBQVariante variante,
                         const TSBQKoeffizienten& koeffizienten, const std::string& ordner,
                         const std::vector<std::string>& dateien);
