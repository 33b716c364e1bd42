/*
 * Keeps and reshapes an owning list of journeys whose slots are untyped pointers in FList. Sort
 * builds one key per journey and reorders FList by the resulting index order, optionally followed
 * by DoppelteEntfernen. The removal methods delete journeys, set their slots to null and then call
 * Pack. Entfernen also recomputes the leg maxima, which are otherwise set only by
 * MaxTeilFahrtenBerechnen. Other methods fill in platform texts, find journeys by fingerprint or
 * route, and build the distinct line combinations of the list.
 */
#include "planner/fahrt/Fahrten.h"

#include <algorithm>

#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/FertigeKombinationen.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/MehrUmstZeitStrecke.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/haltestellen/GleisAngaben.h"

namespace {

// A journey without legs counts as departing at 0, and the same holds for its arrival.
std::int32_t Abfahrt(const TFahrt& f) {
    const TTeilFahrt* t = f.TeilFahrten.First();
    return t ? t->TFStartzeit : 0;
}

std::int32_t Ankunft(const TFahrt& f) {
    const TTeilFahrt* t = f.TeilFahrten.Last();
    return t ? t->TFZielzeit : 0;
}

}  // namespace

int FahrtenVergleich(const TFahrt* a, const TFahrt* b, std::uint8_t modus, std::uint8_t zeitArt,
                     bool fahrenStattWarten) {
    // A missing journey compares equal to anything. The three-way result of the keys is reduced to
    // -1, 0 or 1.
    if (!a || !b) return 0;
    const TFahrtenSortArt art{modus, zeitArt, fahrenStattWarten};
    const auto c = FahrtSchluessel(*a, art) <=> FahrtSchluessel(*b, art);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TFahrtSchluessel FahrtSchluessel(const TFahrt& fahrt, const TFahrtenSortArt& art) {
    // "Nach &Linienanzahl" counts the legs as the journey list shows them: a ride on one trip through the via
    // stop once. The other modes break their ties by the legs as the chaining counts them when it keeps its
    // best journeys, so that its order and the list's stay one.
    const int teile = art.Modus == TFahrten::NachLinienanzahl ? AnzahlGezeigterTeilFahrten(fahrt.TeilFahrten)
                                                              : fahrt.TeilFahrten.Count();
    return FahrtSchluessel(fahrt.IstGesperrt(), Abfahrt(fahrt), Ankunft(fahrt), teile, fahrt.FahrtDaten, art);
}

// Both maxima start again from 0, so an empty list leaves them at 0. Missing journeys are skipped.
void TFahrten::MaxTeilFahrtenBerechnen() {
    MaxTeilFahrten = 0;
    MaxGezeigteTeilFahrten = 0;
    for (int i = 0; i < Count(); ++i) {
        if (!Items(i)) continue;
        const TTeilFahrten& teile = Items(i)->TeilFahrten;
        MaxTeilFahrten = std::max(MaxTeilFahrten, teile.Count());
        MaxGezeigteTeilFahrten = std::max(MaxGezeigteTeilFahrten, AnzahlGezeigterTeilFahrten(teile));
    }
}

// Without an environment or basic settings, driving instead of waiting counts as off.
TFahrtenSortArt TFahrten::SortArt(std::uint8_t modus, const TFahrtwunsch& wunsch) {
    const TPlanerUmgebung* umgebung = wunsch.Umgebung();
    const bool fahrenStattWarten =
        umgebung && umgebung->Grundeinstellungen && umgebung->Grundeinstellungen->FahrenStattWarten;
    return {modus, wunsch.ZeitArt, fahrenStattWarten};
}

void TFahrten::Sort(std::uint8_t modus, const TFahrtwunsch& wunsch, bool doppelteEntfernen) {
    // With fewer than two journeys nothing moves, but SortModus is still set and duplicates are
    // still removed.
    if (Count() > 1) {
        // The keys are read once per journey; the order is the quicksort's by FahrtenVergleich.
        const TFahrtenSortArt art = SortArt(modus, wunsch);
        TSchluesselListe schluessel;
        schluessel.Leeren(modus);
        for (int i = 0; i < Count(); ++i) {
            const TFahrt* fahrt = Items(i);
            // A missing journey gets a default key and the flag that marks it as missing.
            schluessel.Anhaengen({fahrt ? FahrtSchluessel(*fahrt, art) : TFahrtSchluessel{}, !fahrt});
        }
        std::vector<int> reihenfolge;
        schluessel.Sortieren(reihenfolge);
        // The old order is copied first because reihenfolge[i] is the old index of the journey
        // that lands at position i. With reihenfolge {2,0,1}, slot 0 takes old slot 2. Writing in
        // place would overwrite entries still to be read.
        const std::vector<void*> alt = FList;
        for (std::size_t i = 0; i < reihenfolge.size(); ++i)
            FList[i] = alt[static_cast<std::size_t>(reihenfolge[i])];
    }
    SortModus = modus;
    if (doppelteEntfernen) DoppelteEntfernen();
}

// Journeys are matched by pointer. Every journey of the old list that is absent from fahrten is
// deleted, and the sorted copy makes each lookup a binary search. A pointer that occurs twice in
// FList would be deleted twice.
void TFahrten::NeuOrdnen(const std::vector<TFahrt*>& fahrten) {
    std::vector<void*> behalten(fahrten.begin(), fahrten.end());
    std::sort(behalten.begin(), behalten.end());
    for (void*& slot : FList)
        if (slot && !std::binary_search(behalten.begin(), behalten.end(), slot))
            delete static_cast<TFahrt*>(slot);
    FList.assign(fahrten.begin(), fahrten.end());
}

// behalten is indexed by the old position and must be at least as long as FList. Only entries with
// a zero flag are deleted.
void TFahrten::NeuOrdnen(const std::vector<TFahrt*>& fahrten, const std::vector<char>& behalten) {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i] && !behalten[i]) delete static_cast<TFahrt*>(FList[i]);
    FList.assign(fahrten.begin(), fahrten.end());
}

