/*
 * Builds a per-mode sort key for each journey and sorts positions by those keys. FahrtSchluessel
 * fills one value per key of the mode's chain, and each time-kind pair fills two. TSchluesselListe
 * registers the keys once. Each position holds a key number, or KeinSchluessel for an empty entry.
 * When every registered key packs into the 128-bit short form, Sortieren ranks the short keys and
 * sorts positions by rank. Otherwise it sorts the full keys. Behalten cuts or reorders the
 * positions without touching the registered keys, so their ranks stay usable.
 */
#include "planner/fahrt/FahrtenSchluessel.h"

#include <algorithm>

#include "foundation/listen/QuickSort.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"

namespace {

// The sort keys; P stands for the time-kind pair.
enum class TSortKey { L, DAb, DAuf, A, T, N, S, W, F, M, C, P, Ende };

using TKeyKette = std::array<TSortKey, 10>;

// Index 0 and any mode above 6 get the empty chain, so every journey yields an empty key there.
// The locked flag L comes first in modes 1 to 6, and the fingerprint C always ends the chain.
const TKeyKette& KeyKette(std::uint8_t modus) {
    using K = TSortKey;
    static const std::array<TKeyKette, 7> ketten{{
        {K::Ende},
        {K::L, K::DAb, K::A, K::N, K::S, K::W, K::F, K::M, K::C, K::Ende},
        {K::L, K::A, K::DAb, K::N, K::S, K::W, K::F, K::M, K::C, K::Ende},
        {K::L, K::T, K::P, K::N, K::S, K::W, K::F, K::M, K::C, K::Ende},
        {K::L, K::N, K::P, K::S, K::W, K::F, K::M, K::C, K::Ende},
        {K::L, K::M, K::P, K::N, K::S, K::W, K::F, K::C, K::Ende},
        {K::L, K::DAuf, K::A, K::N, K::S, K::W, K::F, K::M, K::C, K::Ende},
    }};
    // A mode past the table falls back to chain 0 rather than indexing out of range.
    return modus < ketten.size() ? ketten[modus] : ketten[0];
}

// The bit field of a key's value in a packed key: the value plus Versatz lies in [0, 2^Breite). The
// widths of the longest chain (mode 3) add up to 126 bits.
struct TFeld {
    int Breite = 0;
    std::int64_t Versatz = 0;
};

// The offset shifts signed values into the field. For example, an arrival 1430 packs as 1430 +
// 32768 = 34198, which is below 2^16. A departure negated for mode 1, -1430, packs as 31338.
TFeld Feld(TSortKey key) {
    switch (key) {
        case TSortKey::L:
            return {1, 0};
        case TSortKey::N:
        case TSortKey::S:
        case TSortKey::F:
        case TSortKey::M:
            return {7, 0};
        case TSortKey::W:
            return {17, std::int64_t{1} << 16};
        case TSortKey::C:
            return {32, std::int64_t{1} << 31};
        default:  // the times and the riding time (hhmm, the departure negated in mode 1)
            return {16, std::int64_t{1} << 15};
    }
}

// The fields of a mode's packed key, in the order of its key chain (the time-kind pair two times).
struct TFelder {
    std::array<TFeld, 10> Felder{};
    int Anzahl = 0;
};

// Built once, in parallel with KeyKette, so that KurzSchluessel knows the width and offset of each
// value FahrtSchluessel writes. Both walks must expand P into two fields in the same way.
const TFelder& FelderDes(std::uint8_t modus) {
    static const std::array<TFelder, 7> alle = [] {
        std::array<TFelder, 7> felder{};
        for (std::uint8_t m = 0; m < felder.size(); ++m) {
            TFelder& f = felder[m];
            for (TSortKey key : KeyKette(m)) {
                if (key == TSortKey::Ende) break;
                // Both values of the time-kind pair are times.
                if (key == TSortKey::P) f.Felder[static_cast<std::size_t>(f.Anzahl++)] = Feld(TSortKey::A);
                f.Felder[static_cast<std::size_t>(f.Anzahl++)] = Feld(key == TSortKey::P ? TSortKey::A : key);
            }
        }
        return felder;
    }();
    return modus < alle.size() ? alle[modus] : alle[0];
}

}  // namespace

