#pragma once
// "Tage als Text eingeben...": one special day of the calendar set for the dates of a German day list
// ("1.-5.,8.6.2024", "vom 24.12. bis 26.12.2025", "ab 1.7.2025"). The dates of the list become green
// (applies) or red (does not apply); the other days of the calendar get the opposite value unless they
// keep their values. The data object of the dialog, the text form of a set of dates, the parsing of a text
// (errors are asked through the message box: go on or stop) and the application to the calendar.
#include <cstdint>
#include <string>

#include "foundation/listen/DoubleList.h"
#include "foundation/zeit/DatumZeit.h"

class TKalenderTagesListe;
class TSondertage;

class TKalenderTageManuellDaten {
public:
    TDoubleList Tage;                 // the dates (whole days) of the result
    std::uint8_t Modus = 1;           // 1 green, 2 red, 0 neither chosen
    bool VorhandeneBehalten = false;  // the other days keep their values
    std::int32_t Sondertag = 0;
    std::string Bezeichnung;
    TDateTime ErsterTag = 0;  // first and last date of the calendar, for open ranges
    TDateTime LetzterTag = 0;
};

// The years a day list can name (its reader refuses others).
constexpr int kTageslisteErstesJahr = 1900;
constexpr int kTageslisteLetztesJahr = 2100;

// The dates as a short day list: ranges for runs of three or more days, month and year only where the
// next entry does not repeat them ("1.-5.,8.3.2026"). Empty for no dates. With the calendar's first and
// last day given, a range that runs to a calendar end beyond the years a day list can name (1900 to 2100)
// is written as an open range ("1.1.2100-"), so the text reads back to the same days. Any other date
// outside those years cannot be written so that it reads back: ERangeError with a German message naming
// the first such date.
std::string KalenderTageAlsText(const TDoubleList& tage, TDateTime ersterTag = 0, TDateTime letzterTag = 0);

// Parses the text into daten.Tage (emptied first), with daten's first and last calendar day for open
// ranges. A part that does not parse, or a day beyond its month's length, asks whether to go on; "Nein"
// ends with no days. No days at all and a last entry without month and year are errors. True when days
// were found.
bool KalenderTageAusText(const std::string& text, TKalenderTageManuellDaten& daten);

// The name of special day n for the dialog: from the table, "<Sondertag n ist nicht in Sondertageliste
// vorhanden>" when the table lacks it, "<Keine Sondertage verfügbar>" without a table.
std::string SondertagBezeichnung(const TSondertage* sondertage, int n);

// The data for the calendar's special day n: its name, the calendar's first and last date, Modus 1 and the
// dates on which the special day applies now.
void KalenderTageManuellVorbereiten(const TKalenderTagesListe& kalender, const TSondertage* sondertage, int n,
                                    TKalenderTageManuellDaten& daten);

// Sets the special day on every calendar day: the dates of the result to 1 (Modus 1) or 2, the others to
// the opposite value unless VorhandeneBehalten.
void KalenderTageManuellAnwenden(TKalenderTagesListe& kalender, const TKalenderTageManuellDaten& daten);
