#pragma once
// TEnhList: a list of object references (not owned) with any number of sorted indexes beside the list
// order. Each index belongs to one registered compare function and holds the list positions 0..Count-1
// ordered so that the items they refer to ascend under that function; one list can so be searched by binary
// search under several orders while the list itself keeps its own order.
//
// Design: TEnhList<T> is a typed layer over the untyped core TEnhList<void> (TEnhList<> for short), which
// holds void* references and does all index work once, in EnhList.cpp. The typed layer takes items as T*
// and compare functions as `int f(const T* item, const T* key)` (or on a class derived from T), and calls
// them directly in its binary searches. TMyList<T> (MyList.h) adds ownership on top. Compare functions are
// identified by their address: register them with IdxInit and pass the same function to the searches.
// Example: `Liste.IdxInit({CompareNummer, CompareName}); ... Liste.IdxSortAll();`
//          `THaltestelle* h = Liste.IdxBinFind(&Suchobjekt, CompareNummer);`
//
// Compare functions return negative, 0 or positive as the first argument is smaller than, equal to or
// greater than the second. Binary searches call them with the list item first and the search key second;
// the key need not be in the list (a probe object carrying only the fields the function reads is usual).
//
// Only IdxInsert, IdxAdd, IdxDelete and IdxBinRemove keep built indexes current. Every other change (Add,
// Insert, Delete, Exchange, Reverse, the list's own Sort before its rebuild, BinInsert, Pack, FreeAndDelete)
// leaves them stale until IdxSortIndex or IdxSortAll rebuilds them; a stale index of the wrong length is
// detected by the index searches (EListError), one of the right length is not.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "foundation/listen/MyBaseList.h"

class TIntegerList;

template <class T = void>
class TEnhList;

// The compare function of a typed list.
template <class T>
using TListCompare = int (*)(const T* item, const T* key);

// ---------------------------------------------------------------------------------------------------------
// The untyped core.
template <>
class TEnhList<void> : public TMyBaseList {
public:
    TEnhList();
    ~TEnhList() override;

    bool IsEmpty() const { return FList.empty(); }
    // Empties every index (registrations stay), then the list; items are not freed.
    void Clear() override;

    // Discards all indexes and registrations, then registers the functions in the given order, each with
    // a new empty (unbuilt) index.
    void IdxInit(std::span<const TListSortCompare> compares);
    void IdxInit(std::initializer_list<TListSortCompare> compares) { IdxInit(Spanne(compares)); }
    // The index registered for the function, nullptr when it is not registered.
    const TIntegerList* IdxGetIndex(TListSortCompare compare) const;
    // Rebuilds the index of each given function, in the given order; a function that is not registered
    // raises EListError (indexes rebuilt before it stay rebuilt).
    void IdxSortIndex(std::span<const TListSortCompare> compares);
    void IdxSortIndex(std::initializer_list<TListSortCompare> compares) { IdxSortIndex(Spanne(compares)); }
    // IdxSortIndex for every registered function, in registration order.
    void IdxSortAll();
    // Sorts the list itself (quicksort, not stable), then IdxSortAll.
    void Sort(TListSortCompare compare);

    // Binary search through the function's index: a list position whose item compares equal to the key
    // (any one of several equal items), -1 when none.
    int IdxBinIndexOf(const void* key, TListSortCompare compare) const;
    void* IdxBinFind(const void* key, TListSortCompare compare) const;
    bool IdxBinContains(const void* key, TListSortCompare compare) const;
    // Where the key belongs inside the function's index (an entry number 0..Count, not a list position).
    int IdxBinInsertPos(const void* key, TListSortCompare compare) const;

    // Inserts the item at list position 0..Count and into every built index.
    void IdxInsert(int index, void* item);
    // IdxInsert at Count; returns the new position.
    int IdxAdd(void* item);
    // Removes the slot from the list and every index (the item is not freed).
    void IdxDelete(int index);
    // IdxBinIndexOf, then IdxDelete of the position found; the former position or -1.
    int IdxBinRemove(const void* key, TListSortCompare compare);

