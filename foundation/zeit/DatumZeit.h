#pragma once
// Date-time values: a double whose whole part counts days since 30 December 1899 and whose fraction is
// the time of day (as stored in the files). For a negative value the whole part is the day and the
// absolute fraction the time of day (-1.25 is 29.12.1899 06:00).
#include <string>

using TDateTime = double;

// The date-time value of a calendar date (years 1 to 9999); EConvertError for a date that does not exist.
TDateTime DatumKodieren(int jahr, int monat, int tag);

// As DatumKodieren, but answers false instead of raising (datum is then left alone).
bool DatumKodierenVersuchen(int jahr, int monat, int tag, TDateTime& datum);

// The calendar date of the value's whole part; 0, 0, 0 when it lies outside the years 1 to 9999.
void DatumZerlegen(TDateTime datum, int& jahr, int& monat, int& tag);

// The time of day as a fraction of a day; EConvertError when hour > 23, minute > 59, second > 59 or
// millisecond > 999, or any of them negative.
TDateTime ZeitKodieren(int stunde, int minute, int sekunde = 0, int millisekunde = 0);

// The time of day of the value's fraction, to the nearest millisecond.
void ZeitZerlegen(TDateTime zeit, int& stunde, int& minute, int& sekunde, int& millisekunde);

// The weekday of the value's whole part: 0 = Sunday to 6 = Saturday.
int Wochentag(TDateTime datum);
