#pragma once
// TMatrixOfEquivalence: an n by n matrix of similarities (doubles), rows and columns 0-based.
#include <vector>

class TMatrixOfEquivalence {
public:
    TMatrixOfEquivalence() = default;
    int Size() const { return FSize; }
    // n by n, all 0; the old values are dropped. A negative size counts as 0.
    void SetSize(int n);
    // Outside the matrix GetValue gives 0 and SetValue does nothing.
    double GetValue(int zeile, int spalte) const;
    void SetValue(int zeile, int spalte, double wert);

private:
    bool Innen(int zeile, int spalte) const {
        return zeile >= 0 && zeile < FSize && spalte >= 0 && spalte < FSize;
    }
    int FSize = 0;
    std::vector<std::vector<double>> FZeilen;
};