void TFahrten::DoppelteEntfernen() {
    // Packing first matters because the inner loop reads Items(j) without a null check. Only
    // journeys adjacent to each other with the same fingerprint are compared, so duplicates are
    // found only where the list already puts equal fingerprints together. Of two equal journeys
    // the earlier one is deleted and the later one is kept.
    Pack();
    // The fingerprint is a quick test only: two different journeys may share it. Within a run of equal
    // fingerprints a journey is dropped when a later one of the run is the same journey.
    for (int i = 0; i < Count(); ++i) {
        TFahrt* fahrt = Items(i);
        for (int j = i + 1; j < Count() && Items(j)->FahrtDaten.CheckSum == fahrt->FahrtDaten.CheckSum; ++j) {
            if (Items(j)->GleicheFahrt(*fahrt)) {
                delete fahrt;
                FList[static_cast<std::size_t>(i)] = nullptr;
                break;
            }
        }
    }
    Pack();
}

template <class Weg>
void TFahrten::Entfernen(Weg weg) {
    for (int i = 0; i < Count(); ++i) {
        TFahrt* fahrt = Items(i);
        if (fahrt && weg(*fahrt)) {
            delete fahrt;
            FList[static_cast<std::size_t>(i)] = nullptr;
        }
    }
    Pack();
    MaxTeilFahrtenBerechnen();
}

void TFahrten::NurGesperrteBehalten() {
    Entfernen([](const TFahrt& f) { return !f.IstGesperrt(); });
}

void TFahrten::NurUeberHaltestelle(std::int32_t hst) {
    Entfernen([hst](const TFahrt& f) { return !f.EnthaeltHaltestelle(hst); });
}

