/*
 * Gives the one process-wide set of output slots, created on first use.
 */
#include "timetable_window/FahrplanAusgabeDienste.h"

TFahrplanAusgabeDienste& FahrplanAusgabeDienste() {
    static TFahrplanAusgabeDienste dienste;
    return dienste;
}
