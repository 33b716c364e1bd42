#pragma once
// "Kalendertage hinzufügen...": further days for the calendar, after its last day or before its first,
// each with the traffic-day type of its weekday, the weekday special days (1 to 7 Monday to Sunday, 8
// Sunday, 9 the 24th and 10 the 31st of December) and the rules of a holiday scheme that name its date.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/zeit/DatumZeit.h"

class TFeiertagDefs;
class TKalenderTagesListe;
class TKalenderzeilendaten;

class TKalendertageHinzufugenDaten {
public:
    std::string FTSDateiname;  // holiday scheme file
    std::int32_t Anzahl = 365;
    bool Unten = true;  // after the last day ("Zukunft"), else before the first ("Vergangenheit")
    std::string GZeit;  // validity label of the new days
};

// GZeit from the calendar's last line (when there is one).
void KalendertageHinzufugenVorbereiten(const TKalenderTagesListe& kalender,
                                       TKalendertageHinzufugenDaten& daten);

// The holiday scheme of the file; when the file does not exist the error "Feiertagsschema " + name +
// " nicht gefunden." and none.
std::unique_ptr<TFeiertagDefs> FeiertagsschemaLesen(const std::string& dateiname);

// One new calendar line for the date: label, special-day values as many as the model line has (all 0,
// at least 10), the day types of its weekday, the weekday special days and the scheme's rules in order.
std::unique_ptr<TKalenderzeilendaten> NeuerKalendertag(TDateTime datum, const TKalenderzeilendaten& vorlage,
                                                       const std::string& geltung,
                                                       const TFeiertagDefs* schema);

// Adds Anzahl days after the last line (Unten) or before the first, in date order; an empty calendar gets
// no days.
void KalendertageHinzufugen(TKalenderTagesListe& kalender, const TKalendertageHinzufugenDaten& daten,
                            const TFeiertagDefs* schema);
