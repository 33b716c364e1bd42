#include "fares/Teilstrecken.h"

#include <algorithm>
#include <optional>

#include "timetable/haltestellen/TarifPunkt.h"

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

namespace {

// The numbers after the leading placeholder: A, the first real number, and B, the next one that differs from
// it. Both stay empty when the list is numbered from the start.
struct TPlatzhalterNachbarn {
    std::optional<std::int32_t> A;
    std::optional<std::int32_t> B;
};

TPlatzhalterNachbarn PlatzhalterNachbarn(const TTeilstreckenNummern& t) {
    TPlatzhalterNachbarn nachbarn;
    bool platzhalter = false;
    for (int i = 0; i < t.Count() && !nachbarn.B; ++i) {
        const TTeilstreckenPaar p = t.Get(i);
        if (p.A == TeilstreckeOhneNummer || p.B == TeilstreckeOhneNummer) platzhalter = true;
        if (!platzhalter) {
            if (p.A != kKeine) break;  // numbered from the start: nothing to complete
            continue;
        }
        if (!nachbarn.A) {
            if (p.A != kKeine && p.A != TeilstreckeOhneNummer) nachbarn.A = p.A;
        } else if (p.A != *nachbarn.A) {
            nachbarn.B = p.A;
        }
    }
    return nachbarn;
}

// The number of the placeholder: the neighbour of A away from B (either neighbour without B), kKeine when
// there is none in the range of numbers.
std::int32_t PlatzhalterNummer(const TPlatzhalterNachbarn& nachbarn) {
    if (!nachbarn.A) return kKeine;
    const std::int32_t a = *nachbarn.A;
    const bool darunter = a - 1 >= 0;
    const bool darueber = a + 1 < TeilstreckeOhneNummer;
    if (!nachbarn.B) return darunter ? a - 1 : darueber ? a + 1 : kKeine;
    if (*nachbarn.B == a + 1 && darunter) return a - 1;
    if (*nachbarn.B == a - 1 && darueber) return a + 1;
    return kKeine;
}

// The run of equal numbers that ends at the stop: each stop takes its second number, the part route it was
// travelled on.
void LetztenLaufUmbuchen(TTeilstreckenNummern& t, int ende) {
    const std::int32_t wert = t.NummernA[ende];
    for (int k = ende; k >= 0 && t.NummernA[k] == wert; --k) {
        t.NummernA.Put(k, t.NummernB[k]);
        t.NummernB.Put(k, kKeine);
    }
}

}  // namespace

void TTeilstreckenNummern::Vervollstaendigen() {
    const int n = Count();

    // 1. The placeholder takes the neighbouring number of the numbers after it, when that is nowhere in use.
    const std::int32_t d = PlatzhalterNummer(PlatzhalterNachbarn(*this));
    if (d != kKeine && !NummernA.Contains(d) && !NummernB.Contains(d)) {
        for (int i = 0; i < n; ++i) {
            if (NummernA[i] == TeilstreckeOhneNummer)
                NummernA.Put(i, d);
            else if (NummernB[i] == TeilstreckeOhneNummer)
                NummernB.Put(i, d);
        }
    }

    // 2. A run of numbered stops that ends at a fare stage: its last stops (those of the last part route)
    // were travelled on the part route that ends there.
    int i = n - 1;
    while (i >= 0) {
        if (NummernA[i] == kKeine) {
            --i;
            continue;
        }
        if (i > 0 && NummernB[i] != kKeine) LetztenLaufUmbuchen(*this, i);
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
