#pragma once
// TBinaryPermutation: a vector of 0/1 values that steps through all vectors with the same number of ones
// in lexicographic order (position 0 most significant, 0 before 1).
#include "foundation/listen/IntegerList.h"

class TBinaryPermutation {
public:
    // A vector of the length, all 0.
    explicit TBinaryPermutation(int anzahl = 0);

    int Count() const { return FWerte.Count(); }
    // New positions get 0.
    void SetCount(int anzahl);
    // Positions 0-based; outside 0..Count-1 GetValue gives 0 and SetValue does nothing.
    int GetValue(int position) const;
    void SetValue(int position, int wert);
    // All 0.
    void Reset();
    void Assign(const TBinaryPermutation& andere);
    // The next vector with the same number of ones; false (vector unchanged) when this is the last one,
    // with all its ones at the front.
    bool Next();

private:
    TIntegerList FWerte;
};
