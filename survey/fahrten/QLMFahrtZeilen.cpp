/*
 * Finds a trip's first and last row by scanning rows 1 to GetHStAnz. Each time is turned into
 * minutes by ZeilenMinuten, and the row with the smallest or the largest value is kept.
 */
#include "survey/fahrten/QLMFahrtZeilen.h"

#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The trip's time at the row in minutes without its marks; -1 for none (and for a doubled loop row).
int ZeilenMinuten(const TLinienPlan& plan, int fahrt, int zeile) {
    // Rows of a doubled loop section count as having no time, even when they hold one.
    if (plan.IstDoppelterRingabschnitt(zeile)) return -1;
    const int t = plan.GetZeit(fahrt, zeile);
    if (t < 0) return -1;
    const int ohne = ZeitOhneHaltMarke(t);
    return IstZeitwert(ohne) ? HHMMZuMinuten(ohne) : -1;
}

}  // namespace

int QLMErsteZeile(const TLinienPlan& plan, int fahrt) {
    int beste = 0, besteZeit = 0;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int m = ZeilenMinuten(plan, fahrt, r);
        // While beste is 0, the first row with a time is taken whatever its value. After that, the
        // strict test keeps the earlier row when two times are equal.
        if (m < 0 || (beste != 0 && m >= besteZeit)) continue;
        beste = r;
        besteZeit = m;
    }
    return beste;
}

int QLMLetzteZeile(const TLinienPlan& plan, int fahrt) {
    int beste = 0, besteZeit = 0;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int m = ZeilenMinuten(plan, fahrt, r);
        // Because an equal time is not skipped, a later row with the same time replaces the
        // earlier one.
        if (m < 0 || (beste != 0 && m < besteZeit)) continue;
        beste = r;
        besteZeit = m;
    }
    return beste;
}
