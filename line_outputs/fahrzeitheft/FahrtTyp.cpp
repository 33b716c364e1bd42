/*
 * Turns one trip of a line plan into a TFahrtTyp and collects a line's distinct types in
 * TFahrtTypen. AusFahrt reads times only through FahrzeitheftZeit, so rows that hold no time or
 * are no real stop never enter a type. Hinzufuegen relies on IstTeilVon, which compares both the
 * stops and their minutes of the hour. As a result, trips repeating every full hour, and shorter
 * stretches of a longer trip, end up in one type.
 */
#include "line_outputs/fahrzeitheft/FahrtTyp.h"

#include <algorithm>

#include "foundation/zeit/Uhrzeit.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

bool FahrzeitheftZeileEcht(const TLinienPlan& plan, int zeile) {
    return ::Haltestellen &&
           ::Haltestellen->IstEchteHaltestelle(plan.HStNummer[static_cast<std::size_t>(zeile)]);
}

int FahrzeitheftZeit(const TLinienPlan& plan, int fahrt, int zeile) {
    const int zeit = ZeitOhneHaltMarke(plan.GetZeit(fahrt, zeile));
    return IstZeitwert(zeit) && FahrzeitheftZeileEcht(plan, zeile) ? zeit : -1;
}

void TFahrtTyp::Clear() {
    Haltestellen.Clear();
    Haltepunkte.Clear();
    Zeiten.Clear();
    Fett.Clear();
}

void TFahrtTyp::Assign(const TFahrtTyp& andere) {
    Haltestellen.Assign(andere.Haltestellen);
    Haltepunkte.Assign(andere.Haltepunkte);
    Zeiten.Assign(andere.Zeiten);
    Fett.Assign(andere.Fett);
}

void TFahrtTyp::AusFahrt(const TLinienPlan& plan, int fahrt) {
    Clear();
    const int zeilen = plan.GetHStAnz();
    int t1 = -1;
    int t2 = -1;
    // A negative t is how FahrzeitheftZeit reports that a row has no time, so t1 stays -1 only
    // when the trip serves no stop at all.
    for (int z = 1; z <= zeilen; ++z) {
        const int t = FahrzeitheftZeit(plan, fahrt, z);
        if (t < 0) continue;
        if (t1 < 0 || t < t1) t1 = t;
        t2 = std::max(t2, t);
    }
    if (t1 < 0) return;
    // Stepping t through every value from t1 to t2, and scanning all rows at each step, orders the
    // stops by time. Equal times are kept in row order, and values that are no clock time simply
    // match no row.
    for (int t = t1; t <= t2; ++t) {
        for (int z = 1; z <= zeilen; ++z) {
            if (FahrzeitheftZeit(plan, fahrt, z) != t) continue;
            Haltestellen.Add(plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)]);
            Haltepunkte.Add(static_cast<unsigned char>(plan.GetHaltepunkt(z)));
            Zeiten.Add(t);
            Fett.Add(plan.IstFett(z) ? 1 : 0);
        }
    }
    // Zeiten.First() is the earliest time, and the full hour is taken from it: a first time of
    // 1437 gives 1400. Every time is then rebased onto that hour with HHMMDifferenz.
    const int stunde = Zeiten.First() / 100 * 100;
    for (int i = 0; i < Zeiten.Count(); ++i) Zeiten.Put(i, HHMMDifferenz(Zeiten.Get(i), stunde));
}

TIntegerList TFahrtTyp::Minuten() const {
    TIntegerList m;
    for (int z : Zeiten) m.Add(z % 100);
    return m;
}

bool TFahrtTyp::IstTeilVon(const TFahrtTyp& andere) const {
    const int p = Haltestellen.RunPosIn(andere.Haltestellen);
    // The minutes must run at the same position as the stops, so the same stops served at other
    // minutes of the hour do not count as part.
    return p >= 0 && p == Minuten().RunPosIn(andere.Minuten());
}

int TFahrtTyp::Fahrzeit() const {
    if (Zeiten.IsEmpty()) return 0;
    return HHMMDifferenz(Zeiten.Last(), Zeiten.First());
}

int FahrtTypVergleich(const TFahrtTyp* a, const TFahrtTyp* b) {
    if (a->Count() != b->Count()) return a->Count() > b->Count() ? -1 : 1;
    for (int i = 0; i < a->Count(); ++i)
        if (a->Haltestellen[i] != b->Haltestellen[i]) return a->Haltestellen[i] < b->Haltestellen[i] ? -1 : 1;
    if (a->Fahrzeit() != b->Fahrzeit()) return a->Fahrzeit() < b->Fahrzeit() ? -1 : 1;
    const int za = a->Zeiten.IsEmpty() ? 0 : a->Zeiten.First();
    const int zb = b->Zeiten.IsEmpty() ? 0 : b->Zeiten.First();
    return za < zb ? -1 : za > zb ? 1 : 0;
}

void TFahrtTypen::Hinzufuegen(std::unique_ptr<TFahrtTyp> typ) {
    for (int i = 0; i < Count(); ++i) {
        TFahrtTyp* vorhanden = Items(i);
        // Only the first existing type related to the new one is considered. A new type that is
        // part of it is dropped; a new type that contains it overwrites that type's content in
        // place.
        if (typ->IstTeilVon(*vorhanden)) return;
        if (vorhanden->IstTeilVon(*typ)) {
            vorhanden->Assign(*typ);
            return;
        }
    }
    Add(std::move(typ));
}
