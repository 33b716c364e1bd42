/*
 * Turns a found journey (TFahrt) into the flat, 1-based list of points that the result window
 * shows, and lets the user edit that list. AusFahrt turns each leg into a start point, its stored
 * intermediate stops and an end point, then collects the footnotes and takes the fare data from
 * the journey or computes it. ZwischenhalteEinfugen finds the leg's trip in its line plan,
 * possibly in the day before's plan, and inserts rows of that trip between the leg's start and
 * end. ZwischenhalteZurueckschreiben copies the shown stops back into the journey, matching the
 * legs by counting leg starts. Every table is read through the environment bound at construction,
 * never through the globals directly.
 */
#include "shell/fahrt/AnzeigeFahrt.h"

#include <algorithm>

#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrtTarif.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

// Copies the current values of the global tables into a fresh environment; a model built from it
// reads the tables through these copies and ignores the globals from then on.
TAnzeigeFahrtUmgebung AnzeigeFahrtUmgebungBinden() {
    TAnzeigeFahrtUmgebung u;
    u.Haltestellen = ::Haltestellen;
    u.Gesamtfahrplan = ::Gesamtfahrplan;
    u.FahrplanAnmerkungen = ::FahrplanAnmerkungen;
    u.LinienMerkmale = ::LinienMerkmale;
    u.StutzpunktStrecken = ::StutzpunktStrecken;
    u.Grundeinstellungen = ::GrundEinstellungen;
    u.Fahrpreise = ::Fahrpreise;
    u.TarifzonenErganzungen = ::TarifzonenErganzungen;
    u.BesondereLinien = ::BesondereLinien;
    u.Tarifrechner = InstallierterTarifStreckenRechner();
    return u;
}

// HStByte is narrowed to 16 bits before the stop-point letter is looked up.
char TFahrtPunkt::Haltepunkt() const {
    return HaltepunktBuchstabe(static_cast<std::uint16_t>(HStByte));
}

// Both places are tied to the environment's stop table, which may be null.
TAnzeigeFahrt::TAnzeigeFahrt(const TAnzeigeFahrtUmgebung& umgebung)
    : Start(std::make_unique<TOrt>(umgebung.Haltestellen)),
      Ziel(std::make_unique<TOrt>(umgebung.Haltestellen)),
      FUmgebung(umgebung) {}

TAnzeigeFahrt::~TAnzeigeFahrt() = default;

void TAnzeigeFahrt::Clear() {
    FPunkte.Clear();
    TeilFahrtenAnzahl = 0;
    Tarifdaten.Clear();
    Start->Clear();
    Ziel->Clear();
    // -1 marks both distances as not determined, the same state EntfernungenErmitteln leaves when
    // a pair has no distance.
    Distanz = -1;
    LuftLinieStartZiel = -1;
    DistanzExakt = false;
    Fussnoten.Clear();
}

void TAnzeigeFahrt::Meldung(const std::string& text) {
    EinfacheMeldung(text, mdInformation);
}

// Positions are 1-based over a 0-based list, so Punkt(1) is Items(0); 0 or Count()+1 gives
// nullptr.
TFahrtPunkt* TAnzeigeFahrt::Punkt(int i) const {
    if (i < 1 || i > FPunkte.Count()) return nullptr;
    return FPunkte.Items(i - 1);
}

// On an out-of-range i the point is not stored and is freed when the parameter goes out of scope.
// Deleting and inserting at the same index keeps the order of the other points.
void TAnzeigeFahrt::SetPunkt(int i, std::unique_ptr<TFahrtPunkt> punkt) {
    if (i < 1 || i > FPunkte.Count()) return;
    FPunkte.FreeAndDelete(i - 1);
    FPunkte.Insert(i - 1, std::move(punkt));
}

bool TAnzeigeFahrt::Einfugen(int i, std::unique_ptr<TFahrtPunkt> punkt) {
    // i may be Count()+1, which appends. At 600 points or with a bad i the point is freed on
    // return, so callers that ignore the result silently lose it.
    if (FPunkte.Count() >= MaxPunkte || i < 1 || i > FPunkte.Count() + 1) return false;
    FPunkte.Insert(i - 1, std::move(punkt));
    return true;
}

void TAnzeigeFahrt::Loschen(int i) {
    if (i < 1 || i > FPunkte.Count()) return;
    FPunkte.FreeAndDelete(i - 1);
}

// ---- building from a journey ----

