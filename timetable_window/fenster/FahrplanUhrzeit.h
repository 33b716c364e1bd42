#pragma once
// The clock of the timetable window's tool bar and the keys that open the open dialog.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// "hh:mm:ss"; before 06:00 followed by two blanks and the time with the hour plus 24 (the operating-day
// notation: "00:05:09  24:05:09").
std::string FahrplanUhrzeitText(TDateTime jetzt);

// A typed character whose upper case is a letter A to Z, a digit or "+" opens the open dialog with it.
bool TasteOeffnetDialog(char zeichen);
