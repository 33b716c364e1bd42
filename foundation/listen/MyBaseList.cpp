/*
 * Wraps a std::vector of void pointers: each position-based operation checks its range and raises
 * through IndexFehler, while slots are only rearranged or removed, never freed. Remove and Pack
 * work by pointer value, and Sort passes QuickSortBereich the items with two tests against the
 * pivot, compare below 0 and above 0.
 */
#include "foundation/listen/MyBaseList.h"

#include <algorithm>

#include "foundation/listen/QuickSort.h"
#include "foundation/system/Fehler.h"

void TMyBaseList::IndexFehler(int index) {
    throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}

void TMyBaseList::SetCapacity(int n) {
    // vector reserve never shrinks, so a smaller n is ignored and existing references stay.
    if (n > Count()) FList.reserve(static_cast<std::size_t>(n));
}

void TMyBaseList::SetItem(int index, void* item) {
    if (index < 0 || index >= Count()) IndexFehler(index);
    FList[static_cast<std::size_t>(index)] = item;
}

int TMyBaseList::Add(void* item) {
    FList.push_back(item);
    return Count() - 1;
}

void TMyBaseList::Insert(int index, void* item) {
    // Count itself is allowed, which appends.
    if (index < 0 || index > Count()) IndexFehler(index);
    FList.insert(FList.begin() + index, item);
}

void TMyBaseList::Delete(int index) {
    if (index < 0 || index >= Count()) IndexFehler(index);
    FList.erase(FList.begin() + index);
}

int TMyBaseList::Remove(const void* item) {
    const int pos = IndexOf(item);
    // Only the first match is removed; later duplicates stay.
    if (pos >= 0) Delete(pos);
    return pos;
}

void TMyBaseList::Exchange(int index1, int index2) {
    if (index1 < 0 || index1 >= Count()) IndexFehler(index1);
    if (index2 < 0 || index2 >= Count()) IndexFehler(index2);
    std::swap(FList[static_cast<std::size_t>(index1)], FList[static_cast<std::size_t>(index2)]);
}

int TMyBaseList::IndexOf(const void* item) const {
    const auto it = std::find(FList.begin(), FList.end(), item);
    return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

void TMyBaseList::Pack() {
    // Erase-remove keeps the order of the remaining references.
    FList.erase(std::remove(FList.begin(), FList.end(), nullptr), FList.end());
}

void TMyBaseList::Sort(TListSortCompare compare) {
    if (FList.size() < 2) return;
    QuickSortBereich(
        FList.data(), 0, Count() - 1, [&](void* e, void* pivot) { return compare(e, pivot) < 0; },
        [&](void* e, void* pivot) { return compare(e, pivot) > 0; });
}

void TMyBaseList::Clear() {
    FList.clear();
}
