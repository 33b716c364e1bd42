/*
 * Fills the four fixed slots of a tariff group in order, leaving unused slots at -1.
 */
#include "timetable/grund/TarifWerte.h"

void TTarifWerte::Leeren() {
    Anzahl = 0;
    Werte.fill(-1);
}

bool TTarifWerte::Anhaengen(std::int32_t wert) {
    if (Anzahl < 0 || Anzahl >= MaxAnzahl) return false;
    Werte[static_cast<std::size_t>(Anzahl++)] = wert;
    return true;
}
