/*
 * Sorts an hhmm time into one of four bands by inclusive integer ranges; the first range that
 * matches decides.
 */
#include "foundation/zeit/Zeitbaender.h"

namespace {

bool Zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

}  // namespace

int Verkehrszeitband(int hhmm) {
    if (Zwischen(hhmm, 600, 899) || Zwischen(hhmm, 1600, 1899)) return ZeitbandHVZ;
    if (Zwischen(hhmm, 2300, 2499) || Zwischen(hhmm, 0, 99)) return ZeitbandSVZ;
    // Values between the ranges, such as 2950 or 560, fall through to off-peak.
    if (Zwischen(hhmm, 2500, 2929) || Zwischen(hhmm, 100, 529)) return ZeitbandAVZ;
    return ZeitbandNVZ;
}
