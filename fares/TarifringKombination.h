#pragma once
// Ring combinations: the tariff rings a route passes through, as the ring search finds them (the smallest
// sets of rings that cover the route point by point). The fare-level rules use the size of the best one.
#include <memory>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

// The ring numbers (1 to 8) of one combination in the order they were added.
class TTarifringKombination : public TIntegerList {
public:
    using TIntegerList::TIntegerList;

    // False for none or a different count; else whether the values are equal position by position.
    bool IstGleich(const TTarifringKombination* andere) const;
};

// Ring combinations (owned); never two equal ones.
class TTarifringKombinationen : public TMyList<TTarifringKombination> {
public:
    // Adds the combination unless an equal one is present (then it is freed); true when added.
    bool HinzufugenEindeutig(std::unique_ptr<TTarifringKombination> kombination);
};