namespace {

// The leg's start point carries all the leg's data (transfer times, hints, footnotes, flags); the
// intermediate and end points built below take only part of it.
std::unique_ptr<TFahrtPunkt> StartPunkt(const TTeilFahrt& t) {
    auto p = std::make_unique<TFahrtPunkt>();
    p->Art = TFahrtPunkt::ArtStart;
    p->Linie = t.LinieMitRichtung();
    p->LinieWahr = t.TFLinie_Wahr;
    p->VMittel = t.TFLinie_VMittel;
    p->HSt = t.TFStartHSt;
    p->WHSt = t.TFStartWHSt;
    p->Zeit = t.TFStartzeit;
    p->Pos = t.TFAnfPos;
    p->HStByte = t.TFAbHB;
    p->HStAttr = t.TFAbHStAttribute;
    p->Gleis = t.TFStartGleis;
    p->Endstation = t.TFEndstation;
    p->WEndstation = t.TFWEndstation;
    p->Fussnote = t.TFFussnote;
    p->LinFussnote = t.TFLinFussnote;
    p->Einstieg = t.TFEinstieg;
    p->MinUmstZeit = t.TFMinUmstZeit;
    p->MinUmstZeitOhneErh = t.TFMinUmstZeitOhneErh;
    p->KnappHinweis = t.TFKnappHinweis;
    p->FahrtByte = t.TFFahrtByte;
    p->EndHB = t.TFEndHB;
    p->LB = t.TFLB;
    p->FahrtNr = t.TFFahrtNr;
    p->Vortag = t.TFVortag;
    // The leg's first intermediate destination, or 0 when the leg has none.
    p->ZwischenZiel = t.TFZwischenZiele.Count() > 0 ? t.TFZwischenZiele.First() : 0;
    p->FahrtAttribute = t.TFFahrtAttribute;
    return p;
}

// The stop, row and time come from the stored intermediate stop; the line, trip and day-before
// mark come from the leg.
std::unique_ptr<TFahrtPunkt> ZwischenPunkt(const TTeilFahrt& t, const TZwischenhalt& z) {
    auto p = std::make_unique<TFahrtPunkt>();
    p->Art = TFahrtPunkt::ArtZwischenhalt;
    p->HSt = z.ZHHSt;
    p->WHSt = z.ZHWHSt;
    p->Pos = z.ZHPos;
    p->HStByte = z.ZHHStByte;
    p->HStAttr = z.ZHHStAttr;
    p->BedarfHaltAus = z.ZHBedarfHaltAus;
    p->FahrzeugWechsel = z.ZHFahrzeugWechsel;
    p->FahrzeugWechselText = z.ZHFahrzeugWechselText;
    p->Zeit = z.ZHZeit;
    p->Linie = t.LinieMitRichtung();
    p->LinieWahr = t.TFLinie_Wahr;
    p->VMittel = t.TFLinie_VMittel;
    p->FahrtNr = t.TFFahrtNr;
    p->Vortag = t.TFVortag;
    p->FahrtAttribute = t.TFFahrtAttribute;
    return p;
}

// The end point takes the arrival side of the leg: the arrival stop flags and attributes and the
// request-only-alighting mark.
std::unique_ptr<TFahrtPunkt> EndPunkt(const TTeilFahrt& t) {
    auto p = std::make_unique<TFahrtPunkt>();
    p->Art = TFahrtPunkt::ArtEnde;
    p->HSt = t.TFZielHSt;
    p->WHSt = t.TFZielWHSt;
    p->Zeit = t.TFZielzeit;
    p->Gleis = t.TFZielGleis;
    p->HStByte = t.TFAnHB;
    p->HStAttr = t.TFAnHStAttribute;
    p->BedarfHaltAus = t.TFAnBedHaltAus;
    p->Linie = t.LinieMitRichtung();
    p->LinieWahr = t.TFLinie_Wahr;
    p->VMittel = t.TFLinie_VMittel;
    p->FahrtNr = t.TFFahrtNr;
    p->Vortag = t.TFVortag;
    p->Pos = t.TFEndPos;
    p->FahrtAttribute = t.TFFahrtAttribute;
    return p;
}

// The trip's time at the row as hhmm (boarding and alighting marks removed), -1 when it has none. versatz:
// minutes taken off (a trip of the day before's plan is shown at its times from 24:00 on, 24 hours
// earlier); a time before them counts as none.
int ZeitAnZeile(const TLinienPlan& plan, int fahrt, int zeile, int versatz = 0) {
    // A missing time is negative and so below any versatz, which gives -1. Example: with versatz
    // 1440 (24 hours), 1510 minutes (25:10) becomes 70 minutes, shown as 0110.
    const int minuten = FahrtZeitMin(plan, fahrt, zeile);
    return minuten < versatz ? -1 : MinutenZuHHMM(minuten - versatz);
}

// The trip runs the leg: the last row of the start stop at the start time, the first row of the end stop at
// the end time, and its terminus (the real stop of its last row, as the search names it) is the leg's.
bool FahrtImPlan(const TLinienPlan& plan, int fahrt, const TFahrtPunkt& start, const TFahrtPunkt& ende,
                 int& startZeile, int& endZeile, int versatz) {
    startZeile = 0;
    endZeile = 0;
    const int n = plan.GetHStAnz();
    // Searching backwards finds the last row of the start stop, so a stop the trip passes twice
    // matches where the leg departs.
    for (int r = n; r >= 1 && startZeile == 0; --r)
        if (plan.HStNummer[static_cast<std::size_t>(r)] == start.HSt &&
            ZeitAnZeile(plan, fahrt, r, versatz) == start.Zeit)
            startZeile = r;
    // Searching forwards finds the first row of the end stop at the end time.
    for (int r = 1; r <= n && endZeile == 0; ++r)
        if (plan.HStNummer[static_cast<std::size_t>(r)] == ende.HSt &&
            ZeitAnZeile(plan, fahrt, r, versatz) == ende.Zeit)
            endZeile = r;
    if (startZeile == 0 || endZeile == 0) return false;
    // Finds the trip's terminus: the row with the greatest time, skipping connection rows. Because
    // of >= an equal time on a later row wins, so the last of several rows at the final minute is
    // taken.
    int letzte = 0;
    int letzteZeit = -1;
    for (int r = 1; r <= n; ++r) {
        const int z = FahrtZeitMin(plan, fahrt, r);
        if (z >= 0 && z >= letzteZeit && !plan.IstAnschlusszeile(r)) {
            letzte = r;
            letzteZeit = z;
        }
    }
    // Rows at the right times are not enough; the terminus's real stop must also be the leg's,
    // which tells apart trips that share times but end elsewhere.
    return letzte > 0 && plan.ZugeordneteHStNummer[static_cast<std::size_t>(letzte)] == start.WEndstation;
}

}  // namespace

