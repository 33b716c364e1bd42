/*
 * Copies, searches and count-orders a list of integer lists; SortByCount passes CompareCount to
 * the inherited Sort.
 */
#include "foundation/listen/IntegerListList.h"

namespace {

int CompareCount(const TIntegerList* a, const TIntegerList* b) {
    // nullptr counts as -1, below any nonnegative Count, so it sorts first.
    const int anzahlA = a ? a->Count() : -1;
    const int anzahlB = b ? b->Count() : -1;
    return (anzahlA > anzahlB) - (anzahlA < anzahlB);
}

}  // namespace

void TIntegerListList::Assign(const TIntegerListList* quelle) {
    // Clear would otherwise free the source's members before copying them.
    if (quelle == this) return;
    Clear();
    if (!quelle) return;
    SetCapacity(quelle->Count());
    for (const TIntegerList* liste : *quelle) Add(liste ? liste->Clone() : nullptr);
}

int TIntegerListList::IndexOfList(const TIntegerList& liste) const {
    for (int i = 0; i < Count(); ++i) {
        const TIntegerList* member = Items(i);
        if (member && member->IsEqual(liste)) return i;
    }
    return -1;
}

void TIntegerListList::SortByCount() {
    Sort(CompareCount);
}