void TFahrten::GleisTexteSetzen(const TPlanerUmgebung& umgebung) {
    const TGleisAngaben* angaben = umgebung.GleisAngaben;
    if (!angaben) return;
    // Without entries every platform text is empty.
    const bool leer = angaben->Count() == 0;
    // The weekday runs from 1 Monday to 7 Sunday: a dated Sunday (0) becomes 7. Day types 2 and 3
    // take 6 and 7, the numbers a dated Saturday and Sunday get. Any other day type is skipped and
    // keeps its platform texts, even when the data holds no entries.
    for (int i = 0; i < Count(); ++i) {
        TFahrt* fahrt = Items(i);
        if (!fahrt) continue;
        int wochentag = 0;
        const bool datiert = fahrt->FahrtDaten.TagArt == 0;
        if (datiert) {
            const int w = Wochentag(fahrt->FahrtDaten.VDatum);  // 0 Sunday .. 6 Saturday
            wochentag = w == 0 ? 7 : w;
        } else if (fahrt->FahrtDaten.VTag == 2) {
            wochentag = 6;
        } else if (fahrt->FahrtDaten.VTag == 3) {
            wochentag = 7;
        }
        if (wochentag == 0) continue;
        // Day-type journeys look up with date 0. The boarding platform is looked up by departure
        // time with -1 for arrival, and the alighting platform the other way round.
        const TDateTime datum = datiert ? fahrt->FahrtDaten.VDatum : 0;
        for (int t = 0; t < fahrt->TeilFahrten.Count(); ++t) {
            TTeilFahrt* teil = fahrt->TeilFahrten.Items(t);
            if (!teil) continue;
            if (leer) {
                teil->TFStartGleis.clear();
                teil->TFZielGleis.clear();
                continue;
            }
            const std::string linie = teil->LinieMitRichtung();
            teil->TFStartGleis =
                angaben->Gleis(linie, teil->TFStartWHSt, datum, teil->TFStartzeit, -1, wochentag);
            teil->TFZielGleis =
                angaben->Gleis(linie, teil->TFZielWHSt, datum, -1, teil->TFZielzeit, wochentag);
        }
    }
}

bool TFahrten::EnthaeltCheckSum(std::int32_t wert) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->FahrtDaten.CheckSum == wert) return true;
    return false;
}

// One route object is reloaded for each journey. The index of the first journey that fits is
// returned, else -1.
int TFahrten::StreckeSuchen(const TMehrUmstZeitStrecke& strecke) const {
    TMehrUmstZeitStrecke eigene;
    for (int i = 0; i < Count(); ++i) {
        if (!Items(i)) continue;
        eigene.LoadFromFahrt(*Items(i), true, true);
        if (strecke.Passt(eigene)) return i;
    }
    return -1;
}

void TFahrten::KombinationenBilden(bool rueckfahrt, const TFahrtwunsch& wunsch,
                                   TFertigeKombinationen& kombinationen) const {
    kombinationen.Clear();
    // The limit counts kept combinations, not journeys. A journey whose lines repeat an earlier
    // combination adds nothing, so the loop may read past the limit.
    const int grenze = std::min(Count(), MaxKombinationen);
    const TFahrt* letzte = nullptr;
    TLinienKombination kombination;
    for (int i = 0; i < Count() && kombinationen.Count() < grenze; ++i) {
        const TFahrt* fahrt = Items(i);
        if (!fahrt) continue;
        letzte = fahrt;
        kombination.Clear();
        const int n = fahrt->TeilFahrten.Count();
        for (int k = 0; k < n; ++k) {
            // For the return trip the legs are read backwards and H and R are swapped. Other
            // directions stay as they are, and positions are numbered from 1.
            const TTeilFahrt* teil = fahrt->TeilFahrten.Items(rueckfahrt ? n - 1 - k : k);
            if (!teil) continue;
            std::string richtung = teil->TFLinienrichtung;
            if (rueckfahrt) richtung = richtung == "H" ? "R" : richtung == "R" ? "H" : richtung;
            kombination.SetLinie(++kombination.Anzahl, teil->TFLinie + richtung);
        }
        if (!kombinationen.EnthaltGleicheLinien(kombination)) kombinationen.KopieAnhangen(&kombination);
    }
    const TSonderwunsche& wunsche = *wunsch.Sonderwunsche;
    // The key data is first set without start and destination. Both are filled in only when the
    // last journey read matches the request's start and destination by record number, and they are
    // swapped for the return trip.
    kombinationen.Kenndaten.Setzen(nullptr, nullptr, wunsche);
    if (kombinationen.Count() > 0 && letzte && letzte->Start->Satznummer == wunsch.Start->Satznummer &&
        letzte->Ziel->Satznummer == wunsch.Ziel->Satznummer) {
        if (rueckfahrt)
            kombinationen.Kenndaten.Setzen(wunsch.Ziel.get(), wunsch.Start.get(), wunsche);
        else
            kombinationen.Kenndaten.Setzen(wunsch.Start.get(), wunsch.Ziel.get(), wunsche);
    }
}
