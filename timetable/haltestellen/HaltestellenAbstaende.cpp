/*
 * Linear search of a stop's stored distances by transport-mode letter and target number; null
 * entries are skipped.
 */
#include "timetable/haltestellen/HaltestellenAbstaende.h"

THStAbstand* THStAbstande::Find(char verkehrsmittel, std::int32_t zielNummer) const {
    for (THStAbstand* abstand : *this)
        if (abstand && abstand->Verkehrsmittel == verkehrsmittel && abstand->ZielNummer == zielNummer)
            return abstand;
    return nullptr;
}