// The journey must already hold its legs. When the journey holds no fare data, this call writes
// fare data and distances into it.
void TAnzeigeFahrt::AusFahrt(TFahrt& fahrt, QObject* fenster) {
    Clear();
    EndetNachMitternacht = fahrt.EndetNachMitternacht();
    BeginntInDerNacht = fahrt.BeginntInDerNacht();
    const TFahrtDaten& d = fahrt.FahrtDaten;
    VTagV = d.VTagV;
    VTag = d.VTag;
    FTag = d.FTag;
    TagArt = d.TagArt;
    GZeit = d.GZeit;
    VDatum = d.VDatum;
    FDatum = d.FDatum;
    Start->Assign(fahrt.Start.get());
    Ziel->Assign(fahrt.Ziel.get());
    TeilFahrtenAnzahl = fahrt.TeilFahrten.Count();
    MitFahrrad = false;
    MitWLAN = false;

    // The points are appended leg by leg in leg order. ZwischenhalteZurueckschreiben relies on
    // this order, one start point per leg.
    for (int k = 0; k < fahrt.TeilFahrten.Count(); ++k) {
        const TTeilFahrt* t = fahrt.TeilFahrten.GetItem(k);
        if (!t) continue;
        std::unique_ptr<TFahrtPunkt> start = StartPunkt(*t);
        // When the traveller stays in the vehicle there is no transfer, so the transfer times and
        // the tight-transfer hint are cleared.
        if (BleibtImFahrzeug(fahrt.TeilFahrten, k)) {
            start->Weiterfahrt = true;
            start->MinUmstZeit = 0;
            start->MinUmstZeitOhneErh = 0;
            start->KnappHinweis = 0;
        }
        // Once 600 points exist, further points are dropped without a message.
        Einfugen(Anzahl() + 1, std::move(start));
        MitFahrrad = MitFahrrad || (t->TFLB & TTeilFahrt::LBFahrrad) != 0;
        MitWLAN = MitWLAN || (t->TFLB & TTeilFahrt::LBWLAN) != 0;
        for (int z = 0; z < t->TFZwischenhalte.Count(); ++z)
            if (const TZwischenhalt* zh = t->TFZwischenhalte.GetItem(z))
                Einfugen(Anzahl() + 1, ZwischenPunkt(*t, *zh));
        Einfugen(Anzahl() + 1, EndPunkt(*t));
    }
    // Runs after all points exist because it reads every point.
    FussnotenSammeln();

    // Fare data from the journey is reused, so the query runs at most once per journey.
    if (fahrt.Tarifdaten.Vorhanden()) {
        Tarifdaten.Assign(&fahrt.Tarifdaten);
        Distanz = fahrt.Distanz;
        DistanzExakt = fahrt.DistanzExakt;
        LuftLinieStartZiel = fahrt.LuftLinieStartZiel;
    } else {
        const bool ohneTarife =
            !FUmgebung.Grundeinstellungen || !FUmgebung.Grundeinstellungen->FAusgabeTarifHinweise;
        // fenster owns the progress window of the zone search; no tariff points are asked for
        // here.
        TarifErmitteln(fenster, ohneTarife, nullptr);
        fahrt.Tarifdaten.Assign(&Tarifdaten);
        fahrt.Distanz = Distanz;
        fahrt.DistanzExakt = DistanzExakt;
        fahrt.LuftLinieStartZiel = LuftLinieStartZiel;
    }
}

