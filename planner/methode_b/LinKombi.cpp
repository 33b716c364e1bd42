/*
 * Holds the small tables that rank and cache line combinations, and the working set of one search
 * pass. TLinienTakte and TStatistiken read headways and per-line values from the stop and line
 * tables of TPlanerUmgebung. TStatistiken keeps at most 50 lines and reuses a drawn entry when
 * full. TAlteKombinationenListe stores copies of each pass's combinations under one shared
 * TAKKenndaten key: Speichern writes them, Vorhanden tests them and Holen copies them back.
 * TLinienKombinationen is emptied between passes and sorted and cut down to 500 by Kurzen.
 */
#include "planner/methode_b/LinKombi.h"

#include "foundation/system/ModalSeam.h"
#include "planner/grund/PlanerUmgebung.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/umsteigen/LinienTabelle.h"

// ---- headways and statistics ----

std::int32_t TLinienTakte::Takt(const std::string& linie) const {
    // Linear search by exact name, the first match wins; a line listed twice gives its first
    // headway.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Linie == linie) return Items(i)->Takt;
    return StandardTakt;
}

void TLinienTakte::FurHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, int tageszeit) {
    // Cleared first, so an unknown stop or a day part outside 0..3 leaves the list empty and Takt
    // then answers StandardTakt for every line.
    Clear();
    const THStTabEintrag* eintrag = umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (!eintrag || tageszeit < 0 || tageszeit > 3) return;
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        auto takt = std::make_unique<TLinienTakt>();
        takt->Linie = eintrag->Linien.Items(i)->Linie;
        takt->Takt = eintrag->Linien.Items(i)->Takt[static_cast<std::size_t>(tageszeit)];
        Add(std::move(takt));
    }
}

void TStatistik::Clear() {
    Linie.clear();
    Wert1 = 60;
    Wert2 = 30;
    Takte.Clear();
}

// A cached line returns at once, so a later call with another day part keeps the headways loaded
// for the first one.
int TStatistiken::Holen(const TPlanerUmgebung& umgebung, const std::string& linie, int tageszeit,
                        int& position) {
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->Linie == linie) {
            position = i;
            return 0;
        }
    }
    position = -1;
    const TLinTabEintrag* eintrag =
        umgebung.LinienTabelle ? umgebung.LinienTabelle->FindLinie(linie) : nullptr;
    // An entry whose name differs from the requested one counts as none, and position stays -1.
    if (!eintrag || eintrag->Linie != linie) return KeinEintrag;
    TStatistik* statistik = nullptr;
    // At 50 entries (Count() > 49) nothing is added: a drawn entry is cleared and refilled, so the
    // cache never grows past MaxEintraege.
    if (Count() > MaxEintraege - 1) {
        position = Zufallszahl(Count());
        statistik = Items(position);
        statistik->Clear();
    } else {
        position = Add(std::make_unique<TStatistik>());
        statistik = Items(position);
    }
    // Unlike FurHaltestelle, an out-of-range day part falls back to band 0 here instead of giving
    // no headways.
    const int band = tageszeit < 0 || tageszeit > 3 ? 0 : tageszeit;
    for (int i = 0; i < eintrag->UmstLinien.Count(); ++i) {
        auto takt = std::make_unique<TLinienTakt>();
        takt->Linie = eintrag->UmstLinien.GetLinie(i);
        takt->Takt = eintrag->UmstLinien.GetTakt(i)[static_cast<std::size_t>(band)];
        statistik->Takte.Add(std::move(takt));
    }
    statistik->Linie = linie;
    statistik->Wert1 = eintrag->Fahrzeit;
    statistik->Wert2 = eintrag->Gewicht;
    return 0;
}

// ---- caches ----

void TAKKenndaten::Clear() {
    StartSatz = StartArt = ZielSatz = ZielArt = Tageszeit = 0;
    Grenzen.fill(0);
    Sonderwunsche.Clear();
}

