#pragma once
// What the calendar with school holidays shows: one row per calendar line with calendar week, day of the
// year, weekday, date, one mark per federal state of the school-day display table and the timetable
// period; the legend of the states and the row of a date.
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "shell/anfrage/TagEingabe.h"
#include "timetable/kalender/QuoradaKalender.h"

class TAnzeigeSchultage;

// "Es ist keine Schultage ..." when the table is empty or missing, else "ABK = Name, ..." in table order.
std::string LaenderText(const TAnzeigeSchultage* tabelle);

// Number of state columns (the table's rows; 0 without a table).
int SchultageLaenderAnzahl(const TAnzeigeSchultage* tabelle);

// Header texts: "KW", "KT", "Tag", "Datum", one LANDABK per state, "Fahrplan".
std::vector<std::string> SchultageKopfTexte(const TAnzeigeSchultage* tabelle);

// Column widths: 24, 24, 32, 72, 32 per state and 72 for the period.
std::vector<int> SchultageSpaltenBreiten(const TAnzeigeSchultage* tabelle);

// A state's mark for the line's value of the special day stag: blank outside the line's values, "?" for
// undefined, blank for a school day (1), "F" for any other value (holidays).
std::string SchultagMarke(const TKalenderzeilendaten& zeile, int stag);

// The cell texts of a line, in header order.
std::vector<std::string> SchultageZeilenTexte(const TKalenderzeilendaten& zeile, const TAnzeigeSchultage* tabelle);

// Blue for a Saturday-kind line (VTag 2), red for a Sunday-kind line (VTag 3), else normal.
TKalenderSchrift SchultageSchrift(const TKalenderzeilendaten& zeile);

// The grid row (1 = first line) of the line with exactly that date; 1 when there is none.
int SchultageZeileVonDatum(const TKalenderTagesListe& liste, TDateTime datum);