// Collects the footnotes in four passes: line footnotes, the leg starts' trip footnotes, their
// trip-attribute footnotes, then stop footnotes. AddUnique keeps each number at its first place,
// so this order decides the order of the list.
void TAnzeigeFahrt::FussnotenSammeln() {
    Fussnoten.Clear();
    for (int i = 1; i <= Anzahl(); ++i)
        if (Punkt(i)->LinFussnote > 0) Fussnoten.AddUnique(Punkt(i)->LinFussnote);
    for (int i = 1; i <= Anzahl(); ++i)
        if (Punkt(i)->Art == TFahrtPunkt::ArtStart && Punkt(i)->Fussnote != 0)
            Fussnoten.AddUnique(Punkt(i)->Fussnote);
    for (int i = 1; i <= Anzahl(); ++i)
        if (Punkt(i)->Art == TFahrtPunkt::ArtStart && Punkt(i)->FahrtAttribute.FussnoteFA != 0)
            Fussnoten.AddUnique(Punkt(i)->FahrtAttribute.FussnoteFA);
    for (int i = 1; i <= Anzahl(); ++i)
        if (Punkt(i)->HStFussnote() > 0) Fussnoten.AddUnique(Punkt(i)->HStFussnote());
}

// ---- distances ----

bool TAnzeigeFahrt::EntfernungenErmitteln() {
    Distanz = -1;
    LuftLinieStartZiel = -1;
    DistanzExakt = false;
    // Address-search pseudo stops have no real position and are trimmed from both ends. Example:
    // [32001, A, B, 32002] gives f = 2 and l = 3.
    auto pseudo = [](const TFahrtPunkt* p) { return p->HSt == StartpunktHSt || p->HSt == ZielpunktHSt; };
    int f = 1;
    int l = Anzahl();
    while (f <= l && pseudo(Punkt(f))) ++f;
    while (l >= f && pseudo(Punkt(l))) --l;
    // With fewer than two real points, or no stop table, the distances stay -1 and the result is
    // false.
    if (!FUmgebung.Haltestellen || f >= l) return DistanzExakt;

    const THaltestellen& hst = *FUmgebung.Haltestellen;
    bool exakt = false;
    // The straight-line distance spans the first and last real points.
    LuftLinieStartZiel = hst.GetEntfernung(Punkt(f)->WHSt, Punkt(f)->Linie, exakt, false, nullptr,
                                           Punkt(l)->Linie, Punkt(l)->WHSt);
    std::int32_t summe = 0;
    bool alleExakt = true;
    // The route distance is the sum over neighbouring points. One pair without a distance makes
    // the whole distance unknown rather than a partial sum.
    for (int i = f; i < l; ++i) {
        const TFahrtPunkt* a = Punkt(i);
        const TFahrtPunkt* b = Punkt(i + 1);
        bool paarExakt = false;
        const int d = hst.GetEntfernung(a->WHSt, a->Linie, paarExakt, true, FUmgebung.StutzpunktStrecken,
                                        b->Linie, b->WHSt);
        if (d < 0) {
            Distanz = -1;
            DistanzExakt = false;
            return false;
        }
        summe += d;
        alleExakt = alleExakt && paarExakt;
    }
    Distanz = summe;
    DistanzExakt = alleExakt;
    return DistanzExakt;
}

// ---- intermediate stops ----

