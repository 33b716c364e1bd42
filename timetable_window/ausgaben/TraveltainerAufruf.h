#pragma once
// Showing the current trip of the timetable window in the outside web service Traveltainer: the checks,
// the date of the run (a trip that has not started yet today is the run of the day before), the query
// dialog, the question for a date in the future, and the signed link opened in the browser. The user's
// key only signs the link (its hash); it never appears in the link or in a message.
#include <functional>
#include <string>

#include "foundation/zeit/DatumZeit.h"

class TLinienPlan;
class TTraveltainerAbfrageDaten;

// The date of the run of a trip whose first time is zeit (hhmm, -1 none), asked at jetzt: the day before
// when jetzt lies before today + the time of day (zeit - 2400 from 24:00 on).
TDateTime TraveltainerAbfrageDatum(TDateTime jetzt, int zeit);

struct TTraveltainerDienste {
    // The query dialog "Daten für Traveltainer-Abfrage"; false when left without OK.
    std::function<bool(TTraveltainerAbfrageDaten&)> Dialog;
};

// The command for the trip of the plan (0 or beyond the last trip: none), with the user's key. True when
// the link was opened.
bool TraveltainerFahrtZeigen(const TLinienPlan& plan, int fahrt, const std::string& schluessel,
                             const TTraveltainerDienste& dienste);
