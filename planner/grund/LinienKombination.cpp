/*
 * Implements access to a combination's 1-based line slots, its comparisons and route checks, and
 * the list's trimming, copying, sorting and lookup. Anzahl is kept apart from the number of stored
 * names. The comparisons and checks run over slots 1..Anzahl and read an empty name for any slot
 * beyond the list.
 */
#include "planner/grund/LinienKombination.h"

#include <algorithm>
#include <memory>

#include "foundation/listen/QuickSort.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

// ---- one combination ----

void TLinienKombination::SetLinie(int k, const std::string& name) {
    // Slots below 1 are ignored. SetLinie(3, "x") on an empty list first adds two empty names.
    if (k < 1) return;
    while (Linien.Count() < k) Linien.Add(std::string());
    Linien[k - 1] = name;
}

std::string TLinienKombination::GetLinie(int k) const {
    return k >= 1 && k <= Linien.Count() ? Linien[k - 1] : std::string();
}

int TLinienKombination::Verkehrsmittel(int k) const {
    return k >= 1 && k <= Linien.Count() ? LinienVerkehrsmittel(Linien[k - 1]) : 0;
}

void TLinienKombination::Clear() {
    Linien.Clear();
    Anzahl = 0;
    Wert = 0;
    Dauer = 0;
    Art = 0;
    Weg.clear();
    LinienIds.clear();
}

void TLinienKombination::Assign(const TLinienKombination& quelle) {
    if (&quelle == this) return;
    Linien.Assign(quelle.Linien);
    Anzahl = quelle.Anzahl;
    Wert = quelle.Wert;
    Dauer = quelle.Dauer;
    Art = quelle.Art;
    Weg = quelle.Weg;
    LinienIds = quelle.LinienIds;
}

bool TLinienKombination::GleicheLinien(const TLinienKombination& andere) const {
    if (Anzahl != andere.Anzahl) return false;
    // Beyond the stored names both sides read empty, so lists of different lengths can still match
    // within Anzahl.
    for (int k = 1; k <= Anzahl; ++k)
        if (GetLinie(k) != andere.GetLinie(k)) return false;
    return true;
}

bool TLinienKombination::IstGleich(const TLinienKombination& andere) const {
    return Wert == andere.Wert && Dauer == andere.Dauer && Art == andere.Art && GleicheLinien(andere);
}

bool TLinienKombination::HatNachtbus() const {
    for (int k = 1; k <= Anzahl; ++k)
        if (Verkehrsmittel(k) == vmNachtBus) return true;
    return false;
}

bool TLinienKombination::HatRuckrichtung() const {
    // Line k is compared with its successor, so k runs to Anzahl − 1. A line without a direction
    // letter never counts.
    for (int k = 1; k < Anzahl; ++k) {
        const std::string linie = GetLinie(k);
        if (!LinieHatRichtung(linie) || GetLinie(k + 1) != LinieGegenrichtung(linie)) continue;
        const int vm = Verkehrsmittel(k);
        // Only a mode outside the code range vmUBahn..vmRBahn counts, so a rail line ridden back
        // does not.
        if (vm < vmUBahn || vm > vmRBahn) return true;
    }
    return false;
}

int KombiVergleich(const TLinienKombination* a, const TLinienKombination* b) {
    if (a->Anzahl != b->Anzahl) return a->Anzahl < b->Anzahl ? -1 : 1;
    if (a->Dauer != b->Dauer) return a->Dauer < b->Dauer ? -1 : 1;
    if (a->Wert != b->Wert) return a->Wert < b->Wert ? -1 : 1;
    return 0;
}

// ---- lists ----

void TKombiListe::KurzenAuf(int n) {
    while (Count() > std::max(n, 0)) FreeAndDelete(Count() - 1);
}

// The list takes ownership through the unique_ptr. The raw pointer taken before the move stays
// valid, because the list now holds the object.
TLinienKombination* TKombiListe::KopieAnhangen(const TLinienKombination* kombination) {
    // A copy made whole (every field, as Assign copies them), not made empty and assigned.
    auto neu = kombination ? std::make_unique<TLinienKombination>(*kombination)
                           : std::make_unique<TLinienKombination>();
    TLinienKombination* zeiger = neu.get();
    Add(std::move(neu));
    return zeiger;
}

void TKombiListe::NachKombiVergleichSortieren() {
    if (FList.size() < 2) return;
    // What KombiVergleich compares, in that order: Anzahl, then Dauer and Wert as one number.
    struct TSchluessel {
        std::int32_t Anzahl;
        std::int32_t Position;
        std::int64_t DauerWert;
        bool operator<(const TSchluessel& b) const {
            // Dauer fills the upper half of the key and Wert, with its sign bit flipped, the lower
            // half. One compare therefore orders by Dauer, then Wert: Wert −1 maps to 0x7FFFFFFF,
            // below 0 at 0x80000000.
            return Anzahl != b.Anzahl ? Anzahl < b.Anzahl : DauerWert < b.DauerWert;
        }
    };
    // Each key also holds Position, the index before sorting. Position is not compared; after the
    // sort it tells where each pointer came from.
    std::vector<TSchluessel> schluessel(FList.size());
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const auto* k = static_cast<const TLinienKombination*>(FList[i]);
        schluessel[i] = {k->Anzahl, static_cast<std::int32_t>(i), DauerWertSchluessel(k->Dauer, k->Wert)};
    }
    QuickSortBereich(
        schluessel.data(), 0, Count() - 1, [](const TSchluessel& e, const TSchluessel& p) { return e < p; },
        [](const TSchluessel& e, const TSchluessel& p) { return p < e; });
    // FList is copied first, because writing the sorted order in place would overwrite pointers
    // not yet moved.
    std::vector<void*> alt(FList);
    for (std::size_t i = 0; i < FList.size(); ++i)
        FList[i] = alt[static_cast<std::size_t>(schluessel[i].Position)];
}

int TKombiListe::IndexGleicheLinien(const TLinienKombination& kombination) const {
    // Returns the first match, or −1 when there is none.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GleicheLinien(kombination)) return i;
    return -1;
}