void TAKKenndaten::Assign(const TAKKenndaten& quelle) {
    // Guards self-assignment, since the special wishes are copied through their own Assign.
    if (&quelle == this) return;
    StartSatz = quelle.StartSatz;
    StartArt = quelle.StartArt;
    ZielSatz = quelle.ZielSatz;
    ZielArt = quelle.ZielArt;
    Tageszeit = quelle.Tageszeit;
    Grenzen = quelle.Grenzen;
    Sonderwunsche.Assign(quelle.Sonderwunsche);
}

bool TAKKenndaten::Passt(const TAKKenndaten& andere) const {
    return StartSatz == andere.StartSatz && StartArt == andere.StartArt && ZielSatz == andere.ZielSatz &&
           ZielArt == andere.ZielArt && Tageszeit == andere.Tageszeit && Grenzen == andere.Grenzen &&
           Sonderwunsche.MitVMittel == andere.Sonderwunsche.MitVMittel &&
           Sonderwunsche.SperrLinien.Equals(andere.Sonderwunsche.SperrLinien) &&
           Sonderwunsche.SicherheitProzent == andere.Sonderwunsche.SicherheitProzent;
}

// Passes count from 1 and map to index pass - 1; an entry that was only padded, with an empty
// list, counts as absent even when the key matches.
bool TAlteKombinationenListe::Vorhanden(int pass, const TAKKenndaten& kenndaten) const {
    return pass >= 1 && pass <= Count() && Items(pass - 1)->Liste.Count() > 0 && Kenndaten.Passt(kenndaten);
}

void TAlteKombinationenListe::Holen(int pass, TKombiListe& ziel, bool& zuWenig) const {
    // The target is emptied before the range check, so a pass out of range yields an empty list
    // and leaves zuWenig unchanged.
    ziel.Clear();
    if (pass < 1 || pass > Count()) return;
    const TAlteKombinationen* eintrag = Items(pass - 1);
    for (int i = 0; i < eintrag->Liste.Count(); ++i) ziel.KopieAnhangen(eintrag->Liste.Kombination(i));
    zuWenig = eintrag->ZuWenig;
}

void TAlteKombinationenListe::Speichern(int pass, const TKombiListe& liste, bool zuWenig,
                                        const TAKKenndaten& kenndaten) {
    if (pass < 1) return;
    // A different key drops every pass, and the key with them, through the overriding Clear.
    if (!Kenndaten.Passt(kenndaten)) Clear();
    while (Count() < pass) Add(std::make_unique<TAlteKombinationen>());
    TAlteKombinationen* eintrag = Items(pass - 1);
    // Copies are appended: saving the same pass twice under the same key leaves both lists in the
    // entry.
    for (int i = 0; i < liste.Count(); ++i) eintrag->Liste.KopieAnhangen(liste.Kombination(i));
    eintrag->ZuWenig = zuWenig;
    // The key is stored last, so the next Speichern compares against this call's key.
    Kenndaten.Assign(kenndaten);
}

void TAlteKombinationenListe::Clear() {
    Kenndaten.Clear();
    TMyList<TAlteKombinationen>::Clear();
}

// ---- the working set of a pass ----

void TLinienKombinationen::Leeren() {
    Liste.Clear();
    Gefunden = 0;
    Takte.Clear();
    Vertauscht = false;
    MitNachtbus = false;
    Abbruch = false;
    // Also drops a skip request that Uberspringen set on the previous pass.
    PrufAbbruch = false;
    Sackgassen.Clear();
}

void TLinienKombinationen::Sortieren() {
    Liste.NachKombiVergleichSortieren();
}

void TLinienKombinationen::Kurzen() {
    // Sorting first makes the 500 that KurzenAuf keeps the first ones by the combination
    // comparison.
    Sortieren();
    Liste.KurzenAuf(MaxBehalten);
}

void TLinienKombinationen::AlleUmkehren() {
    for (int i = 0; i < Liste.Count(); ++i) Liste.Kombination(i)->Umkehren();
}
