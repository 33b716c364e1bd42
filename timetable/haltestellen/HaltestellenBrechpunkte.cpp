/*
 * Linear search of a stop's break points by transport-mode letter; null entries are skipped.
 */
#include "timetable/haltestellen/HaltestellenBrechpunkte.h"

THStBrechpunkt* THStBrechpunkte::FindVerkehrsmittel(char verkehrsmittel) const {
    for (THStBrechpunkt* punkt : *this)
        if (punkt && punkt->Verkehrsmittel == verkehrsmittel) return punkt;
    return nullptr;
}
