// The tariff-point lists are defined in their header (see there why); this unit builds the header on its
// own, so that it stays self-contained, and is the first source of the fare library.
#include "fares/TarifPunkte.h"
