#pragma once
// What the day dialog computes: the day kinds of a date from the program calendar (or, without a
// calendar line, from the weekday alone), the warning for a missing line, the general-day rule of the
// following night, the colours and shading of the month calendar's cells, its week-wise key steps and
// its month-year label.
#include <array>
#include <string>

#include "foundation/zeit/DatumZeit.h"
#include "timetable/kalender/QuoradaKalender.h"

// The day kinds and special days of one date as the day dialog shows them.
struct TTagKalenderWerte {
    bool Eingetragen = false;  // the calendar has a line for the date
    int VTagV = 0;             // kind of the night before (1 to 3)
    int VTag = 0;              // kind of the day
    int FTag = 0;              // kind of the following night
    std::string Geltung;       // validity label, at most 7 characters
    TSondertagesatz Tag;       // special days of the day (calendar only)
    TSondertagesatz Folgetag;  // special days of the following day (calendar only)
};

// Longest validity label a travel day keeps.
constexpr std::size_t MaxGeltungLaenge = 7;

// Looks the date up in the calendar (nullptr: none). With a line: its kinds, its label and the special
// days of the day and the day after. Without: the weekday kinds and the version label; Eingetragen false.
TTagKalenderWerte TagKalenderWerteLesen(TQuoradaKalender* kalender, TDateTime datum,
                                        const std::string& versionsGeltung);

// The warning for a date without calendar line; kurznamen: the short names of day kinds 1 to 3.
std::string KalenderEintragFehltText(TDateTime datum, const std::array<std::string, 3>& kurznamen);

// The following-night kind (0-based index) that a chosen day kind (0-based index) of a general day
// brings: Monday-Friday -> Monday-Friday, Saturday -> Sunday, Sunday -> Monday-Friday.
int FolgenachtIndex(int vtagIndex);

// The look of one cell of the month calendar.
enum class TKalenderHintergrund { Fenster, Schattiert, Silber };
enum class TKalenderSchrift { Normal, Rot, Blau };
struct TKalenderZelle {
    bool ImMonat = false;  // the cell shows a day of the shown month
    TKalenderHintergrund Hintergrund = TKalenderHintergrund::Fenster;
    TKalenderSchrift Schrift = TKalenderSchrift::Normal;
    bool operator==(const TKalenderZelle&) const = default;
};

// The cell of a date while the month (jahr, monat) is shown: days of the month outside every validity
// period are shaded; Sundays and holidays of kind 3 red, Saturdays and holidays of kind 2 blue. Cells
// before the 1st are shaded when the 1st lies outside the periods; cells after the last day are silver
// when the last day lies outside them.
TKalenderZelle KalenderZelleBestimmen(int jahr, int monat, TDateTime zelle, const TPublicHolidays& feiertage,
                                      const TGZeitAbschnitte& abschnitte);

// The arrow keys Up and Down at the month's edge: Up in the first week goes to the same weekday one week
// earlier in the previous month, Down in the last week to the same weekday one week later in the next
// month. False (neu untouched) when the key stays within the month and is left to the calendar.
bool KalenderTasteWechseltMonat(TDateTime datum, bool hoch, TDateTime& neu);

// "März 2026": the long German month name, a blank and the year.
std::string MonatJahrText(int jahr, int monat);