namespace {

// The trip of a leg in its line plan, and what every intermediate stop inserted into the leg takes over.
struct TZwischenhaltQuelle {
    TLinienPlan& Plan;
    int Fahrt;
    std::int32_t Tag;
    const TFahrtPunkt& Start;
    bool Niederflur;
    std::string LinieWahr;  // the external line name, else the line without direction
    int Versatz = 0;        // minutes: 24 hours for a trip of the day before's plan
};

// Applies the source's day offset, so every lookup below sees the leg's own timeline.
int ZeitAnZeile(const TZwischenhaltQuelle& q, int zeile) {
    return ZeitAnZeile(q.Plan, q.Fahrt, zeile, q.Versatz);
}

// The remark the timetable gives the trip at the row; empty when it has none.
std::string AnmerkungAnZeile(const TZwischenhaltQuelle& q, int zeile) {
    TLinienPlan& plan = q.Plan;
    return plan.Anmerkungen->AnmerkungsText(plan.Linie, q.Tag, plan.GetFussnote(q.Fahrt), zeile, q.Fahrt,
                                            ZeitAnZeile(q, zeile),
                                            plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)]);
}

// The intermediate stop at the row: the stop and time from the plan, the leg's data from its start point; a
// remark makes it a change of vehicle with that text.
std::unique_ptr<TFahrtPunkt> Zwischenhalt(const TZwischenhaltQuelle& q, int zeile,
                                          const std::string& anmerkung) {
    const TLinienPlan& plan = q.Plan;
    const TFahrtPunkt& start = q.Start;
    const auto z = static_cast<std::size_t>(zeile);
    auto p = std::make_unique<TFahrtPunkt>();
    p->Art = TFahrtPunkt::ArtZwischenhalt;
    p->HSt = plan.HStNummer[z];
    p->WHSt = plan.ZugeordneteHStNummer[z];
    p->HStByte = plan.GetHStFlags(zeile) | (q.Niederflur ? TTeilFahrt::HBBarrierefrei : 0);
    p->HStAttr = plan.HStAttribute.GetAttribut(zeile);
    p->Pos = zeile;
    p->BedarfHaltAus = plan.BedarfHalte.IstBedarfHalt(1, q.Fahrt, zeile);
    // A remark turns the stop into a vehicle-change point, and the remark becomes its text.
    if (!anmerkung.empty()) {
        p->FahrzeugWechsel = true;
        p->FahrzeugWechselText = anmerkung;
    }
    p->Zeit = ZeitAnZeile(q, zeile);
    p->Linie = plan.Linie;
    p->LinieWahr = q.LinieWahr;
    p->VMittel = plan.VMittel;
    // The leg-wide values are copied from the start point, so the new stop prints like the rest of
    // its leg.
    p->Endstation = start.Endstation;
    p->WEndstation = start.WEndstation;
    p->Fussnote = start.Fussnote;
    p->LinFussnote = start.LinFussnote;
    p->Einstieg = start.Einstieg;
    p->MinUmstZeit = start.MinUmstZeit;
    p->MinUmstZeitOhneErh = start.MinUmstZeitOhneErh;
    p->KnappHinweis = start.KnappHinweis;
    p->EndHB = start.EndHB;
    p->LB = start.LB;
    p->FahrtByte = start.FahrtByte;
    p->FahrtNr = start.FahrtNr;
    p->Vortag = start.Vortag;
    p->FahrtAttribute = start.FahrtAttribute;
    return p;
}

// The candidate rows in the order they are inserted: each goes directly after the leg start, so they come
// latest first - the leg's rows at the end time, the plan's rows at every minute in between, the leg's rows
// at the start time.
std::vector<int> ZwischenhaltKandidaten(const TZwischenhaltQuelle& q, int startZeile, int endZeile,
                                        int startZeit, int endZeit) {
    std::vector<int> zeilen;
    for (int r = endZeile - 1; r > startZeile; --r)
        if (ZeitAnZeile(q, r) == endZeit) zeilen.push_back(r);
    // These loops work in minutes, so an hour boundary such as 0959 to 1000 steps correctly.
    for (int m = HHMMZuMinuten(endZeit) - 1; m > HHMMZuMinuten(startZeit); --m) {
        const int t = MinutenZuHHMM(m);
        for (int r = q.Plan.GetHStAnz(); r >= 1; --r)
            if (ZeitAnZeile(q, r) == t) zeilen.push_back(r);
    }
    for (int r = endZeile - 1; r > startZeile; --r)
        if (ZeitAnZeile(q, r) == startZeit) zeilen.push_back(r);
    return zeilen;
}

