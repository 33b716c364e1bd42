/*
 * Stores the square matrix as a vector of row vectors, with a bounds check on every read and
 * write.
 */
#include "survey/fahrten/MatrixOfEquivalence.h"

void TMatrixOfEquivalence::SetSize(int n) {
    FSize = n < 0 ? 0 : n;
    // Replaces every row, so each resize loses all earlier values.
    FZeilen.assign(static_cast<std::size_t>(FSize),
                   std::vector<double>(static_cast<std::size_t>(FSize), 0.0));
}

double TMatrixOfEquivalence::GetValue(int zeile, int spalte) const {
    return Innen(zeile, spalte) ? FZeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)]
                                : 0.0;
}

void TMatrixOfEquivalence::SetValue(int zeile, int spalte, double wert) {
    if (Innen(zeile, spalte))
        FZeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)] = wert;
}
