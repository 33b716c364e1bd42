/*
 * Sets the reference day to today; other fields keep their initializers.
 */
#include "settings/module/KursGlobalEinstellungen.h"

#include "foundation/zeit/Datum.h"

TKursGlobalEinstellungen::TKursGlobalEinstellungen() : Stichtag(HeuteDatum()) {}
