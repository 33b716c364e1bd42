#pragma once
// THStPlanDaten: the settings of one stop-timetable run (show one, print one, print a batch). It is a
// copy of the aggregate's THStPlanEinstellungen and adds nothing: every run, and every built timetable,
// holds its own copy, so a dialog or a build never changes the user's lasting settings behind their back.
//
// HStPlanFilterWarnung tells the user which trip filters of the run are active before a build: such a
// run may leave trips out or show trips not meant for posted timetables.
#include "settings/module/HStPlanEinstellungen.h"

class THStPlanDaten : public THStPlanEinstellungen {
public:
    THStPlanDaten() = default;
};

// No filter active: 1 at once, no message. Otherwise one line per active filter in a message box with
// OK, Cancel and "Ändern..." (a warning when deactivated trips are printed, else a confirmation); the
// pressed button's result: 1 go on, 2 stop, 11 change the settings.
int HStPlanFilterWarnung(const THStPlanEinstellungen& daten);
