#pragma once
// The quicksort that the system's lists use (not stable). The pivot is the element in the middle entry
// (L + R) div 2; I runs up while vorPivot(element I, pivot) holds, J runs down while nachPivot(element J,
// pivot) holds; when I <= J the two elements are exchanged and both step on, until I > J; then both parts
// are sorted the same way. The runs are bounded by the range, so a compare function that is not a
// consistent order leaves the range unsorted instead of running off its ends. The smaller part is sorted
// first by recursion and the larger one by the loop, so the depth stays logarithmic; the result is the same
// as recursing on [L, J] and then on [I, R].
#include <utility>

// The partition steps of QuickSortAnfang and QuickSortAnfangStreng (below); with mitGrenzen false the runs
// of I and J go without the range's bounds.
template <bool mitGrenzen, class E, class VorPivot, class NachPivot>
void QuickSortTeile(E* a, int l, int r, int grenze, VorPivot vorPivot, NachPivot nachPivot) {
    while (l < r && l < grenze) {
        int i = l;
        int j = r;
        const E pivot = a[l + (r - l) / 2];
        do {
            while ((!mitGrenzen || i < r) && vorPivot(a[i], pivot)) ++i;
            while ((!mitGrenzen || j > l) && nachPivot(a[j], pivot)) --j;
            if (i <= j) {
                std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) QuickSortTeile<mitGrenzen>(a, l, j, grenze, vorPivot, nachPivot);
            l = i;
        } else {
            if (i < r) QuickSortTeile<mitGrenzen>(a, i, r, grenze, vorPivot, nachPivot);
            r = j;
        }
    }
}

// QuickSortAnfang sorts only what lands before position grenze: a part that begins at grenze or later is
// left as the partition leaves it. The entries before grenze end exactly as QuickSortBereich leaves them
// (a partition only moves entries within its part, and every part that reaches below grenze is sorted the
// same way); the entries from grenze on are those that belong there, in no particular order. For a list
// that is sorted and then cut at grenze.
template <class E, class VorPivot, class NachPivot>
void QuickSortAnfang(E* a, int l, int r, int grenze, VorPivot vorPivot, NachPivot nachPivot) {
    QuickSortTeile<true>(a, l, r, grenze, vorPivot, nachPivot);
}

template <class E, class VorPivot, class NachPivot>
void QuickSortBereich(E* a, int l, int r, VorPivot vorPivot, NachPivot nachPivot) {
    QuickSortAnfang(a, l, r, r + 1, vorPivot, nachPivot);
}

// QuickSortAnfang for compare functions that are a strict weak order (no entry before or after itself;
// an entry that is before the pivot is not after it): the same result, with runs that need no bound.
// I's run stops at the pivot's place in the first round and, after an exchange, at the latest at the
// entry above J (every entry above J was passed by J's run or exchanged there, and none of them is before
// the pivot); J's run likewise at the pivot's place or at the entry below I. For the long sorts of the
// chaining's list.
template <class E, class VorPivot, class NachPivot>
void QuickSortAnfangStreng(E* a, int l, int r, int grenze, VorPivot vorPivot, NachPivot nachPivot) {
    QuickSortTeile<false>(a, l, r, grenze, vorPivot, nachPivot);
}
