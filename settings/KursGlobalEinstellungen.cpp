/*
 * Sets Stichtag to the current date from HeuteDatum at construction.
 */
#include "settings/KursGlobalEinstellungen.h"

#include "foundation/Datum.h"

TKursGlobalEinstellungen::TKursGlobalEinstellungen() : Stichtag(HeuteDatum()) {}
