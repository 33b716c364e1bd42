/*
 * Keeps the 0/1 vector in an integer list, checks positions on every access, and steps to the next
 * arrangement with the same number of ones.
 */
#include "survey/fahrten/BinaryPermutation.h"

TBinaryPermutation::TBinaryPermutation(int anzahl) {
    SetCount(anzahl);
}

void TBinaryPermutation::SetCount(int anzahl) {
    if (anzahl < 0) anzahl = 0;
    while (FWerte.Count() > anzahl) FWerte.Delete(FWerte.Count() - 1);
    while (FWerte.Count() < anzahl) FWerte.Add(0);
}

int TBinaryPermutation::GetValue(int position) const {
    return position >= 0 && position < Count() ? FWerte.Get(position) : 0;
}

void TBinaryPermutation::SetValue(int position, int wert) {
    if (position >= 0 && position < Count()) FWerte.Put(position, wert != 0 ? 1 : 0);
}

void TBinaryPermutation::Reset() {
    for (int i = 0; i < Count(); ++i) FWerte.Put(i, 0);
}

void TBinaryPermutation::Assign(const TBinaryPermutation& andere) {
    FWerte.Assign(andere.FWerte);
}

bool TBinaryPermutation::Next() {
    // Searches from the back for the rightmost 0 that is followed by a 1; for 0101 this finds i =
    // 2, giving 0110.
    int i = Count() - 2;
    while (i >= 0 && !(FWerte.Get(i) == 0 && FWerte.Get(i + 1) == 1)) --i;
    if (i < 0) return false;
    FWerte.Put(i, 1);
    FWerte.Put(i + 1, 0);
    // The ones behind i + 1 go to the end.
    int einsen = 0;
    for (int k = i + 2; k < Count(); ++k) einsen += FWerte.Get(k);
    // Packing the remaining ones at the end gives the smallest successor; for example 0110 becomes
    // 1010 at this point and then 1001.
    for (int k = i + 2; k < Count(); ++k) FWerte.Put(k, k >= Count() - einsen ? 1 : 0);
    return true;
}
