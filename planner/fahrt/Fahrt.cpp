/*
 * Implements journeys and legs: their pooled memory, deep copies, footpath stop alignment, simple
 * queries and the journey values. The values flow from a leg view (TTeilFahrtenSicht), through
 * TeilWerte per leg and SummenBilden over the legs, into TFahrtDaten. A journey reads its own legs
 * through TEigeneTeile, while other callers pass their own view. FahrtDatenBerechnen fills the
 * whole block and FahrtCheckSum only the fingerprint and the footnote count. GleicheFahrt compares
 * the fields the fingerprint is built from, to tell apart journeys whose sums collide.
 */
#include "planner/fahrt/Fahrt.h"

#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/fahrt/BlockVorrat.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

// ---- the memory of legs and journeys ----

void* TTeilFahrt::operator new(std::size_t groesse) {
    // A derived class has another size, so its block comes from the heap and not from this class's
    // store.
    return BlockHolen<TTeilFahrt>(groesse);
}

void TTeilFahrt::operator delete(void* block, std::size_t groesse) noexcept {
    // The size decides the way back, so a block of the class's own size returns to the store and
    // any other size goes to the heap.
    BlockZurueckgeben<TTeilFahrt>(block, groesse);
}

void* TFahrt::operator new(std::size_t groesse) {
    return BlockHolen<TFahrt>(groesse);
}

void TFahrt::operator delete(void* block, std::size_t groesse) noexcept {
    BlockZurueckgeben<TFahrt>(block, groesse);
}

// ---- intermediate stops and legs ----

TZwischenhalte::TZwischenhalte(const TZwischenhalte& quelle) : TMyList<TZwischenhalt>() {
    // An empty source leaves the list empty without reserving room.
    if (quelle.Count() == 0) return;
    SetCapacity(quelle.Count());
    for (int i = 0; i < quelle.Count(); ++i)
        if (const TZwischenhalt* halt = quelle.Items(i)) Add(std::make_unique<TZwischenhalt>(*halt));
}

void TZwischenhalte::Assign(const TZwischenhalte& quelle) {
    if (&quelle == this) return;
    Clear();
    for (int i = 0; i < quelle.Count(); ++i) {
        const TZwischenhalt* halt = quelle.Items(i);
        if (!halt) continue;
        auto kopie = std::make_unique<TZwischenhalt>();
        kopie->Assign(*halt);
        Add(std::move(kopie));
    }
}

bool TTeilFahrt::HatKoordinaten(const THaltestellen* haltestellen) const {
    return haltestellen && haltestellen->HatKoordinaten(TFStartWHSt, TFLinie_VMittel) &&
           haltestellen->HatKoordinaten(TFZielWHSt, TFLinie_VMittel);
}

void TTeilFahrten::Assign(const TTeilFahrten& quelle) {
    if (&quelle == this) return;
    Clear();
    SetCapacity(quelle.Count());
    for (int i = 0; i < quelle.Count(); ++i) {
        const TTeilFahrt* teil = quelle.Items(i);
        if (!teil) {
            // A missing leg is kept as a null entry, so indices match the source. SummenBilden and
            // GleicheFahrt treat it as a gap.
            Add(static_cast<TTeilFahrt*>(nullptr));
            continue;
        }
        // Kopie goes through the private copy constructor, so the stops and intermediate
        // destinations are copied as members.
        Add(teil->Kopie());
    }
}

void TTeilFahrten::FusswegeAnpassen() {
    auto istFussweg = [](const TTeilFahrt* t) { return t && t->TFLinie_VMittel == vmFussweg; };
    for (int i = 0; i < Count(); ++i) {
        TTeilFahrt* teil = Items(i);
        if (!istFussweg(teil)) continue;
        // For example, bus (alighting 5), walk, tram (boarding 9): the walk becomes 5 to 9. A
        // neighbouring walk is never taken over, so walks side by side keep their own stops.
        if (i + 1 < Count() && Items(i + 1) && !istFussweg(Items(i + 1)))
            teil->TFZielWHSt = Items(i + 1)->TFStartWHSt;
        if (i > 0 && Items(i - 1) && !istFussweg(Items(i - 1))) teil->TFStartWHSt = Items(i - 1)->TFZielWHSt;
        // A walk at the start or end of a journey (or between two walks) names its own stops.
        if (teil->TFStartWHSt <= 0) teil->TFStartWHSt = teil->TFStartHSt;
        if (teil->TFZielWHSt <= 0) teil->TFZielWHSt = teil->TFZielHSt;
    }
}

