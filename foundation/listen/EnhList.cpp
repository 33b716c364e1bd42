/*
 * Keeps any number of sorted indexes beside the item list. Each TIndex pairs a compare function
 * with the list positions ordered by it, so binary searches run over an index without reordering
 * the items. IdxInit creates empty indexes, and IdxSortIndex or IdxSortAll builds them. IdxInsert
 * and IdxDelete keep built indexes in step by shifting the stored positions, and searches refuse
 * an index whose length differs from the list's.
 */
#include "foundation/listen/EnhList.h"

#include <algorithm>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/QuickSort.h"
#include "foundation/system/Fehler.h"

struct TEnhList<void>::TIndex {
    TListSortCompare Compare;
    std::unique_ptr<TIntegerList> Positionen;
};

TEnhList<void>::TEnhList() = default;
TEnhList<void>::~TEnhList() = default;

void TEnhList<void>::Clear() {
    // The indexes are emptied together with the list, so each still matches its length of zero.
    for (TIndex& index : FIndizes) index.Positionen->Clear();
    TMyBaseList::Clear();
}

void TEnhList<void>::IdxInit(std::span<const TListSortCompare> compares) {
    // All existing indexes are replaced; the new ones stay empty and unbuilt until they are
    // sorted.
    FIndizes.clear();
    FIndizes.reserve(compares.size());
    for (const TListSortCompare& compare : compares)
        FIndizes.push_back(TIndex{compare, std::make_unique<TIntegerList>()});
}

const TIntegerList* TEnhList<void>::IdxGetIndex(TListSortCompare compare) const {
    for (const TIndex& index : FIndizes)
        if (index.Compare == compare) return index.Positionen.get();
    return nullptr;
}

void TEnhList<void>::IndexAufbauen(TIndex& index) {
    std::vector<std::int32_t>& positionen = index.Positionen->FWerte;
    positionen.clear();
    positionen.reserve(FList.size());
    // Positions start in list order 0..Count-1 and are then sorted by the items they point at; the
    // two lambdas answer "less than pivot" and "greater than pivot".
    for (int i = 0; i < Count(); ++i) positionen.push_back(i);
    if (Count() > 1) {
        void* const* items = FList.data();
        const TListSortCompare& compare = index.Compare;
        QuickSortBereich(
            positionen.data(), 0, Count() - 1,
            [&](std::int32_t e, std::int32_t pivot) { return compare(items[e], items[pivot]) < 0; },
            [&](std::int32_t e, std::int32_t pivot) { return compare(items[pivot], items[e]) < 0; });
    }
}

void TEnhList<void>::IdxSortIndex(std::span<const TListSortCompare> compares) {
    for (const TListSortCompare& compare : compares) {
        const auto it = std::find_if(FIndizes.begin(), FIndizes.end(),
                                     [&](const TIndex& index) { return index.Compare == compare; });
        // Compares earlier in the span are already rebuilt when this throws.
        if (it == FIndizes.end())
            throw EListError(
                "Aufruf von TEnhList.IdxSortIndex mit einer nicht initialisierten Compare-Funktion.");
        IndexAufbauen(*it);
    }
}

void TEnhList<void>::IdxSortAll() {
    for (TIndex& index : FIndizes) IndexAufbauen(index);
}

void TEnhList<void>::Sort(TListSortCompare compare) {
    TMyBaseList::Sort(compare);
    // Sorting moves items, so every stored position is stale until all indexes are rebuilt.
    IdxSortAll();
}

const std::int32_t* TEnhList<void>::IdxPositionen(TListSortCompare compare, TSuchArt art) const {
    const TIntegerList* index = IdxGetIndex(compare);
    if (art == TSuchArt::IndexOf) {
        if (!index)
            throw EListError(
                "Aufruf von TEnhList.IdxBinIndexOf mit einer nicht initialisierten Compare-Funktion.");
        if (index->Count() != Count())
            throw EListError("Liste und Index sind unterschiedlich lang in TEnhList.IdxBinIndexOf (" +
                             std::to_string(Count()) + " und " + std::to_string(index->Count()) + ").");
    } else {
        if (!index)
            throw EListError(
                "Aufruf von TEnhList.IdxBinInsertPos mit einer nicht initialisierten Compare-Funktion.");
        if (index->Count() != Count())
            throw EListError("Liste und Index sind unterschiedlich lang in TEnhList.IdxBinInsertPos.");
    }
    return index->FWerte.data();
}