// Smaller values sort first. A locked journey gets 0 for L and so comes ahead of unlocked ones.
// DAb negates the departure, so later departures come first.
TFahrtSchluessel FahrtSchluessel(bool gesperrt, std::int32_t abfahrt, std::int32_t ankunft, int teile,
                                 const TFahrtDaten& d, const TFahrtenSortArt& art) {
    TFahrtSchluessel s;
    std::size_t i = 0;
    auto wert = [&](TSortKey key) -> std::int64_t {
        switch (key) {
            case TSortKey::L:
                return gesperrt ? 0 : 1;
            case TSortKey::DAb:
                return -std::int64_t{abfahrt};
            case TSortKey::DAuf:
                return abfahrt;
            case TSortKey::A:
                return ankunft;
            case TSortKey::T:
                return d.Fahrzeit;
            case TSortKey::N:
                return teile;
            case TSortKey::S:
                return d.UmstAnVerschZugeordHStAnz;
            case TSortKey::W:
                // With FahrenStattWarten, less transfer time comes first. Without it, the value is
                // negated, so more waiting comes first.
                return art.FahrenStattWarten ? std::int64_t{d.GesUmstZeit} : -std::int64_t{d.GesUmstZeit};
            case TSortKey::F:
                return d.FussnotenAnz;
            case TSortKey::M:
                return d.NichtMobAnz;
            case TSortKey::C:
                return d.CheckSum;
            default:
                return 0;
        }
    };
    for (TSortKey key : KeyKette(art.Modus)) {
        if (key == TSortKey::Ende) break;
        // In an arrival search, the later departure decides before the arrival. In other searches,
        // the earlier arrival decides before the later departure.
        if (key == TSortKey::P) {
            const bool ankunftsSuche = art.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
            s.Werte[i++] = wert(ankunftsSuche ? TSortKey::DAb : TSortKey::A);
            s.Werte[i++] = wert(ankunftsSuche ? TSortKey::A : TSortKey::DAb);
        } else {
            s.Werte[i++] = wert(key);
        }
    }
    return s;
}

// reihenfolge ends as the entry indices in key order. behalten is limited to n before it reaches
// QuickSortAnfang.
void NachSchluesselnSortieren(const std::vector<TSchluesselEintrag>& eintraege, std::vector<int>& reihenfolge,
                              int behalten) {
    const int n = static_cast<int>(eintraege.size());
    reihenfolge.resize(eintraege.size());
    for (int i = 0; i < n; ++i) reihenfolge[static_cast<std::size_t>(i)] = i;
    auto eintrag = [&](int i) -> const TSchluesselEintrag& { return eintraege[static_cast<std::size_t>(i)]; };
    if (n > 1)
        QuickSortAnfang(
            reihenfolge.data(), 0, n - 1, std::min(behalten, n),
            [&](int e, int pivot) {
                // An empty entry is neither less nor greater than any entry, so it counts as equal
                // to all of them.
                return !eintrag(e).Leer && !eintrag(pivot).Leer &&
                       eintrag(e).Schluessel < eintrag(pivot).Schluessel;
            },
            [&](int e, int pivot) {
                return !eintrag(e).Leer && !eintrag(pivot).Leer &&
                       eintrag(e).Schluessel > eintrag(pivot).Schluessel;
            });
}

// The first value of the chain lands in the highest bits. This happens because each new field
// shifts the earlier ones left by its width. The result is false as soon as any value falls
// outside its field, and kurz is then only partly filled.
bool KurzSchluessel(const TFahrtSchluessel& schluessel, std::uint8_t modus, TKurzSchluessel& kurz) {
    kurz = {};
    const TFelder& f = FelderDes(modus);
    for (std::size_t i = 0; i < static_cast<std::size_t>(f.Anzahl); ++i) {
        const TFeld feld = f.Felder[i];
        const std::int64_t wert = schluessel.Werte[i] + feld.Versatz;
        if (wert < 0 || wert >= (std::int64_t{1} << feld.Breite)) return false;
        // Tief's top Breite bits move into Hoch. Breite is at most 32, so the shift count stays
        // between 32 and 63.
        kurz.Hoch = (kurz.Hoch << feld.Breite) | (kurz.Tief >> (64 - feld.Breite));
        kurz.Tief = (kurz.Tief << feld.Breite) | static_cast<std::uint64_t>(wert);
    }
    return true;
}

// Starts a new list for the mode. Short keys count as usable again until an empty or unpackable
// key turns them off.
void TSchluesselListe::Leeren(std::uint8_t modus) {
    FNr.clear();
    FVoll.clear();
    FKurz.clear();
    FGeordnet.clear();
    FRang.clear();
    FModus = modus;
    FKurzGueltig = true;
}

// An empty entry has no key to rank, so from then on this list can only be sorted by the full
// keys.
void TSchluesselListe::Anhaengen(const TSchluesselEintrag& eintrag) {
    if (eintrag.Leer) {
        FNr.push_back(KeinSchluessel);
        FKurzGueltig = false;
        return;
    }
    AnhaengenNr(SchluesselNr(eintrag.Schluessel));
}

