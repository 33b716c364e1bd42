/*
 * Resets every field of the question to the defaults the constructor also starts from.
 */
#include "fares/TarifEingabeDaten.h"

void TTarifEingabeDaten::Clear() {
    Preisbereich = 0;
    Fahrten = 1;
    UhrzeitTag = 0;
    ErsteKlasse = false;
    RBahn = false;
    Erwachsene = 1;
    Kinder = 0;
    Fahrrader = 0;
}
