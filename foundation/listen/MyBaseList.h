#pragma once
// TMyBaseList: the growable, ordered list of untyped object references on which the system's lists build
// (TEnhList, TMyList). Positions are 0-based; an operation on a position out of range raises EListError
// "Listenindex überschreitet das Maximum (%d)" with that position. The list never frees what it refers to.
//
// TListSortCompare: a compare function of two item references, negative, 0 or positive as the first is
// smaller than, equal to or greater than the second. It is made from any plain function
// `int f(const U* a, const U* b)` and remembers the function's identity, so that a list can find the
// sorted index registered for a function (TEnhList). The function must be given items of its own type U.
#include <string>
#include <vector>

class TListSortCompare {
public:
    // Items are handed to the function as they are (void* converted to const U*).
    template <class U>
    TListSortCompare(int (*funktion)(const U*, const U*)) noexcept  // NOLINT: implicit on purpose
        : FFunktion(reinterpret_cast<void (*)()>(funktion)), FAufruf(&Aufruf<U, U>) {}

    // For a list whose items were stored as T* and which the function compares as U (U derived from T).
    template <class T, class U>
    static TListSortCompare Fuer(int (*funktion)(const U*, const U*)) noexcept {
        TListSortCompare compare(funktion);
        compare.FAufruf = &Aufruf<T, U>;
        return compare;
    }

    int operator()(const void* item1, const void* item2) const { return FAufruf(FFunktion, item1, item2); }

    // Same function (identity), whatever item type it was made for.
    bool operator==(const TListSortCompare& andere) const noexcept { return FFunktion == andere.FFunktion; }

private:
    template <class T, class U>
    static int Aufruf(void (*funktion)(), const void* item1, const void* item2) {
        return reinterpret_cast<int (*)(const U*, const U*)>(funktion)(
            static_cast<const U*>(static_cast<const T*>(item1)),
            static_cast<const U*>(static_cast<const T*>(item2)));
    }

    void (*FFunktion)();
    int (*FAufruf)(void (*)(), const void*, const void*);
};

class TMyBaseList {
public:
    TMyBaseList() = default;
    virtual ~TMyBaseList() = default;
    TMyBaseList(const TMyBaseList&) = delete;
    TMyBaseList& operator=(const TMyBaseList&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    int Capacity() const { return static_cast<int>(FList.capacity()); }
    // Reserves room for n references; a value below Count changes nothing.
    void SetCapacity(int n);

    void* Items(int index) const {
        if (index < 0 || index >= Count()) IndexFehler(index);
        return FList[static_cast<std::size_t>(index)];
    }
    // Overwrites the reference at a position (the old object is not freed).
    void SetItem(int index, void* item);
    // First / last reference, nullptr when the list is empty.
    void* First() const { return FList.empty() ? nullptr : FList.front(); }
    void* Last() const { return FList.empty() ? nullptr : FList.back(); }

    // Appends and returns the new position.
    int Add(void* item);
    // Inserts at 0..Count.
    void Insert(int index, void* item);
    // Removes the slot (the object is not freed).
    void Delete(int index);
    // Removes the first slot holding the reference; its former position, -1 when absent.
    int Remove(const void* item);
    void Exchange(int index1, int index2);
    // First position holding the reference, -1 when absent (linear).
    int IndexOf(const void* item) const;
    // Drops every nullptr slot.
    void Pack();
    // Sorts the list with the function (quicksort, not stable).
    void Sort(TListSortCompare compare);
    // Empties the list; the objects are not freed.
    virtual void Clear();

    // The error of a position out of range: "Listenindex überschreitet das Maximum (<index>)".
    [[noreturn]] static void IndexFehler(int index);

protected:
    std::vector<void*> FList;
};
