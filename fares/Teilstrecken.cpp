#include "fares/Teilstrecken.h"

#include <algorithm>

#include "timetable/TarifPunkt.h"

namespace {

constexpr std::int32_t kKeine = -1;

}  // namespace

void TTeilstreckenNummern::Clear() {
    NummernA.Clear();
    NummernB.Clear();
}

void TTeilstreckenNummern::Assign(const TTeilstreckenNummern& quelle) {
    NummernA.Assign(quelle.NummernA);
    NummernB.Assign(quelle.NummernB);
}

int TTeilstreckenNummern::Count() const {
    return std::min(NummernA.Count(), NummernB.Count());
}

TTeilstreckenPaar TTeilstreckenNummern::Get(int i) const {
    if (i < 0 || i >= Count()) return {};
    return {NummernA[i], NummernB[i]};
}

void TTeilstreckenNummern::Add(std::int32_t a, std::int32_t b) {
    NummernA.Add(a);
    NummernB.Add(b);
}

void TTeilstreckenNummern::Hinzufugen(std::int32_t v) {
    const bool leer = IsEmpty();
    const TTeilstreckenPaar letztes = leer ? TTeilstreckenPaar{} : Get(Count() - 1);
    if (v == kKeine) {
        Add(kKeine, kKeine);
    } else if (v == 0) {
        if (leer || letztes.A == kKeine)
            Add(TeilstreckeOhneNummer, kKeine);
        else
            Add(letztes.A, kKeine);
    } else if (leer) {
        Add(v, kKeine);
    } else if (v == letztes.A) {
        Add(v, letztes.B);
    } else {
        Add(v, letztes.A);
    }
}

void TTeilstreckenNummern::Vervollstaendigen() {
    const int n = Count();

    // 1. The numbers after the leading placeholder: a, the first real number, and b, the next one that
    // differs from it.
    bool platzhalter = false;
    std::int32_t a = kKeine;
    std::int32_t b = kKeine;
    bool hatA = false;
    bool hatB = false;
    for (int i = 0; i < n && !hatB; ++i) {
        const TTeilstreckenPaar p = Get(i);
        if (p.A == TeilstreckeOhneNummer || p.B == TeilstreckeOhneNummer) platzhalter = true;
        if (!platzhalter) {
            if (p.A != kKeine) break;  // numbered from the start: nothing to complete
            continue;
        }
        if (!hatA) {
            if (p.A != kKeine && p.A != TeilstreckeOhneNummer) {
                a = p.A;
                hatA = true;
            }
        } else if (p.A != a) {
            b = p.A;
            hatB = true;
        }
    }

    // 2. The number of the placeholder: the neighbour of a away from b, when it is nowhere in use.
    std::int32_t d = kKeine;
    if (hatB) {
        if (b == a + 1 && a - 1 >= 0)
            d = a - 1;
        else if (b == a - 1 && a + 1 < TeilstreckeOhneNummer)
            d = a + 1;
    } else if (hatA) {
        if (a - 1 >= 0)
            d = a - 1;
        else if (a + 1 < TeilstreckeOhneNummer)
            d = a + 1;
    }
    if (d != kKeine && (NummernA.Contains(d) || NummernB.Contains(d))) d = kKeine;
    if (d != kKeine) {
        for (int i = 0; i < n; ++i) {
            if (NummernA[i] == TeilstreckeOhneNummer)
                NummernA.Put(i, d);
            else if (NummernB[i] == TeilstreckeOhneNummer)
                NummernB.Put(i, d);
        }
    }

    // 3. A run of numbered stops that ends at a fare stage: its last stops (those of the last part route)
    // were travelled on the part route that ends there.
    int i = n - 1;
    while (i >= 0) {
        if (NummernA[i] == kKeine) {
            --i;
            continue;
        }
        const int ende = i;
        if (ende > 0 && NummernB[ende] != kKeine) {
            const std::int32_t wert = NummernA[ende];
            for (int k = ende; k >= 0 && NummernA[k] == wert; --k) {
                NummernA.Put(k, NummernB[k]);
                NummernB.Put(k, kKeine);
            }
        }
        while (i >= 0 && NummernA[i] != kKeine) --i;
    }
}

void THStTeilstrecken::Clear() {
    Haltestellen.Clear();
    Nummern.Clear();
}

void THStTeilstrecken::Assign(const THStTeilstrecken& quelle) {
    Haltestellen.Assign(quelle.Haltestellen);
    Nummern.Assign(quelle.Nummern);
}

int THStTeilstrecken::Count() const {
    return std::min(Haltestellen.Count(), Nummern.Count());
}

int THStTeilstrecken::Position(std::int32_t haltestelle, const TTarifPunkt& punkt) const {
    for (int i = 0; i < Count(); ++i) {
        if (Haltestellen[i] != haltestelle) continue;
        const TTeilstreckenPaar p = Nummern.Get(i);
        for (const std::int32_t t : {punkt.Teilstrecke1, punkt.Teilstrecke2})
            if (t != kKeine && (t == p.A || t == p.B)) return i;
    }
    return -1;
}
