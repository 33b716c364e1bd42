#pragma once
// The warnings of the VDV reader that the user can switch off for the rest of the run with the check box
// "Diese Meldung nicht mehr zeigen". The switches start on when the program starts and are not stored in
// the settings; only the check box of their own warning turns them off.
#include <string>

#include "foundation/listen/MyStringList.h"

// The missing-attribute warning of a table file.
extern bool MeldungAttributZeigen;
// The missing-file warning.
extern bool MeldungDateiZeigen;
// The missing section running time of a trip's end time.
extern bool MeldungFahrzeitZeigen;

// The texts of the running-time warnings shown so far in this run: each distinct text is shown once.
extern TMyStringList GezeigteFahrzeitMeldungen;

// Shows the text as a warning with OK and the check box "Diese Meldung nicht mehr zeigen" while the switch
// is on; afterwards the switch is off when the box was ticked. Returns whether the warning was shown.
bool AbschaltbareWarnungZeigen(const std::string& text, bool& schalter);