    // Reverses the order of the list (indexes untouched).
    void Reverse();

    // Binary search on the list itself, which the caller keeps sorted by the function.
    int BinIndexOf(const void* key, TListSortCompare compare) const;
    // Where the key belongs in the sorted list: the position of an equal item met by the search, else
    // the lower bound.
    int BinInsertPos(const void* key, TListSortCompare compare) const;
    // Inserts the item at BinInsertPos (indexes untouched); returns the position.
    int BinInsert(void* item, TListSortCompare compare);

protected:
    enum class TSuchArt { IndexOf, InsertPos };

    // The positions of the function's index after the checks of the named search (registered, length
    // equal to Count); raises the search's EListError otherwise.
    const std::int32_t* IdxPositionen(TListSortCompare compare, TSuchArt art) const;

    // The binary search through positions (an index) or, for positionen == nullptr, through the list.
    // IndexOf gives the list position of an equal item or -1; InsertPos gives the entry where the search met
    // an equal item, else lo.
    template <class Cmp>
    int Suche(const std::int32_t* positionen, const void* key, Cmp&& compare, TSuchArt art) const {
        int lo = 0;
        int hi = Count() - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const int pos = positionen ? positionen[mid] : mid;
            const int c = compare(FList[static_cast<std::size_t>(pos)], key);
            if (c == 0) return art == TSuchArt::IndexOf ? pos : mid;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return art == TSuchArt::IndexOf ? -1 : lo;
    }

private:
    template <class E>
    static std::span<const E> Spanne(std::initializer_list<E> liste) {
        return {liste.begin(), liste.size()};
    }

    struct TIndex;
    void IndexAufbauen(TIndex& index);
    // Compare-function list and index holder in one: one entry per registered function, in order.
    std::vector<TIndex> FIndizes;
};

// ---------------------------------------------------------------------------------------------------------
// The typed layer: items are T*. Compare functions take const T*, or const U* of a class U derived from T
// (a table of base records whose items are all of one derived record class); the items the function sees
// must then be U. Searches take the key as const U* and call the function directly.
template <class U, class T>
concept TListenTyp = std::same_as<U, T> || std::derived_from<U, T>;

template <class T>
class TEnhList : public TEnhList<void> {
    using Basis = TEnhList<void>;

public:
    // A compare function for the items of this list, on T or on a class derived from T.
    class TCompare : public TListSortCompare {
    public:
        template <TListenTyp<T> U>
        TCompare(int (*funktion)(const U*, const U*)) noexcept  // NOLINT: implicit on purpose
            : TListSortCompare(TListSortCompare::Fuer<T, U>(funktion)) {}
    };

    T* Items(int index) const { return static_cast<T*>(Basis::Items(index)); }
    T* operator[](int index) const { return Items(index); }
    void SetItem(int index, T* item) { Basis::SetItem(index, item); }
    T* First() const { return static_cast<T*>(Basis::First()); }
    T* Last() const { return static_cast<T*>(Basis::Last()); }
    int Add(T* item) { return Basis::Add(item); }
    void Insert(int index, T* item) { Basis::Insert(index, item); }
    int IndexOf(const T* item) const { return Basis::IndexOf(item); }
    int Remove(const T* item) { return Basis::Remove(item); }

    void Sort(TCompare compare) { Basis::Sort(compare); }
    void IdxInit(std::initializer_list<TCompare> compares) { Basis::IdxInit(Umwandeln(compares)); }
    const TIntegerList* IdxGetIndex(TCompare compare) const { return Basis::IdxGetIndex(compare); }
    void IdxSortIndex(std::initializer_list<TCompare> compares) { Basis::IdxSortIndex(Umwandeln(compares)); }
    void IdxInsert(int index, T* item) { Basis::IdxInsert(index, item); }
    int IdxAdd(T* item) { return Basis::IdxAdd(item); }

