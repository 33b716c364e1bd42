#pragma once
// Times of day as hhmm integers (1345 = 13:45; hours past 23 occur for an operating day that runs past
// midnight) and their conversion to minutes, texts and date-time values. Integer division truncates
// toward zero, so the sign of a negative value carries through.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// (v div 100) * 60 + v mod 100
int HHMMZuMinuten(int hhmm);

// (m div 60) * 100 + m mod 60
int MinutenZuHHMM(int minuten);

// a - b and a + b computed in minutes, both operands read as hhmm (HHMMSumme(2350, 20) gives 2410).
int HHMMDifferenz(int a, int b);
int HHMMSumme(int a, int b);

// Error codes of UhrzeitLesen.
enum : int { UhrzeitOk = 0, UhrzeitOhneZiffern = 1, UhrzeitFalscheDezimalzahl = 2 };

// Reads a typed time into hhmm and sets fehler (0 read, 1 no digits, 2 bad decimal number; the value is
// 0 on an error). A comma before the last character makes decimal hours ("1,5" gives 130); otherwise
// every non-digit is dropped, one or two digits are whole hours ("7" gives 700), the shape hh:mm:ss loses
// its seconds, and minutes of 60 or more carry into the hours ("1275" gives 1315). There is no upper
// bound ("99" gives 9900). Digits that do not fit into 32 bits raise EConvertError.
int UhrzeitLesen(const std::string& text, int& fehler);

// The text, read as UhrzeitLesen reads it (not as decimal hours), writes minutes of 60 or more, which
// UhrzeitLesen carries into the hours ("25:99", "875"). The time dialogs refuse such an entry.
bool UhrzeitMinutenUeber59(const std::string& text);

// UhrzeitLesen, or the default on any error code (an over-long number still raises).
int UhrzeitLesenDef(const std::string& text, int vorgabe);

// Hours, ".", two-digit minutes (705 gives "7.05"); a negative value gets "-" in front of its absolute value.
std::string HHMMZuPunktText(int hhmm);

// Hours, ":", two-digit minutes (705 gives "7:05", 2510 gives "25:10"); a negative value gets "-" in
// front of its absolute value (-30 gives "-0:30").
std::string HHMMZuText(int hhmm);

// hour * 100 + minute of the time of day.
int ZeitZuHHMM(TDateTime zeit);

// A duration as hhmm: whole days (taken as a 16-bit unsigned number) * 2400 + hour * 100 + minute, so
// that 1 day 2 hours reads 2600.
int DatumZeitZuHHMM(TDateTime zeit);

// The time of day of an hhmm value, 2400 subtracted until it is below 2400; EConvertError for minutes
// of 60 or more or a negative value.
TDateTime HHMMZuZeit(int hhmm);