int TEnhList<void>::IdxBinIndexOf(const void* key, TListSortCompare compare) const {
    return Suche(IdxPositionen(compare, TSuchArt::IndexOf), key, compare, TSuchArt::IndexOf);
}

void* TEnhList<void>::IdxBinFind(const void* key, TListSortCompare compare) const {
    const int pos = IdxBinIndexOf(key, compare);
    return pos >= 0 ? FList[static_cast<std::size_t>(pos)] : nullptr;
}

bool TEnhList<void>::IdxBinContains(const void* key, TListSortCompare compare) const {
    return IdxBinIndexOf(key, compare) >= 0;
}

int TEnhList<void>::IdxBinInsertPos(const void* key, TListSortCompare compare) const {
    return Suche(IdxPositionen(compare, TSuchArt::InsertPos), key, compare, TSuchArt::InsertPos);
}

void TEnhList<void>::IdxInsert(int index, void* item) {
    if (index < 0 || index > Count()) IndexFehler(index);
    // Every check first, so that a failure leaves list and indexes as they were. An index that was never
    // built (empty beside a non-empty list) stays unbuilt.
    const auto aktiv = [&](const TIndex& idx) { return FList.empty() || !idx.Positionen->IsEmpty(); };
    for (const TIndex& idx : FIndizes)
        if (aktiv(idx) && idx.Positionen->Count() != Count())
            throw EListError("Liste und Index sind unterschiedlich lang in TEnhList.IdxBinInsertPos.");
    // Reserving first means the final FList.insert need not allocate after the indexes have
    // changed.
    FList.reserve(FList.size() + 1);
    for (TIndex& idx : FIndizes) {
        if (!aktiv(idx)) continue;
        std::vector<std::int32_t>& positionen = idx.Positionen->FWerte;
        // Where the item belongs in this index (IdxBinInsertPos), before anything changes.
        const int eintrag = Suche(positionen.data(), item, idx.Compare, TSuchArt::InsertPos);
        // Positions at or after the insertion point move up one. For positions 0,2,1 and an insert
        // at 1 they become 0,3,2, and then 1 goes in at the slot found above.
        if (index < Count())
            for (std::int32_t& p : positionen)
                if (p >= index) ++p;
        positionen.insert(positionen.begin() + eintrag, index);
    }
    FList.insert(FList.begin() + index, item);
}

int TEnhList<void>::IdxAdd(void* item) {
    IdxInsert(Count(), item);
    // The new item is last, so its position is Count()-1.
    return Count() - 1;
}

void TEnhList<void>::IdxDelete(int index) {
    // Every index must hold the position (an unbuilt one does not); checked before anything changes.
    for (const TIndex& idx : FIndizes) {
        const std::vector<std::int32_t>& positionen = idx.Positionen->FWerte;
        // An unbuilt or out-of-step index lacks the position and raises IndexFehler(-1), which
        // happens before the range is checked.
        if (std::find(positionen.begin(), positionen.end(), index) == positionen.end()) IndexFehler(-1);
    }
    if (index < 0 || index >= Count()) IndexFehler(index);
    for (TIndex& idx : FIndizes) {
        std::vector<std::int32_t>& positionen = idx.Positionen->FWerte;
        positionen.erase(std::find(positionen.begin(), positionen.end(), index));
        // Positions after the removed one move down: deleting 1 from 0,3,2,1 leaves 0,2,1.
        for (std::int32_t& p : positionen)
            if (p > index) --p;
    }
    FList.erase(FList.begin() + index);
}

int TEnhList<void>::IdxBinRemove(const void* key, TListSortCompare compare) {
    const int pos = IdxBinIndexOf(key, compare);
    // A key that is not found returns -1 and deletes nothing.
    if (pos >= 0) IdxDelete(pos);
    return pos;
}

void TEnhList<void>::Reverse() {
    std::reverse(FList.begin(), FList.end());
}

int TEnhList<void>::BinIndexOf(const void* key, TListSortCompare compare) const {
    // No position array is passed, so the search runs over the items themselves, which must then
    // be in compare order.
    return Suche(nullptr, key, compare, TSuchArt::IndexOf);
}

int TEnhList<void>::BinInsertPos(const void* key, TListSortCompare compare) const {
    return Suche(nullptr, key, compare, TSuchArt::InsertPos);
}

int TEnhList<void>::BinInsert(void* item, TListSortCompare compare) {
    const int pos = BinInsertPos(item, compare);
    Insert(pos, item);
    return pos;
}
