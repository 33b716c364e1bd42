/*
 * Gives the one process-wide stop-timetable display slot, created on first use.
 */
#include "timetable_window/HStPlanAnzeige.h"

THStPlanAnzeigen& HStPlanAnzeigeSlot() {
    static THStPlanAnzeigen slot;
    return slot;
}