// ---- journey ----

TFahrt::TFahrt(const THaltestellen* haltestellen)
    : Start(std::make_unique<TOrt>(haltestellen)),
      Ziel(std::make_unique<TOrt>(haltestellen)),
      FHaltestellen(haltestellen) {
    // Every member starts with the value Clear gives it.
}

void TFahrt::Clear() {
    Distanz = -1;
    DistanzExakt = false;
    LuftLinieStartZiel = -1;
    // Resetting the block also resets the flags, the fingerprint and the travel-day data.
    FahrtDaten = TFahrtDaten{};
    Start->Clear();
    Ziel->Clear();
    UberHSt = 0;
    TeilFahrten.Clear();
    Tarifdaten.Clear();
}

std::unique_ptr<TFahrt> TFahrt::Clone() const {
    // The clone shares the stop list. The print options keep their defaults, and the identity is
    // copied rather than recomputed.
    auto kopie = std::make_unique<TFahrt>(FHaltestellen);
    kopie->FahrtDaten = FahrtDaten;
    kopie->TeilFahrten.Assign(TeilFahrten);
    kopie->Start->Assign(Start.get());
    kopie->Ziel->Assign(Ziel.get());
    kopie->UberHSt = UberHSt;
    kopie->Distanz = Distanz;
    kopie->DistanzExakt = DistanzExakt;
    kopie->LuftLinieStartZiel = LuftLinieStartZiel;
    kopie->Kennung = Kennung;
    kopie->Tarifdaten.Assign(&Tarifdaten);
    return kopie;
}

bool TFahrt::EnthaeltHaltestelle(std::int32_t hst) const {
    for (int i = 0; i < TeilFahrten.Count(); ++i) {
        const TTeilFahrt* teil = TeilFahrten.Items(i);
        if (teil && teil->BeruehrtHaltestelle(hst)) return true;
    }
    return false;
}

bool TFahrt::HatKoordinaten() const {
    for (int i = 0; i < TeilFahrten.Count(); ++i) {
        const TTeilFahrt* teil = TeilFahrten.Items(i);
        if (teil && !teil->HatKoordinaten(FHaltestellen)) return false;
    }
    return true;
}

bool TFahrt::EndetNachMitternacht() const {
    const TTeilFahrt* letzte = TeilFahrten.Last();
    // In hhmm, times past midnight run on, for example 2415. A journey without legs gives false.
    return letzte && letzte->TFZielzeit > 2399;
}

bool TFahrt::BeginntInDerNacht() const {
    const TTeilFahrt* erste = TeilFahrten.First();
    // A journey without legs, a first departure at or after noon, or equal night-before and
    // travel-day types stop the test before the legs are scanned.
    if (!erste || erste->TFStartzeit >= 1200 || FahrtDaten.VTagV == FahrtDaten.VTag) return false;
    for (int i = 0; i < TeilFahrten.Count(); ++i) {
        const TTeilFahrt* teil = TeilFahrten.Items(i);
        if (teil && teil->TFLinie_VMittel == vmNachtBus) return true;
    }
    return false;
}

namespace {

// Sums of the fingerprint wrap in 32 bits on purpose; unsigned arithmetic makes the wrap defined.
std::uint32_t U(std::int32_t wert) {
    return static_cast<std::uint32_t>(wert);
}

}  // namespace

namespace {

// A journey's own legs; a line's bicycle feature from the line features (none without them).
class TEigeneTeile : public TTeilFahrtenSicht {
public:
    TEigeneTeile(const TTeilFahrten& teile, const TLinienMerkmale* merkmale)
        : FTeile(teile), FMerkmale(merkmale) {}
    int Anzahl() const override { return FTeile.Count(); }
    const TTeilFahrt* Teil(int i) const override { return FTeile.Items(i); }
    bool Fahrrad(int i) const override {
        // Only called for present legs (Angaben checks them first). Without line features no line
        // counts as carrying bicycles.
        return FMerkmale && FMerkmale->HatMerkmal(FTeile.Items(i)->TFLinie, MerkmalFahrrad);
    }

private:
    const TTeilFahrten& FTeile;
    const TLinienMerkmale* FMerkmale;
};

}  // namespace