    template <TListenTyp<T> U>
    int IdxBinIndexOf(const std::type_identity_t<U>* key, TListCompare<U> compare) const {
        return Suche(IdxPositionen(TCompare(compare), TSuchArt::IndexOf), key, Direkt<U>{compare},
                     TSuchArt::IndexOf);
    }
    template <TListenTyp<T> U>
    U* IdxBinFind(const std::type_identity_t<U>* key, TListCompare<U> compare) const {
        const int pos = IdxBinIndexOf<U>(key, compare);
        return pos >= 0 ? static_cast<U*>(Items(pos)) : nullptr;
    }
    template <TListenTyp<T> U>
    bool IdxBinContains(const std::type_identity_t<U>* key, TListCompare<U> compare) const {
        return IdxBinIndexOf<U>(key, compare) >= 0;
    }
    template <TListenTyp<T> U>
    int IdxBinInsertPos(const std::type_identity_t<U>* key, TListCompare<U> compare) const {
        return Suche(IdxPositionen(TCompare(compare), TSuchArt::InsertPos), key, Direkt<U>{compare},
                     TSuchArt::InsertPos);
    }
    template <TListenTyp<T> U>
    int IdxBinRemove(const std::type_identity_t<U>* key, TListCompare<U> compare) {
        const int pos = IdxBinIndexOf<U>(key, compare);
        if (pos >= 0) IdxDelete(pos);
        return pos;
    }

    template <TListenTyp<T> U>
    int BinIndexOf(const std::type_identity_t<U>* key, TListCompare<U> compare) const {
        return Suche(nullptr, key, Direkt<U>{compare}, TSuchArt::IndexOf);
    }
    template <TListenTyp<T> U>
    int BinInsertPos(const std::type_identity_t<U>* key, TListCompare<U> compare) const {
        return Suche(nullptr, key, Direkt<U>{compare}, TSuchArt::InsertPos);
    }
    template <TListenTyp<T> U>
    int BinInsert(std::type_identity_t<U>* item, TListCompare<U> compare) {
        const int pos = BinInsertPos<U>(item, compare);
        Insert(pos, item);
        return pos;
    }

    // Range-for over the items, in list order.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        const_iterator() = default;
        explicit const_iterator(std::vector<void*>::const_iterator it) : FIt(it) {}
        T* operator*() const { return static_cast<T*>(*FIt); }
        T* operator[](difference_type n) const { return static_cast<T*>(FIt[n]); }
        const_iterator& operator++() {
            ++FIt;
            return *this;
        }
        const_iterator operator++(int) {
            auto alt = *this;
            ++FIt;
            return alt;
        }
        const_iterator& operator--() {
            --FIt;
            return *this;
        }
        const_iterator operator--(int) {
            auto alt = *this;
            --FIt;
            return alt;
        }
        const_iterator& operator+=(difference_type n) {
            FIt += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            FIt -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.FIt - b.FIt;
        }
        auto operator<=>(const const_iterator&) const = default;
        bool operator==(const const_iterator&) const = default;

    private:
        std::vector<void*>::const_iterator FIt;
    };
    const_iterator begin() const { return const_iterator(FList.cbegin()); }
    const_iterator end() const { return const_iterator(FList.cend()); }

private:
    // Calls the typed function directly (no detour through TListSortCompare in the hot search loops):
    // the item was stored as T*, the key is a U.
    template <class U>
    struct Direkt {
        TListCompare<U> Funktion;
        int operator()(const void* item, const void* key) const {
            return Funktion(static_cast<const U*>(static_cast<const T*>(item)), static_cast<const U*>(key));
        }
    };
    static std::vector<TListSortCompare> Umwandeln(std::initializer_list<TCompare> compares) {
        return std::vector<TListSortCompare>(compares.begin(), compares.end());
    }
};
