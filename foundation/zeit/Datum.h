#pragma once
// Calendar dates: today, days of months, Easter and Advent, weekday occurrences and date texts.
#include <string>

#include "foundation/text/Formateinstellungen.h"
#include "foundation/zeit/DatumZeit.h"

// Today's date from the clock of the modal seam (JetztDatumZeit); weekday 0 = Sunday to 6 = Saturday.
void HeuteZerlegen(int& jahr, int& monat, int& tag, int& wochentag);
// Today's date without the time of day, from the same clock.
TDateTime HeuteDatum();

// The current time of day from the clock of the modal seam.
void JetztZerlegen(int& stunde, int& minute, int& sekunde, int& millisekunde);

// Days of the month by the Gregorian rules; 0 for a month outside 1 to 12.
int TageImMonat(int monat, int jahr);

// The day number within the year, 1 for 1 January.
int TagDesJahres(TDateTime datum);

// "dd.mm.yyyy": day and month with two digits, the year as it is.
std::string DatumZuText(TDateTime datum);

// The date in the program's short date format "d.m.yyyy" (day and month without leading zeros).
std::string KurzDatumText(TDateTime datum);

// Easter Sunday of the year; 0 (no date) outside the years 1582 to 2399.
TDateTime Ostersonntag(int jahr);

// The first Sunday of Advent: the fourth Sunday before 25 December.
TDateTime ErsterAdvent(int jahr);

// Which occurrence of its weekday the date is within its month, counted from the month's start (days
// 1-7 give 1, 8-14 give 2, ...) and from its end (the last seven days give 1, the seven before 2, ...).
void WochentagImMonat(TDateTime datum, int& vomAnfang, int& vomEnde);

// Reads a date text in the order of the format's short date (day, month, year for "d.m.yyyy") with the
// format's date separator; blanks around the numbers are allowed. Without a year the current year is
// taken; a year of one or two digits lies within 50 years before and 49 after the current year. Answers
// false (datum left alone) when the text is no valid date.
bool DatumLesen(const std::string& text, const TFormatEinstellungen& format, TDateTime& datum);

// Reads a date text with the program's format; EConvertError "'text' ist kein gültiges Datum." otherwise.
TDateTime DatumAusText(const std::string& text);