TTeilWerte TeilWerte(const TTeilFahrt& teil) {
    TTeilWerte w;
    // The weights make the sum depend on direction and times. For example, start 1, destination 2,
    // terminus 3, arrival 1010, departure 1000 and an empty line give 1+4+3+10100+30000 = 40108.
    w.Pruefsumme = U(teil.TFStartHSt) + 2u * U(teil.TFZielHSt) + U(teil.TFEndstation) +
                   10u * U(teil.TFZielzeit) + 30u * U(teil.TFStartzeit) +
                   static_cast<std::uint32_t>(teil.TFLinie.size());
    for (std::size_t j = 0; j < teil.TFLinie.size(); ++j)
        w.Pruefsumme += static_cast<std::uint32_t>(j + 1) * static_cast<unsigned char>(teil.TFLinie[j]);
    for (const std::int32_t fussnote : {teil.TFLinFussnote, teil.TFFussnote}) {
        // A value of zero or below means no footnote.
        if (fussnote <= 0) continue;
        ++w.Fussnoten;
        w.FussnotenSumme += U(fussnote);
    }
    // Counts 0 to 2: one for boarding and one for alighting, unless that point has the step-free
    // bit.
    w.NichtMob = 2 - ((teil.TFAbHB & TTeilFahrt::HBBarrierefrei) != 0) -
                 ((teil.TFAnHB & TTeilFahrt::HBBarrierefrei) != 0);
    // Minutes let waits across an hour be subtracted. For example, 1010 becomes 610 and 1025
    // becomes 625, a wait of 15.
    w.AbMinuten = HHMMZuMinuten(teil.TFStartzeit);
    w.AnMinuten = HHMMZuMinuten(teil.TFZielzeit);
    return w;
}

namespace {

// The sums over the legs. The fingerprint adds per leg its share and three times the changes of stop so
// far (a leg whose actual boarding stop differs from the previous leg's actual alighting stop), then the
// footnotes and their count; the sums wrap in 32 bits, so their order does not matter.
struct TSummen {
    std::uint32_t Pruefsumme = 0;
    std::int32_t Wechsel = 0;
    std::int32_t Fussnoten = 0;
    std::int32_t NichtMob = 0;
    std::int32_t NichtFahrrad = 0;
    int Warten = 0;  // minutes
};

TSummen SummenBilden(const TTeilFahrtenSicht& teile, std::int32_t fahrzeit) {
    TSummen s;
    // The travel time seeds the fingerprint, so the same legs with another travel time differ.
    s.Pruefsumme = U(fahrzeit);
    std::uint32_t fussnoten = 0;
    const TTeilFahrt* vorige = nullptr;
    int vorigeAn = 0;
    const int n = teile.Anzahl();
    for (int i = 0; i < n; ++i) {
        const TTeilFahrtenSicht::TAngaben a = teile.Angaben(i);
        const TTeilFahrt* teil = a.Teil;
        if (!teil) {
            // A gap breaks the chain: the next leg neither adds waiting nor counts a change of
            // stop.
            vorige = nullptr;
            continue;
        }
        const TTeilWerte& w = a.Werte;
        if (vorige) {
            s.Warten += w.AbMinuten - vorigeAn;
            if (teil->TFStartWHSt != vorige->TFZielWHSt) ++s.Wechsel;
        }
        // The running count of changes is added per leg, so an early change weighs more. With a
        // change before leg 2 of 3, legs 2 and 3 each add 3.
        s.Pruefsumme += w.Pruefsumme + 3u * U(s.Wechsel);
        fussnoten += w.FussnotenSumme;
        s.Fussnoten += w.Fussnoten;
        s.NichtMob += w.NichtMob;
        s.NichtFahrrad += a.Fahrrad ? 0 : 1;
        vorige = teil;
        vorigeAn = w.AnMinuten;
    }
    // The footnote sum and count are added once, after all legs.
    s.Pruefsumme += fussnoten + U(s.Fussnoten);
    return s;
}

}  // namespace