// The first trip of the plan that runs the leg, with its start and end rows; 0 when none does.
int FahrtDesLegs(const TLinienPlan& plan, const TFahrtPunkt& start, const TFahrtPunkt& ende, int& startZeile,
                 int& endZeile, int versatz = 0) {
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
        if (FahrtImPlan(plan, f, start, ende, startZeile, endZeile, versatz)) return f;
    return 0;
}

}  // namespace

// The start of the leg at point i (its end too names it) when it is a leg of a vehicle, else 0.
int TAnzeigeFahrt::FahrzeugLegAn(int i) const {
    if (Punkt(i) && Punkt(i)->Art == TFahrtPunkt::ArtEnde && Punkt(i - 1) &&
        Punkt(i - 1)->Art == TFahrtPunkt::ArtStart)
        --i;
    const TFahrtPunkt* start = Punkt(i);
    const TFahrtPunkt* ende = Punkt(i + 1);
    if (!start || !ende || start->Art != TFahrtPunkt::ArtStart || ende->Art != TFahrtPunkt::ArtEnde ||
        start->VMittel == vmFussweg)
        return 0;
    return i;
}

// Works only on a leg that shows no intermediate stops yet (see FahrzeugLegAn); for any other i
// nothing happens.
void TAnzeigeFahrt::ZwischenhalteEinfugen(int i, int modus) {
    i = FahrzeugLegAn(i);
    if (i == 0 || !FUmgebung.Gesamtfahrplan) return;
    const TFahrtPunkt* start = Punkt(i);
    const TFahrtPunkt* ende = Punkt(i + 1);

    // A leg in the small hours may ride a trip of the day before's plan, from 24:00 on there (marked by
    // the search; a journey read from a file has lost the mark, so such a leg is looked for there too,
    // and marked when it is found there only).
    std::int32_t tag = start->Vortag                  ? VTagV
                       : start->VMittel == vmNachtBus ? (start->Zeit < 1201 ? VTagV : FTag)
                                                      : VTag;
    int versatz = start->Vortag ? VortagMinuten : 0;
    std::shared_ptr<TLinienPlan> plan = FUmgebung.Gesamtfahrplan->LinienPlanHolen(start->Linie, tag);
    int startZeile = 0;
    int endZeile = 0;
    int fahrt = plan ? FahrtDesLegs(*plan, *start, *ende, startZeile, endZeile, versatz) : 0;
    // Falls back to the day before's plan, shifted 24 hours, for unmarked legs with a time of day.
    // When the trip is found only there, both points of the leg are marked so later calls go
    // straight to that plan.
    if (fahrt == 0 && !start->Vortag && start->VMittel != vmNachtBus && start->Zeit >= 0 &&
        start->Zeit < 2400) {
        if (auto vortag = FUmgebung.Gesamtfahrplan->LinienPlanHolen(start->Linie, VTagV)) {
            if (const int f = FahrtDesLegs(*vortag, *start, *ende, startZeile, endZeile, VortagMinuten);
                f != 0) {
                plan = std::move(vortag);
                tag = VTagV;
                fahrt = f;
                versatz = VortagMinuten;
                Punkt(i)->Vortag = true;
                Punkt(i + 1)->Vortag = true;
            }
        }
    }
    if (!plan) {
        Meldung("Fahrplan der Linie " + start->Linie + " nicht gefunden.");
        return;
    }
    if (fahrt == 0) {
        Meldung("Keine passende Fahrt im Fahrplan gefunden.");
        return;
    }

    TGesamtfahrplan& gesamt = *FUmgebung.Gesamtfahrplan;
    // The plan stays locked while rows are read, and the guard unlocks it on every return below.
    gesamt.LinienPlanSperren(plan.get());
    TBeimVerlassen freigeben([&gesamt, &plan] { gesamt.LinienPlanFreigeben(plan.get()); });

    // In remark mode the timetable remarks are attached to the plan first, so AnmerkungAnZeile can
    // find them.
    if (modus == ZwischenhalteMitAnmerkung) plan->AnmerkungenUbernehmen(FUmgebung.FahrplanAnmerkungen);

    const std::string ohneRichtung = LinieOhneRichtung(plan->Linie);
    const bool niederflur =
        (FUmgebung.LinienMerkmale && FUmgebung.LinienMerkmale->HatMerkmal(ohneRichtung, MerkmalNiederflur)) ||
        start->FahrtByte == 128;
    const TZwischenhaltQuelle quelle{
        *plan,  fahrt, tag, *start, niederflur, plan->ExtLinie.empty() ? ohneRichtung : plan->ExtLinie,
        versatz};

    bool zuviele = false;
    // The candidates are computed once from the times before any insertion, and every point goes
    // in at i + 1.
    for (const int zeile : ZwischenhaltKandidaten(quelle, startZeile, endZeile, start->Zeit, ende->Zeit)) {
        if (plan->IstAnschlusszeile(zeile)) continue;
        const std::string text = AnmerkungAnZeile(quelle, zeile);
        // In remark mode rows without a remark are skipped, so a leg can end up with none.
        if (modus == ZwischenhalteMitAnmerkung && text.empty()) continue;
        // A failed insertion is only noted; the loop still runs to the end and the message appears
        // once.
        if (!Einfugen(i + 1, Zwischenhalt(quelle, zeile, text))) zuviele = true;
        // The first usable candidate is the latest one, so the penultimate mode stops after
        // inserting the stop just before the end.
        if (modus == ZwischenhalteVorletzter) break;
    }

    if (zuviele) Meldung("Zuviele Fahrtpunkte. Nicht alle wurden übernommen.");
}

