#pragma once
// Stepping the travel day of a journey request ("Nächster Tag", "Voriger Tag"; with Shift a week).
class TFahrttag;
struct TPlanerUmgebung;

// A day type without date: only the direction counts. Forward 1 -> 2 -> 3 -> 1, backward 1 -> 3 -> 2 -> 1,
// any other type becomes 1. The night after becomes type 3 when the new type is 2, else type 1; the night
// before takes the new type; both special-day sets become undefined.
void TagesartWeiterschalten(TFahrttag& tag, bool vorwaerts);

// A dated day: the date moves by tage days and the day is filled from the calendar anew. False when the
// calendar has no line for the new date (the caller warns): the day then has the day types of its
// weekday and becomes a day type without date (NurTagesart).
bool DatumWeiterschalten(TFahrttag& tag, int tage, const TPlanerUmgebung& umgebung);

// Either of the two, then the four answer and asked lists emptied. False only for a dated day that the
// calendar does not know.
bool TagWeiterschalten(TFahrttag& tag, int tage, const TPlanerUmgebung& umgebung);