std::int32_t FahrtCheckSum(const TTeilFahrtenSicht& teile, TFahrtDaten& daten) {
    const TSummen s = SummenBilden(teile, daten.Fahrzeit);
    // The footnote count is written back as a side effect; the rest of the block stays as it is.
    daten.FussnotenAnz = s.Fussnoten;
    return static_cast<std::int32_t>(s.Pruefsumme);
}

std::int32_t TFahrt::CheckSumBerechnen() {
    // Line features are not needed here because the bicycle flag plays no part in the fingerprint.
    return FahrtCheckSum(TEigeneTeile(TeilFahrten, nullptr), FahrtDaten);
}

bool TFahrt::GleicheFahrt(const TFahrt& andere) const {
    // Travel time and leg count are checked first because they are the cheapest ways to reject.
    if (FahrtDaten.Fahrzeit != andere.FahrtDaten.Fahrzeit ||
        TeilFahrten.Count() != andere.TeilFahrten.Count())
        return false;
    for (int i = 0; i < TeilFahrten.Count(); ++i) {
        const TTeilFahrt* a = TeilFahrten.Items(i);
        const TTeilFahrt* b = andere.TeilFahrten.Items(i);
        if (!a || !b) {
            // Two gaps at the same index count as equal.
            if (a != b) return false;
            continue;
        }
        if (a->TFStartHSt != b->TFStartHSt || a->TFZielHSt != b->TFZielHSt ||
            a->TFStartWHSt != b->TFStartWHSt || a->TFZielWHSt != b->TFZielWHSt ||
            a->TFEndstation != b->TFEndstation || a->TFStartzeit != b->TFStartzeit ||
            a->TFZielzeit != b->TFZielzeit || a->TFLinie != b->TFLinie || a->TFFussnote != b->TFFussnote ||
            a->TFLinFussnote != b->TFLinFussnote)
            return false;
    }
    return true;
}

void FahrtDatenBerechnen(const TTeilFahrtenSicht& teile, const TFahrttag& tag,
                         const std::string& geltungszeit, TFahrtDaten& d) {
    const int n = teile.Anzahl();
    const TTeilFahrt* erste = n > 0 ? teile.Teil(0) : nullptr;
    const TTeilFahrt* letzte = n > 0 ? teile.Teil(n - 1) : nullptr;
    // Without legs, or with a missing first or last leg, the travel time is 0.
    d.Fahrzeit = erste && letzte ? HHMMDifferenz(letzte->TFZielzeit, erste->TFStartzeit) : 0;
    const TSummen s = SummenBilden(teile, d.Fahrzeit);
    // The waiting is summed in minutes and stored as hhmm.
    d.GesUmstZeit = MinutenZuHHMM(s.Warten);
    d.UmstAnVerschZugeordHStAnz = s.Wechsel;
    d.NichtMobAnz = s.NichtMob;
    d.NichtFahrradAnz = s.NichtFahrrad;
    d.FussnotenAnz = s.Fussnoten;
    d.CheckSum = static_cast<std::int32_t>(s.Pruefsumme);
    // Takes at most the first 7 characters of the validity label.
    d.GZeit.assign(geltungszeit, 0, TFahrtDaten::GZeitLaenge);
    d.VTagV = tag.VTagVornacht;
    d.VTag = tag.VTag;
    d.FTag = tag.VTagFolgenacht;
    d.VDatum = tag.Datum;
    d.FDatum = tag.FolgeDatum;
    // TagArt is 1 when the travel day is given only by its day type.
    d.TagArt = tag.NurTagesart ? 1 : 0;
}

void TFahrt::FahrtWerteBerechnen(const TFahrttag& tag, const std::string& geltungszeit,
                                 const TLinienMerkmale* merkmale) {
    // The merkmale passed in supply the bicycle count; without them every leg counts as carrying
    // no bicycles.
    FahrtDatenBerechnen(TEigeneTeile(TeilFahrten, merkmale), tag, geltungszeit, FahrtDaten);
}
