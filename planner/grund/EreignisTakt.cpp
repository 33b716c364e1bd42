/*
 * Implements the adaptive clock reading and pumping of TEreignisTakt. Starten must run before the
 * first Schritt so that both readings start from the same time.
 */
#include "planner/grund/EreignisTakt.h"

#include <algorithm>

#include "foundation/system/ModalSeam.h"

namespace {
constexpr double MsProTag = 86400000.0;
}  // namespace

double TEreignisTakt::Starten() {
    FLetzteLesung = FLetztePumpe = JetztDatumZeit();
    FLeseSchritte = 1;
    FSchritte = 0;
    return FLetzteLesung;
}

bool TEreignisTakt::Schritt() {
    if (++FSchritte < FLeseSchritte) return false;
    FSchritte = 0;
    const double jetzt = JetztDatumZeit();
    // Example: at 1 ms per step the reading interval doubles 1, 2, 4, 8 until a reading spans 5 ms
    // or more, then halves. It stays between 1 and 4096 steps.
    const double seitLesung = (jetzt - FLetzteLesung) * MsProTag;
    FLetzteLesung = jetzt;
    // A clock set back (a test, a changed system time) counts as time passed.
    if (seitLesung >= LeseAbstandMs || seitLesung < 0)
        FLeseSchritte = std::max<std::int32_t>(1, FLeseSchritte / 2);
    else
        FLeseSchritte = std::min(MaxLeseSchritte, FLeseSchritte * 2);
    const double seitPumpe = (jetzt - FLetztePumpe) * MsProTag;
    // A negative span, from a clock set back, pumps as well.
    if (seitPumpe < PumpAbstandMs && seitPumpe >= 0) return false;
    FLetztePumpe = jetzt;
    EreignissePumpen();
    return true;
}
