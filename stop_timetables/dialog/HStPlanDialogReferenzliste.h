#pragma once
// Resetting the reference list of differential printing from the stop-timetable dialog: after a question
// the file is rewritten empty (zero bytes), so that the next run finds no timetable printed before.
#include <string>

// The file must exist (else an error box and nothing is created); the user confirms (Cancel focused);
// then the file is written empty and an information box follows. A failed write is reported and leaves
// the file as it was. True when the list was reset.
bool HStPlanReferenzlisteZuruecksetzen(const std::string& dateiName);