// Registers a key under a new number and returns it. Callers can pass that number to AnhaengenNr
// for more positions that share the key.
int TSchluesselListe::SchluesselNr(const TFahrtSchluessel& schluessel) {
    TKurzSchluessel kurz;
    if (!KurzSchluessel(schluessel, FModus, kurz)) FKurzGueltig = false;
    FVoll.push_back(schluessel);
    FKurz.push_back(kurz);
    return static_cast<int>(FKurz.size()) - 1;
}

void TSchluesselListe::AnhaengenNr(int nr) {
    FNr.push_back(nr);
}

// Ranks are dense. For example, short keys 5, 9 and 5 under numbers 0, 1 and 2 get ranks 0, 1 and
// 0. A repeated call with no new numbers returns at once.
void TSchluesselListe::RaengeBilden() {
    // The numbers registered since the last ranking, sorted by key and merged into those ranked; equal
    // keys get one rank. Any sort will do here: the ranks follow from the keys alone.
    const int geordnet = static_cast<int>(FRang.size());
    const int anzahl = static_cast<int>(FKurz.size());
    if (geordnet == anzahl) return;
    const auto nachSchluessel = [this](int a, int b) {
        return FKurz[static_cast<std::size_t>(a)] < FKurz[static_cast<std::size_t>(b)];
    };
    const std::size_t alt = FGeordnet.size();
    for (int nr = geordnet; nr < anzahl; ++nr) FGeordnet.push_back(nr);
    std::sort(FGeordnet.begin() + static_cast<std::ptrdiff_t>(alt), FGeordnet.end(), nachSchluessel);
    FNeuGeordnet.resize(FGeordnet.size());
    std::merge(FGeordnet.begin(), FGeordnet.begin() + static_cast<std::ptrdiff_t>(alt),
               FGeordnet.begin() + static_cast<std::ptrdiff_t>(alt), FGeordnet.end(), FNeuGeordnet.begin(),
               nachSchluessel);
    FGeordnet.swap(FNeuGeordnet);
    FRang.resize(static_cast<std::size_t>(anzahl));
    std::uint32_t rang = 0;
    for (std::size_t i = 0; i < FGeordnet.size(); ++i) {
        if (i > 0 &&
            FKurz[static_cast<std::size_t>(FGeordnet[i - 1])] < FKurz[static_cast<std::size_t>(FGeordnet[i])])
            ++rang;
        FRang[static_cast<std::size_t>(FGeordnet[i])] = rang;
    }
}

// reihenfolge receives the list positions in sorted order.
void TSchluesselListe::Sortieren(std::vector<int>& reihenfolge, int behalten) {
    const int n = Anzahl();
    // A single empty or unpackable entry switches the whole sort to the full keys.
    FVolleSchluessel = !FKurzGueltig;
    if (FVolleSchluessel) {
        FVolleEintraege.resize(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < FVolleEintraege.size(); ++i)
            FVolleEintraege[i] = FNr[i] == KeinSchluessel
                                     ? TSchluesselEintrag{{}, true}
                                     : TSchluesselEintrag{FVoll[static_cast<std::size_t>(FNr[i])], false};
        NachSchluesselnSortieren(FVolleEintraege, reihenfolge, behalten);
        return;
    }
    // The system's quicksort over records of rank (high word) and position (low word), compared by the
    // rank alone (a strict weak order, QuickSortAnfangStreng): the comparisons come out as over the keys,
    // so the positions end in the same order.
    RaengeBilden();
    FSaetze.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < FSaetze.size(); ++i)
        FSaetze[i] = (std::uint64_t{FRang[static_cast<std::size_t>(FNr[i])]} << 32) | i;
    if (n > 1)
        QuickSortAnfangStreng(
            FSaetze.data(), 0, n - 1, std::min(behalten, n),
            [](std::uint64_t e, std::uint64_t pivot) { return (e >> 32) < (pivot >> 32); },
            [](std::uint64_t e, std::uint64_t pivot) { return (pivot >> 32) < (e >> 32); });
    reihenfolge.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < FSaetze.size(); ++i)
        reihenfolge[i] = static_cast<int>(static_cast<std::uint32_t>(FSaetze[i]));
}

// The positions become those given, in their order. A position may appear more than once or not at
// all. The registered keys and their ranks stay as they are.
void TSchluesselListe::Behalten(const std::vector<int>& positionen) {
    FAlteNr.clear();
    for (const int i : positionen) FAlteNr.push_back(FNr[static_cast<std::size_t>(i)]);
    FNr.swap(FAlteNr);
}
