/*
 * Holds the single process-wide slot, created empty on first use.
 */
#include "timetable_window/ausgaben/HStPlanAnzeige.h"

THStPlanAnzeigen& HStPlanAnzeigeSlot() {
    static THStPlanAnzeigen slot;
    return slot;
}
