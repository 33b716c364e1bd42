#pragma once
// Calendar weeks by ISO 8601 (weeks start on Monday; week 1 holds the year's first Thursday), coded as
// year * 1000000 + week so that one number names a week and sorts by time.
#include <cstdint>

#include "foundation/zeit/DatumZeit.h"

constexpr std::int32_t WochenKodeFaktor = 1000000;

// year * 1000000 + week.
std::int32_t WocheKodieren(int jahr, int woche);
// The year (integer division by 1000000) and the week (the remainder) of a week code.
void WocheDekodieren(std::int32_t kode, int& jahr, int& woche);
// The week code of the date's ISO week (the time of day is dropped): 29.12.2025 lies in week 1 of 2026,
// 1.1.2027 in week 53 of 2026.
std::int32_t ISOWoche(TDateTime datum);
// The ISO week number alone (1 to 53).
int KalenderwocheVonDatum(TDateTime datum);
