#pragma once
// Dates as the calendar editor and the analyses write them, in German whatever the machine's locale.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// The short weekday name ("Mo" .. "So").
std::string KurzerWochentag(TDateTime datum);
// "ddd., d. mmmm yyyy": "Mo., 1. Mai 2024".
std::string LangesDatum(TDateTime datum);