// Walks back to the start of the leg holding i, steps past it, and deletes intermediate stops
// until the next non-intermediate point. Called on an end point, it clears that whole leg.
void TAnzeigeFahrt::ZwischenhalteEntfernen(int i) {
    if (!Punkt(i)) return;
    while (i > 1 && Punkt(i)->Art != TFahrtPunkt::ArtStart) --i;
    if (Punkt(i)->Art == TFahrtPunkt::ArtStart) ++i;
    while (Punkt(i) && Punkt(i)->Art == TFahrtPunkt::ArtZwischenhalt) Loschen(i);
}

// The first and last points are never removed, even when they are intermediate stops.
void TAnzeigeFahrt::ZwischenhaltLoschen(int i) {
    if (i > 1 && i < Anzahl() && Punkt(i)->Art == TFahrtPunkt::ArtZwischenhalt) Loschen(i);
}

bool TAnzeigeFahrt::HatZwischenhalte(int i) const {
    const TFahrtPunkt* p = Punkt(i);
    if (!p) return false;
    auto zwischenhalt = [](const TFahrtPunkt* q) { return q && q->Art == TFahrtPunkt::ArtZwischenhalt; };
    switch (p->Art) {
        case TFahrtPunkt::ArtZwischenhalt:
            return true;
        case TFahrtPunkt::ArtStart:
            return zwischenhalt(Punkt(i + 1));
        case TFahrtPunkt::ArtEnde:
            return zwischenhalt(Punkt(i - 1));
        default:
            return false;
    }
}

// Every leg's intermediate stops are cleared first, so stops removed in the window disappear from
// the journey too. teil counts leg starts, so leg k is the (k+1)th start point; this only matches
// while the points keep the order AusFahrt gave them.
void TAnzeigeFahrt::ZwischenhalteZurueckschreiben(TFahrt& fahrt) const {
    for (int k = 0; k < fahrt.TeilFahrten.Count(); ++k)
        if (TTeilFahrt* t = fahrt.TeilFahrten.GetItem(k)) t->TFZwischenhalte.Clear();
    int teil = -1;
    for (int i = 1; i <= Anzahl(); ++i) {
        const TFahrtPunkt* p = Punkt(i);
        if (p->Art == TFahrtPunkt::ArtStart) ++teil;
        if (p->Art != TFahrtPunkt::ArtZwischenhalt) continue;
        TTeilFahrt* t = fahrt.TeilFahrten.GetItem(teil);
        if (!t) continue;
        auto z = std::make_unique<TZwischenhalt>();
        z->ZHHSt = p->HSt;
        z->ZHWHSt = p->WHSt;
        z->ZHZeit = p->Zeit;
        z->ZHPos = p->Pos;
        z->ZHHStByte = p->HStByte;
        z->ZHHStAttr = p->HStAttr;
        z->ZHBedarfHaltAus = p->BedarfHaltAus;
        z->ZHFahrzeugWechsel = p->FahrzeugWechsel;
        z->ZHFahrzeugWechselText = p->FahrzeugWechselText;
        t->TFZwischenhalte.Add(std::move(z));
    }
}

// ---- queries ----

