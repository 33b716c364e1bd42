#pragma once
// Building a survey trip list from the whole timetable: one record per active trip of every line
// timetable of the chosen traffic-day types (or one per trip section), filtered by footnotes, time layer
// and the call-bus flag, then finished with connecting trips, equivalence groups, driver-count marks and
// the sort of mode 1.
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"

class TGesamtfahrplan;
class TLinienPlan;
class TQLMFahrtenliste;
class TQLMProtokoll;

// The options of one build (the survey settings of the run).
struct TQLMFahrtenlisteOptionen {
    bool AusSonderVTage = false;         // types 4 to 6 instead of 1 to 3
    TMyStringList Schulersonderlinien;   // lines whose trips get SSL
    bool AbschnitteLinZwH = false;       // one record per trip section of "Fahrtabschnitte.csv"
    bool OhneAnrufFahrten = false;       // drop on-demand trips
    TIntegerList NichtFussnoten;         // drop trips with one of these footnotes
    bool NurZeitschichtFahrten = false;  // drop trips outside the survey time layers
    std::string FahrtenlisteDir;         // the trip-list folder (holds "Fahrtabschnitte.csv")
};

// Empties and fills the list (nothing without a list). Lines go to the log; the log is asked after each
// plan and during the equivalence search whether to stop. False when stopped: the list then holds what
// was built so far, unfinished. Errors while reading a plan pass to the caller after the plan was
// released and the store's data file restored.
bool QLMFahrtenlisteErstellen(TGesamtfahrplan& gesamtfahrplan, TQLMFahrtenliste* liste,
                              TQLMProtokoll& protokoll, const TQLMFahrtenlisteOptionen& optionen);

// The operator codes of the line of a key (direction letter dropped) joined by single blanks; empty for
// a line not in the run's line list.
std::string QLMLinienNetz(const std::string& linie);
// The length of a trip (1-based) along its stop sequence in metres: the sum of the distances of
// consecutive stops; -1 as soon as one is unknown; 0 for fewer than two stops.
int QLMFahrtLaenge(const TLinienPlan& plan, int fahrt);
// The same over the display stops of a list of rows.
int QLMAbschnittLaenge(const TLinienPlan& plan, const TIntegerList& zeilen);
