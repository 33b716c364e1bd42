#pragma once
// TIntegerList: the list of signed 32-bit integers used everywhere for stop numbers, trip numbers and
// positions (and for the positions of TEnhList's sorted indexes). Positions are 0-based; a position out of
// range raises the list error "Listenindex überschreitet das Maximum (%d)".
//
// It keeps its values in one block of int32 (not in reference slots) and has the list operations and
// binary searches of TEnhList, but no sorted indexes of its own.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class TEnhList;

// The default order of integer lists: negative, 0 or positive as a is smaller than, equal to or greater
// than b.
int CompareIntegers(std::int32_t a, std::int32_t b);

// A compare function of two values; binary searches pass the list value first and the key second.
using TIntegerCompare = int (*)(std::int32_t item, std::int32_t key);

class TIntegerList {
public:
    TIntegerList() = default;
    TIntegerList(std::initializer_list<std::int32_t> werte) : FWerte(werte) {}

    int Count() const { return static_cast<int>(FWerte.size()); }
    int Capacity() const { return static_cast<int>(FWerte.capacity()); }
    void SetCapacity(int n);
    bool IsEmpty() const { return FWerte.empty(); }

    // The value at a position / overwrite it (0..Count-1).
    std::int32_t Get(int index) const {
        if (index < 0 || index >= Count()) IndexFehler(index);
        return FWerte[static_cast<std::size_t>(index)];
    }
    std::int32_t operator[](int index) const { return Get(index); }
    void Put(int index, std::int32_t wert);
    // The value at position 0 / at Count-1 / overwrite the last; the list must not be empty.
    std::int32_t First() const { return Get(0); }
    std::int32_t Last() const { return Get(Count() - 1); }
    void SetLast(std::int32_t wert) { Put(Count() - 1, wert); }

    // Appends a value and returns its position.
    int Add(std::int32_t wert);
    // Inserts at 0..Count.
    void Insert(int index, std::int32_t wert);
    void Delete(int index);
    void Exchange(int index1, int index2);
    void Clear() { FWerte.clear(); }
    void Reverse();
    // Appends the value unless Contains finds it.
    void AddUnique(std::int32_t wert);
    // Add / AddUnique for each value, in order.
    void AddValues(std::span<const std::int32_t> werte);
    void AddValues(std::initializer_list<std::int32_t> werte) { AddValues(Spanne(werte)); }
    void AddUniqueValues(std::span<const std::int32_t> werte);
    void AddUniqueValues(std::initializer_list<std::int32_t> werte) { AddUniqueValues(Spanne(werte)); }
    // Appends the other list's values in order; with nurNeue only those not yet contained (checked value by
    // value, so duplicates inside the other list are dropped too).
    void AddList(const TIntegerList& andere, bool nurNeue = false);

    // Removes the first occurrence; its former position, -1 when absent.
    int Remove(std::int32_t wert);
    // First position of the value, -1 when absent (linear).
    int IndexOf(std::int32_t wert) const { return IndexOfFrom(wert, 0); }
    // The same from a start on; a negative start counts as 0, a start beyond the end gives -1.
    int IndexOfFrom(std::int32_t wert, int start) const;
    bool Contains(std::int32_t wert) const { return IndexOf(wert) >= 0; }
    // Number of occurrences of the value.
    int CountOf(std::int32_t wert) const;
    // New count (a negative one counts as 0): grows by appending the fill value, shrinks from the end.
    void Resize(int anzahl, std::int32_t fuellwert);

    // Ascending by CompareIntegers / by the function (quicksort, not stable).
    void Sort();
    void Sort(TIntegerCompare compare);
    // Binary search on the list, which the caller keeps sorted by the function: a position holding an equal
    // value, -1 when none.
    int BinIndexOf(std::int32_t key, TIntegerCompare compare = CompareIntegers) const;
    // Where the value belongs: the position of an equal value met by the search, else the lower bound.
    int BinInsertPos(std::int32_t key, TIntegerCompare compare = CompareIntegers) const;
    // Inserts the value at BinInsertPos; returns the position.
    int BinInsert(std::int32_t wert, TIntegerCompare compare = CompareIntegers);

    // Becomes a copy of the other list.
    void Assign(const TIntegerList& andere);
    // Becomes a copy of the other list's positions von..bis (inclusive); nothing for bis < von.
    void AssignRange(const TIntegerList& andere, int von, int bis);
    std::unique_ptr<TIntegerList> Clone() const { return std::make_unique<TIntegerList>(*this); }
    // Same count and the same values in the same order.
    bool IsEqual(const TIntegerList& andere) const { return FWerte == andere.FWerte; }

    // True when the other list's values occur in this list as one contiguous run in the same order (true
    // for an empty other list).
    bool ContainsRun(const TIntegerList& andere) const { return andere.RunPosIn(*this) >= 0; }
    // The smallest position at which this list's values occur as a contiguous run in the other list; -1 when
    // they do not; 0 for an empty list.
    int RunPosIn(const TIntegerList& andere) const;
    bool IsRunIn(const TIntegerList& andere) const { return RunPosIn(andere) >= 0; }
    // True when this list's values occur in the other in the same order, gaps allowed (true when empty).
    bool IsSubsequenceOf(const TIntegerList& andere) const;
    // True when every value of this list occurs somewhere in the other.
    bool IsSubsetOf(const TIntegerList& andere) const;
    // The smallest value; 2147483647 for an empty list.
    std::int32_t Min() const;

    // Clear, then read a comma text (items separated by ',' and/or blanks, double-quoted items) and append
    // each item as an integer; an item that is no integer raises EConvertError
    // "'<item>' ist kein gültiger Integerwert" (the values before it stay).
    void SetCommaText(std::string_view text);
    void SetSpaceText(std::string_view text) { SetCommaText(text); }
    // The values in decimal, joined by single blanks ("" for an empty list).
    std::string GetSpaceText() const;
    std::string GetListText() const { return GetSpaceText(); }
    // Clear, then read a list text (TMyStringList::SetListText) and append each item as an integer.
    void SetListText(std::string_view text);

    // Direct read access for range-for and algorithms.
    std::vector<std::int32_t>::const_iterator begin() const { return FWerte.begin(); }
    std::vector<std::int32_t>::const_iterator end() const { return FWerte.end(); }
    const std::vector<std::int32_t>& Werte() const { return FWerte; }

    bool operator==(const TIntegerList& andere) const = default;

private:
    friend class TEnhList<void>;  // keeps its sorted indexes in integer lists

    [[noreturn]] static void IndexFehler(int index);
    static std::span<const std::int32_t> Spanne(std::initializer_list<std::int32_t> werte) {
        return {werte.begin(), werte.size()};
    }

    std::vector<std::int32_t> FWerte;
};
