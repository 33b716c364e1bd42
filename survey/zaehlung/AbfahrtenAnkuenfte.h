#pragma once
// The departure and arrival list of a passenger count: every service of the weekday line timetables
// (traffic-day type 1), one per trip and stop at which its passengers can get on or off.
class TFussnoten;
class TGesamtfahrplan;
class TQLMBedienungsliste;

// Empties and fills the services list (nothing without one); with a stop-line list, that list is emptied
// and gets one record per stop and line (the one with the smallest count id), sorted with mode 2. Trips
// with a footnote lettered 'F' are left out, those with one lettered 'S' are school trips (footnote
// table: the run's when none is given). One plan is pinned at a time; the store's stream is restored.
void AbfahrtenAnkuenfteErmitteln(TGesamtfahrplan& gesamtfahrplan, TQLMBedienungsliste* bedienungen,
                                 TQLMBedienungsliste* haltestellenLinien, const TFussnoten* fussnoten = nullptr);
