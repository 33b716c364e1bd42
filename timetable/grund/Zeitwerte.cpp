/*
 * Checks hhmm time values and their stop marks, reads the current clock time and derives
 * traffic-day types from the weekday.
 */
#include "timetable/grund/Zeitwerte.h"

#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"

namespace {

constexpr int LetzterZeitwert = 3199;
constexpr int LetzterMinutenwert = 1919;        // 31:59
constexpr int LetzteStundeNachMitternacht = 2;  // 0:00 to 2:59 count as 24:00 to 26:59 when asked

}  // namespace

bool IstZeitwert(int wert) {
    return wert >= 0 && wert <= LetzterZeitwert;
}
bool IstNurAusstiegZeit(int wert) {
    // For example, 10830 is 8:30 for alighting only, because 830 is a plain time.
    return IstZeitwert(wert - NurAusstiegMarke);
}
bool IstNurEinstiegZeit(int wert) {
    return IstZeitwert(wert - NurEinstiegMarke);
}
bool Ist30000erZeit(int wert) {
    return IstZeitwert(wert - BeideHaltMarken);
}

int ZeitOhneHaltMarke(int wert) {
    // The three marked ranges 10000..13199, 20000..23199 and 30000..33199 do not overlap, so the
    // order of the tests does not matter.
    if (IstNurAusstiegZeit(wert)) return wert - NurAusstiegMarke;
    if (IstNurEinstiegZeit(wert)) return wert - NurEinstiegMarke;
    if (Ist30000erZeit(wert)) return wert - BeideHaltMarken;
    return wert;
}

bool IstMinutenwert(int wert) {
    return wert >= 0 && wert <= LetzterMinutenwert;
}

int AktuelleUhrzeit(bool nachMitternacht) {
    int stunde = 0, minute = 0, sekunde = 0, millisekunde = 0;
    JetztZerlegen(stunde, minute, sekunde, millisekunde);
    // At 1:15 with nachMitternacht the result is 2515, the same operating day as the previous
    // evening.
    if (nachMitternacht && stunde <= LetzteStundeNachMitternacht) stunde += 24;
    return stunde * 100 + minute;
}

TWochentagsVTage WochentagsVTage(TDateTime datum) {
    switch (Wochentag(datum)) {  // 0 = Sunday
        case 0:
            // Sunday: Saturday before it (2), Sunday itself (3), Monday after it (1).
            return {2, 3, 1};
        case 1:
            return {3, 1, 1};
        case 5:
            return {1, 1, 2};
        case 6:
            // Saturday: Friday (1), Saturday (2), Sunday (3).
            return {1, 2, 3};
        default:
            return {1, 1, 1};
    }
}
