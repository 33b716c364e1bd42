/*
 * Codes ISO weeks as one sortable number, using QDate for the week and its week-based year.
 */
#include "shell/anfrage/Kalenderwoche.h"

#include <QtCore/QDate>

std::int32_t WocheKodieren(int jahr, int woche) { return jahr * WochenKodeFaktor + woche; }

void WocheDekodieren(std::int32_t kode, int& jahr, int& woche) {
    jahr = kode / WochenKodeFaktor;
    // Decoding assumes a non-negative code whose week is below WochenKodeFaktor.
    woche = kode % WochenKodeFaktor;
}

std::int32_t ISOWoche(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    int wochenJahr = 0;
    // weekNumber also writes the week's own year. So 29.12.2025 gives week 1 and year 2026, which
    // codes to 2026000001.
    const int woche = QDate(jahr, monat, tag).weekNumber(&wochenJahr);
    return WocheKodieren(wochenJahr, woche);
}

int KalenderwocheVonDatum(TDateTime datum) {
    int jahr = 0, woche = 0;
    WocheDekodieren(ISOWoche(datum), jahr, woche);
    return woche;
}
