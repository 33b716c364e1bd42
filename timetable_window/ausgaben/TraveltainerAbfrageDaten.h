#pragma once
// The data of a Traveltainer query (the outside web passenger-information service) that the dialog
// "Daten für Traveltainer-Abfrage" confirms before the timetable window opens the trip's page: date,
// line and trip number, and the traffic-day type of the plan the trip comes from.
#include <string>

#include "foundation/zeit/DatumZeit.h"
#include "timetable_window/editor/EingabeErgebnis.h"

class TErweiterteEinstellungen;

class TTraveltainerAbfrageDaten {
public:
    TTraveltainerAbfrageDaten() { Clear(); }
    // Today (by the clock of the modal seam), empty texts, type 0.
    void Clear();
    void Assign(const TTraveltainerAbfrageDaten& quelle) { *this = quelle; }
    bool operator==(const TTraveltainerAbfrageDaten&) const = default;

    TDateTime Datum = 0;  // whole day
    std::string Linie;
    std::string FahrtNr;
    int VTag = 0;  // only shown
};

// The date text one day on (tage 1) or back (-1); a text that is no valid date is given back unchanged.
std::string TraveltainerDatumSchritt(const std::string& text, int tage);

// The colour of the traffic-day label: blue for type 2, red for type 3, the normal text colour else.
enum class TVTagFarbe { Normal, Blau, Rot };
TVTagFarbe TraveltainerVTagFarbe(int vtag);

// The short name of the type from the settings ("--", "Mo-Fr", "Sa", "So", "G", "H", "M" by default for
// 0 to 6); empty for another type.
std::string TraveltainerVTagText(int vtag, const TErweiterteEinstellungen* einstellungen);

// The check of OK: the date text must be a valid date ("Datum", after its box); then date, line and trip
// number are taken as typed.
TEingabeErgebnis TraveltainerUebernehmen(const std::string& datum, const std::string& linie,
                                        const std::string& fahrtNr, TTraveltainerAbfrageDaten& daten);
