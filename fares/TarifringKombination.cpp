/*
 * Compares ring combinations and keeps the list free of equal ones by checking each new
 * combination against every stored one before adding it.
 */
#include "fares/TarifringKombination.h"

bool TTarifringKombination::IstGleich(const TTarifringKombination* andere) const {
    return andere && IsEqual(*andere);
}

bool TTarifringKombinationen::HinzufugenEindeutig(std::unique_ptr<TTarifringKombination> kombination) {
    if (!kombination) return false;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IstGleich(kombination.get())) return false;
    Add(std::move(kombination));
    return true;
}
