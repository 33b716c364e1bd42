#pragma once
// A line combination: the skeleton of a journey, the sequence of lines a passenger rides without times,
// and a list of them. Method B enumerates and checks combinations, the chaining turns them into journeys,
// and the journey list gives back the combinations of its journeys for a further search.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "planner/grund/KettenGlied.h"

class TLinienKombination {
public:
    // Stores the name in slot k (1-based), growing the list with empty names first.
    void SetLinie(int k, const std::string& name);
    // The name in slot k, empty beyond the list.
    std::string GetLinie(int k) const;
    // The transport mode of line k (the line list's), 0 beyond the list.
    int Verkehrsmittel(int k) const;
    // Values 0, no lines.
    void Clear();
    void Assign(const TLinienKombination& quelle);
    // Equal Anzahl and equal names in slots 1..Anzahl.
    bool GleicheLinien(const TLinienKombination& andere) const;
    // Equal Wert, Dauer, Art and equal lines.
    bool IstGleich(const TLinienKombination& andere) const;
    // Reverses the lines (a chain ridden along them no longer fits and goes).
    void Umkehren() {
        Linien.Reverse();
        Weg.clear();
        LinienIds.clear();
    }
    // One of the first Anzahl lines is a night-bus line.
    bool HatNachtbus() const;
    // Some line k with a direction letter is followed by the same line in the other direction, and line
    // k is no U-, S-, A- or R-Bahn (a bus or ship ridden back).
    bool HatRuckrichtung() const;

    TMyStringList Linien;
    std::int32_t Anzahl = 0;
    std::int32_t Wert = 0;
    std::int32_t Dauer = 0;
    char Art = 0;  // 'A' enumerated and checked, 'B'/'b' direction variants, 'C' shorter variant
    // The chain search method A rode along these lines (one leg per line), chained before every other
    // way of riding them; empty for every other combination. Not part of the comparisons.
    std::vector<TKettenGlied> Weg;
    // The numbers of the lines (TKombinationsRegeln::LinienId) while the enumeration that made it runs,
    // empty elsewhere. Not part of the comparisons.
    std::vector<std::int32_t> LinienIds;
};

// Ascending by Anzahl, then Dauer, then Wert.
int KombiVergleich(const TLinienKombination* a, const TLinienKombination* b);
// Dauer and Wert in one number that orders as the two do one after the other.
inline std::int64_t DauerWertSchluessel(std::int32_t dauer, std::int32_t wert) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(dauer)) << 32) |
           static_cast<std::int64_t>(static_cast<std::uint32_t>(wert) ^ 0x80000000u);
}

class TKombiListe : public TMyList<TLinienKombination> {
public:
    TLinienKombination* Kombination(int index) const { return Items(index); }
    // Frees every item from position n on.
    void KurzenAuf(int n);
    // Frees every item for which freigeben(item, position) holds (in list order); the others keep their
    // order. One pass over the list.
    template <class F>
    void FreigebenWenn(F&& freigeben) {
        for (std::size_t i = 0; i < FList.size(); ++i) {
            auto* k = static_cast<TLinienKombination*>(FList[i]);
            if (!freigeben(*k, static_cast<int>(i))) continue;
            delete k;
            FList[i] = nullptr;
        }
        Pack();
    }
    // Appends a new combination, a copy of the given one when there is one.
    TLinienKombination* KopieAnhangen(const TLinienKombination* kombination = nullptr);
    // Sorts by KombiVergleich with the system's quicksort, the same order as Sort(KombiVergleich) gives
    // (equal combinations included): the keys are read once, the quicksort compares them.
    void NachKombiVergleichSortieren();
    int IndexGleicheLinien(const TLinienKombination& kombination) const;
    bool EnthaltGleicheLinien(const TLinienKombination& kombination) const {
        return IndexGleicheLinien(kombination) >= 0;
    }
};