std::int32_t TAnzeigeFahrt::Fahrzeit() const {
    // Gives 0 unless the list begins with a leg start and ends with a leg end; address pseudo
    // points or an edited list can break that.
    if (Anzahl() < 2 || Punkt(1)->Art != TFahrtPunkt::ArtStart ||
        Punkt(Anzahl())->Art != TFahrtPunkt::ArtEnde)
        return 0;
    return HHMMDifferenz(Punkt(Anzahl())->Zeit, Punkt(1)->Zeit);
}

namespace {

// Stops at the first match; an empty list gives false.
template <class Bedingung>
bool IrgendeinPunkt(const TAnzeigeFahrt& a, Bedingung bedingung) {
    for (int i = 1; i <= a.Anzahl(); ++i)
        if (bedingung(*a.Punkt(i))) return true;
    return false;
}

}  // namespace

bool TAnzeigeFahrt::HatBedarfHaltAus() const {
    return IrgendeinPunkt(*this, [](const TFahrtPunkt& p) { return p.BedarfHaltAus; });
}
bool TAnzeigeFahrt::HatTelefonFahrt() const {
    return IrgendeinPunkt(*this, [](const TFahrtPunkt& p) { return (p.FahrtByte & 0x40) != 0; });
}
bool TAnzeigeFahrt::HatKnappHinweis1() const {
    return IrgendeinPunkt(*this,
                          [](const TFahrtPunkt& p) { return p.KnappHinweis == TTeilFahrt::KnappGenau; });
}
bool TAnzeigeFahrt::HatKnappHinweis2() const {
    return IrgendeinPunkt(*this,
                          [](const TFahrtPunkt& p) { return p.KnappHinweis == TTeilFahrt::KnappZuKurz; });
}
bool TAnzeigeFahrt::HatBedarfshaltestelle() const {
    return IrgendeinPunkt(*this,
                          [](const TFahrtPunkt& p) { return (p.HStByte & TTeilFahrt::HBBedarfshalt) != 0; });
}
bool TAnzeigeFahrt::HatGleise() const {
    return IrgendeinPunkt(*this, [](const TFahrtPunkt& p) { return !p.Gleis.empty(); });
}

// Only leg starts count, and only letters A to Z. Each letter is kept once and the result is
// sorted, so starts at B, A, B give "AB".
bool TAnzeigeFahrt::Haltepunkte(std::string& buchstaben) const {
    buchstaben.clear();
    for (int i = 1; i <= Anzahl(); ++i) {
        const TFahrtPunkt* p = Punkt(i);
        const char b = p->Haltepunkt();
        if (p->Art == TFahrtPunkt::ArtStart && b >= 'A' && b <= 'Z' &&
            buchstaben.find(b) == std::string::npos)
            buchstaben += b;
    }
    std::sort(buchstaben.begin(), buchstaben.end());
    return !buchstaben.empty();
}

// Times are hhmm and may pass 2400 for after midnight. A departure after 23:59 counts when the
// arrival is at 30:00 or earlier or when FTag is 2 or 3. Otherwise it counts when VTag is 2 or 3,
// when the arrival is by 0600, or when the departure is 0900 or later and the arrival by 3000.
// Example: 0930 to 1015 with VTag 1 counts; 0700 to 0800 with VTag 1 does not.
bool TAnzeigeFahrt::AusserhalbMoFr6bis9() const {
    if (Anzahl() == 0) return false;
    const TFahrtPunkt* erster = Punkt(1);
    const TFahrtPunkt* letzter = Punkt(Anzahl());
    const int ab = erster->Art == TFahrtPunkt::ArtStart ? erster->Zeit : 0;
    const int an = letzter->Art == TFahrtPunkt::ArtEnde ? letzter->Zeit : 0;
    if (ab > 2399) return an <= 3000 || FTag == 2 || FTag == 3;
    return VTag == 2 || VTag == 3 || an <= 600 || (ab >= 900 && an <= 3000);
}

void TAnzeigeFahrt::AnmerkungsZwischenhalteEinfuegen() {
    // From the end, so that the points filled in do not move the legs still to come.
    for (int p = Anzahl() - 1; p >= 1; --p) {
        // Only a start directly followed by an end qualifies, so legs that already show stops are
        // left as they are.
        const TFahrtPunkt* punkt = Punkt(p);
        const TFahrtPunkt* naechster = Punkt(p + 1);
        if (punkt && naechster && punkt->Art == TFahrtPunkt::ArtStart &&
            naechster->Art == TFahrtPunkt::ArtEnde)
            ZwischenhalteEinfugen(p, ZwischenhalteMitAnmerkung);
    }
}
