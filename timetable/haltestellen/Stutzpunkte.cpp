/*
 * Looks up support points by number in the list.
 */
#include "timetable/haltestellen/Stutzpunkte.h"

TStutzpunkt* TStutzpunkte::FindNummer(std::int32_t nummer) const {
    for (TStutzpunkt* punkt : *this)
        if (punkt && punkt->Nummer == nummer) return punkt;
    return nullptr;
}
