/*
 * Implements TIntegerList over its single vector of int32 values. Positional edits check their
 * range and raise EListError through IndexFehler. Searches and set tests run standard algorithms
 * over the vector. The text setters split the text with a TMyStringList and convert each item
 * through ItemZuInteger. BinIndexOf, BinInsertPos and BinInsert share BinSuchen, so they agree on
 * where a key belongs, provided the caller keeps the values sorted by the same compare function.
 */
#include "foundation/listen/IntegerList.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "foundation/listen/MyStringList.h"
#include "foundation/listen/QuickSort.h"
#include "foundation/system/Fehler.h"

namespace {

// A text item as an integer: optional sign and decimal digits, nothing else, within 32 bits.
std::int32_t ItemZuInteger(const std::string& item) {
    const char* anfang = item.data();
    const char* ende = anfang + item.size();
    // from_chars accepts a '-' sign but not a '+', so a leading '+' is skipped first. It stays
    // when it is the whole item or is followed by '-', so "+" and "+-5" still fail. Example: "+42"
    // is parsed as "42" and gives 42.
    if (anfang != ende && *anfang == '+' && ende - anfang > 1 && anfang[1] != '-') ++anfang;
    std::int32_t wert = 0;
    const auto [ptr, fehler] = std::from_chars(anfang, ende, wert);
    // Rejects an empty item, a value outside 32 bits (for example "2147483648" gives
    // result_out_of_range) and trailing characters (for "12a", ptr stops before the end).
    if (fehler != std::errc() || ptr != ende || anfang == ende)
        throw EConvertError("'" + item + "' ist kein gültiger Integerwert");
    return wert;
}

// Binary search on values sorted by the function: the position of an equal value met on the way and
// true, else the lower bound and false.
std::pair<int, bool> BinSuchen(const std::vector<std::int32_t>& werte, std::int32_t key,
                               TIntegerCompare compare) {
    int lo = 0;
    int hi = static_cast<int>(werte.size()) - 1;
    while (lo <= hi) {
        // lo + (hi - lo) / 2 cannot overflow the way lo + hi could.
        const int mid = lo + (hi - lo) / 2;
        const int c = compare(werte[static_cast<std::size_t>(mid)], key);
        // With duplicate values this returns whichever equal value the halving meets first, not
        // necessarily the first of them. Example: for 1 3 3 3 5 and key 3, mid = 2 matches at
        // once, giving {2, true}.
        if (c == 0) return {mid, true};
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // lo ends as the lower bound. Example: for 1 3 5 and key 4, mid = 1 (3 < 4) sets lo = 2, then
    // mid = 2 (5 > 4) sets hi = 1, so the result is {2, false}, just before 5.
    return {lo, false};
}

}  // namespace

int CompareIntegers(std::int32_t a, std::int32_t b) {
    // Comparing instead of subtracting gives -1, 0 or 1 and cannot overflow for extreme values
    // such as INT32_MIN against 1.
    return (a > b) - (a < b);
}

void TIntegerList::IndexFehler(int index) {
    throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}

void TIntegerList::SetCapacity(int n) {
    // Only grows the reserve; a capacity at or below Count is ignored, and nothing is ever shrunk.
    if (n > Count()) FWerte.reserve(static_cast<std::size_t>(n));
}

void TIntegerList::Put(int index, std::int32_t wert) {
    if (index < 0 || index >= Count()) IndexFehler(index);
    FWerte[static_cast<std::size_t>(index)] = wert;
}

int TIntegerList::Add(std::int32_t wert) {
    FWerte.push_back(wert);
    return Count() - 1;
}

void TIntegerList::Insert(int index, std::int32_t wert) {
    // Unlike Put and Delete, index == Count is allowed here and appends the value.
    if (index < 0 || index > Count()) IndexFehler(index);
    FWerte.insert(FWerte.begin() + index, wert);
}

void TIntegerList::Delete(int index) {
    if (index < 0 || index >= Count()) IndexFehler(index);
    FWerte.erase(FWerte.begin() + index);
}

void TIntegerList::Exchange(int index1, int index2) {
    if (index1 < 0 || index1 >= Count()) IndexFehler(index1);
    if (index2 < 0 || index2 >= Count()) IndexFehler(index2);
    // Both positions are checked before the swap, so a bad position leaves the list unchanged.
    std::swap(FWerte[static_cast<std::size_t>(index1)], FWerte[static_cast<std::size_t>(index2)]);
}

void TIntegerList::Reverse() {
    std::reverse(FWerte.begin(), FWerte.end());
}

void TIntegerList::AddUnique(std::int32_t wert) {
    if (!Contains(wert)) Add(wert);
}

void TIntegerList::AddValues(std::span<const std::int32_t> werte) {
    FWerte.insert(FWerte.end(), werte.begin(), werte.end());
}

void TIntegerList::AddUniqueValues(std::span<const std::int32_t> werte) {
    for (const std::int32_t wert : werte) AddUnique(wert);
}

void TIntegerList::AddList(const TIntegerList& andere, bool nurNeue) {
    // By position up to the other's original count, so that a list may be added to itself.
    const int anzahl = andere.Count();
    for (int i = 0; i < anzahl; ++i) {
        const std::int32_t wert = andere.FWerte[static_cast<std::size_t>(i)];
        if (nurNeue)
            AddUnique(wert);
        else
            Add(wert);
    }
}

int TIntegerList::Remove(std::int32_t wert) {
    const int pos = IndexOf(wert);
    if (pos >= 0) Delete(pos);
    return pos;
}

int TIntegerList::IndexOfFrom(std::int32_t wert, int start) const {
    if (start < 0) start = 0;
    if (start >= Count()) return -1;
    const auto it = std::find(FWerte.begin() + start, FWerte.end(), wert);
    return it == FWerte.end() ? -1 : static_cast<int>(it - FWerte.begin());
}

int TIntegerList::CountOf(std::int32_t wert) const {
    return static_cast<int>(std::count(FWerte.begin(), FWerte.end(), wert));
}

void TIntegerList::Resize(int anzahl, std::int32_t fuellwert) {
    // A negative count is clamped to 0 before the size_t cast, which would otherwise turn it into
    // a huge size.
    FWerte.resize(static_cast<std::size_t>(std::max(anzahl, 0)), fuellwert);
}

void TIntegerList::Sort() {
    std::sort(FWerte.begin(), FWerte.end());
}

void TIntegerList::Sort(TIntegerCompare compare) {
    if (FWerte.size() < 2) return;
    // Sorts the inclusive range 0..Count-1, passing the function as a less-than and a greater-than
    // predicate.
    QuickSortBereich(
        FWerte.data(), 0, Count() - 1, [&](std::int32_t e, std::int32_t p) { return compare(e, p) < 0; },
        [&](std::int32_t e, std::int32_t p) { return compare(e, p) > 0; });
}

int TIntegerList::BinIndexOf(std::int32_t key, TIntegerCompare compare) const {
    const auto [pos, gefunden] = BinSuchen(FWerte, key, compare);
    return gefunden ? pos : -1;
}

int TIntegerList::BinInsertPos(std::int32_t key, TIntegerCompare compare) const {
    return BinSuchen(FWerte, key, compare).first;
}

int TIntegerList::BinInsert(std::int32_t wert, TIntegerCompare compare) {
    const int pos = BinInsertPos(wert, compare);
    Insert(pos, wert);
    return pos;
}

void TIntegerList::Assign(const TIntegerList& andere) {
    if (&andere != this) FWerte = andere.FWerte;
}

void TIntegerList::AssignRange(const TIntegerList& andere, int von, int bis) {
    // bis < von empties the list without checking either position against the other list.
    if (bis < von) {
        FWerte.clear();
        return;
    }
    if (von < 0 || von >= andere.Count()) IndexFehler(von);
    if (bis >= andere.Count()) IndexFehler(bis);
    // Copying into a temporary before the assignment leaves this list unchanged when a check
    // throws, and also works when the other list is this list.
    std::vector<std::int32_t> teil(andere.FWerte.begin() + von, andere.FWerte.begin() + bis + 1);
    FWerte = std::move(teil);
}

int TIntegerList::RunPosIn(const TIntegerList& andere) const {
    // An empty list counts as a run at position 0 of any list, including an empty one.
    if (FWerte.empty()) return 0;
    const auto it = std::search(andere.FWerte.begin(), andere.FWerte.end(), FWerte.begin(), FWerte.end());
    return it == andere.FWerte.end() ? -1 : static_cast<int>(it - andere.FWerte.begin());
}

bool TIntegerList::IsSubsequenceOf(const TIntegerList& andere) const {
    auto it = andere.FWerte.begin();
    for (const std::int32_t wert : FWerte) {
        it = std::find(it, andere.FWerte.end(), wert);
        if (it == andere.FWerte.end()) return false;
        // The search resumes past each match, so a repeated value needs repeated occurrences.
        // Example: 3 3 is not a subsequence of 1 3 5.
        ++it;
    }
    return true;
}

bool TIntegerList::IsSubsetOf(const TIntegerList& andere) const {
    // Short lists by plain search; long ones against a sorted copy of the other.
    if (FWerte.size() <= 16 || andere.FWerte.size() <= 16)
        return std::all_of(FWerte.begin(), FWerte.end(),
                           [&](std::int32_t wert) { return andere.Contains(wert); });
    // The sort works on a copy, so the other list keeps its order.
    std::vector<std::int32_t> sortiert(andere.FWerte);
    std::sort(sortiert.begin(), sortiert.end());
    return std::all_of(FWerte.begin(), FWerte.end(), [&](std::int32_t wert) {
        return std::binary_search(sortiert.begin(), sortiert.end(), wert);
    });
}

std::int32_t TIntegerList::Min() const {
    if (FWerte.empty()) return std::numeric_limits<std::int32_t>::max();
    return *std::min_element(FWerte.begin(), FWerte.end());
}

void TIntegerList::SetCommaText(std::string_view text) {
    TMyStringList items;
    items.SetSpaceText(text);
    // The values are cleared only after the split. A value that fails in ItemZuInteger leaves the
    // values appended before it.
    FWerte.clear();
    for (const std::string& item : items) Add(ItemZuInteger(item));
}

std::string TIntegerList::GetSpaceText() const {
    std::string text;
    for (const std::int32_t wert : FWerte) {
        if (!text.empty()) text += ' ';
        text += std::to_string(wert);
    }
    return text;
}

void TIntegerList::SetListText(std::string_view text) {
    TMyStringList items;
    items.SetListText(text);
    FWerte.clear();
    for (const std::string& item : items) Add(ItemZuInteger(item));
}
