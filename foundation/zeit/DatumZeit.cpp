/*
 * Converts between calendar dates or times of day and TDateTime values. Dates use std::chrono
 * civil-calendar arithmetic counted from day 0, 30 December 1899. DatumKodierenVersuchen checks
 * and encodes a date, and DatumKodieren raises when it answers false. DatumZerlegen and Wochentag
 * read only the truncated whole part. Times are the fraction of a day, counted in milliseconds.
 */
#include "foundation/zeit/DatumZeit.h"

#include <chrono>
#include <cmath>

#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"

namespace {

using namespace std::chrono;

constexpr sys_days kBasis = sys_days{year{1899} / December / 30};
constexpr double kMsProTag = 86400000.0;

// The whole days of a date-time value, or false when it lies outside the years 1 to 9999.
bool GanzeTage(TDateTime datum, sys_days& tag) {
    constexpr double kMin = static_cast<double>((sys_days{year{1} / January / 1} - kBasis).count());
    constexpr double kMax = static_cast<double>((sys_days{year{9999} / December / 31} - kBasis).count());
    if (std::isnan(datum)) return false;
    // Truncation toward zero keeps the day of negative values: −1.25 gives day −1, 29 December
    // 1899.
    const double ganz = std::trunc(datum);
    if (ganz < kMin || ganz > kMax) return false;
    tag = kBasis + days{static_cast<long>(ganz)};
    return true;
}

}  // namespace

bool DatumKodierenVersuchen(int jahr, int monat, int tag, TDateTime& datum) {
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return false;
    const year_month_day ymd{year{jahr}, month{static_cast<unsigned>(monat)},
                             day{static_cast<unsigned>(tag)}};
    // ok() rejects days the month lacks, such as 31 April or 29 February 2023; 1 January 1900
    // encodes as 2.
    if (!ymd.ok()) return false;
    datum = static_cast<double>((sys_days{ymd} - kBasis).count());
    return true;
}

TDateTime DatumKodieren(int jahr, int monat, int tag) {
    TDateTime datum = 0;
    if (!DatumKodierenVersuchen(jahr, monat, tag, datum))
        throw EConvertError("Ungültiges Argument für Datumskodierung");
    return datum;
}

void DatumZerlegen(TDateTime datum, int& jahr, int& monat, int& tag) {
    sys_days tage;
    if (!GanzeTage(datum, tage)) {
        jahr = monat = tag = 0;
        return;
    }
    const year_month_day ymd{tage};
    jahr = static_cast<int>(ymd.year());
    monat = static_cast<int>(static_cast<unsigned>(ymd.month()));
    tag = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

TDateTime ZeitKodieren(int stunde, int minute, int sekunde, int millisekunde) {
    if (stunde < 0 || stunde > 23 || minute < 0 || minute > 59 || sekunde < 0 || sekunde > 59 ||
        millisekunde < 0 || millisekunde > 999)
        throw EConvertError("Ungültiges Argument für Zeitkodierung");
    const double ms = ((stunde * 60.0 + minute) * 60.0 + sekunde) * 1000.0 + millisekunde;
    return ms / kMsProTag;
}

void ZeitZerlegen(TDateTime zeit, int& stunde, int& minute, int& sekunde, int& millisekunde) {
    double bruch = 0;
    // A NaN or infinite value reads as midnight.
    if (std::isfinite(zeit)) bruch = std::fabs(zeit - std::trunc(zeit));
    std::int64_t ms = Runden(bruch * kMsProTag);
    // A fraction such as 0.9999999999 rounds to 86400000 ms, which would give hour 24; it becomes
    // 23:59:59.999 instead.
    if (ms >= 86400000) ms = 86399999;  // a fraction just below one day stays on its day
    millisekunde = static_cast<int>(ms % 1000);
    ms /= 1000;
    sekunde = static_cast<int>(ms % 60);
    ms /= 60;
    minute = static_cast<int>(ms % 60);
    stunde = static_cast<int>(ms / 60);
}

int Wochentag(TDateTime datum) {
    // 30.12.1899, day 0, was a Saturday.
    const double ganz = std::isfinite(datum) ? std::trunc(datum) : 0.0;
    // The inner fmod is negative for days before day 0, so 7 is added and the sum reduced again:
    // day −1 gives 5, Friday, and day 0 gives 6, Saturday.
    return static_cast<int>(std::fmod(std::fmod(ganz + 6.0, 7.0) + 7.0, 7.0));
}
