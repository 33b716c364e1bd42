/*
 * Builds the plan. Erstellen empties it, checks the stop, writes the via heading, binds a planner
 * for a calendar day, then reads every line's timetables for each traffic-day type. Each row of
 * the stop passes through ZeileEinlesen: HaltGilt filters the calls, AbfahrtUndAnkunftSetzen fills
 * the departure and arrival halves, and the entry is either added or merged into an earlier entry
 * for the same call. Afterwards split calls are paired, the entries are stably sorted, and
 * footnotes and stop points are collected from the sorted list. FUmgebung exists only while
 * Erstellen runs for a calendar day.
 */
#include "line_outputs/abanplan/AbAnPlan.h"

#include <algorithm>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Transport mode number, compared with LinienVerkehrsmittel and with the timetable's VMittel.
constexpr int NachtBus = 12;
// Noon as hhmm; night-bus times are split at this value between the two reading passes.
constexpr int Mittag = 1200;

// Empty when no stop table is loaded.
std::string NameOhneMarke(std::int32_t hst) {
    return Haltestellen ? HaltestellenNameBereinigen(Haltestellen->GetName(hst), 1) : std::string();
}

}  // namespace

// ---- sort orders ----

int AbAnPlanEintragRang(const TAbAnPlanEintrag& e) {
    // Ranks entries that share a time, and the first test that matches decides. Entries without a
    // destination come first (Art 0 before other Art values), then Art 1, then those without an
    // origin (other Art values before Art 0), then the rest.
    if (e.Art == 0 && e.ZielNr == 0) return 0;
    if (e.Art != 0 && e.ZielNr == 0) return 1;
    if (e.Art == 1) return 2;
    if (e.Art != 0 && e.HerkunftNr == 0) return 3;
    if (e.Art == 0 && e.HerkunftNr == 0) return 4;
    return 5;
}

// Returns a negative, zero or positive value, comparing time, then rank, then the line key text.
int AbAnPlanVergleichZeit(const TAbAnPlanEintrag* a, const TAbAnPlanEintrag* b) {
    if (a->Zeit != b->Zeit) return a->Zeit - b->Zeit;
    const int rang = AbAnPlanEintragRang(*a) - AbAnPlanEintragRang(*b);
    if (rang != 0) return rang;
    return a->LinieRichtung.compare(b->LinieRichtung);
}

int AbAnPlanVergleichVTagZeit(const TAbAnPlanEintrag* a, const TAbAnPlanEintrag* b) {
    // Traffic-day type first, for plans that cover several types.
    if (a->VTag != b->VTag) return a->VTag - b->VTag;
    return AbAnPlanVergleichZeit(a, b);
}

// ---- the plan ----

struct TAbAnPlan::TUmgebung {
    TPlanerUmgebung Planer;
};

TAbAnPlan::TAbAnPlan() = default;
TAbAnPlan::~TAbAnPlan() = default;

// Linear scan that returns the lowest matching index, so a later duplicate is never found while an
// earlier one exists.
int TAbAnPlan::EintragSuchen(const std::string& linieRichtung, std::int32_t fahrt, std::int32_t zeile,
                             std::int32_t vtag) const {
    for (int i = 0; i < Count(); ++i) {
        const TAbAnPlanEintrag* e = Items(i);
        if (e->LinieRichtung == linieRichtung && e->Fahrt == fahrt && e->Zeile == zeile &&
            (vtag == 0 || e->VTag == vtag))
            return i;
    }
    return -1;
}

void TAbAnPlan::Erstellen(const TAbAnPlanDaten& daten, const TIntegerList& vtage) {
    // A plan built again starts empty.
    Clear();
    Fussnoten.Clear();
    Haltepunkte.Clear();
    UberText.clear();
    Daten.Assign(daten);

    // Checked after the reset and Assign, so a refused stop leaves an empty plan holding the new
    // settings; without a stop table the message shows the number instead of the name.
    if (!Haltestellen || !Haltestellen->IstEchteHaltestelle(Daten.HSt))
        throw EQdException("\"" + (Haltestellen ? Haltestellen->GetName(Daten.HSt) : std::to_string(Daten.HSt)) +
                           "\" ist keine Haltestelle.");

    if (Daten.Uber1 != 0) {
        // Example: Uber1 A, Uber2 B and UberUnd false give "(nur Fahrten über A oder B)".
        UberText = "(nur Fahrten über " + NameOhneMarke(Daten.Uber1);
        if (Daten.Uber2 != 0) UberText += (Daten.UberUnd ? " und " : " oder ") + NameOhneMarke(Daten.Uber2);
        UberText += ")";
    }

    // The calendar day asks the planner whether a trip runs on the travel day.
    FUmgebung.reset();
    // Only a calendar day needs the planner; with AllgTag the pointer stays null and HaltGilt
    // returns before it would use it.
    if (!Daten.AllgTag) {
        FUmgebung = std::make_unique<TUmgebung>();
        PlanerUmgebungBinden(FUmgebung->Planer);
    }
    // Releases the planner on every way out of Erstellen, thrown exceptions included, so it never
    // outlives the build.
    struct TUmgebungFreigeben {
        std::unique_ptr<TUmgebung>& U;
        ~TUmgebungFreigeben() { U.reset(); }
    } freigeben{FUmgebung};

    TMyStringList linien;
    LinienErmitteln(linien);
    // A line given without a direction is read as H and R when those are chosen, and every line is
    // also read under its own name.
    for (const std::string& linie : linien) {
        if (linie.empty()) continue;
        if (!LinieHatRichtung(linie)) {
            if (Daten.RichtungH) LinieEinlesen(linie, "H", vtage);
            if (Daten.RichtungR) LinieEinlesen(linie, "R", vtage);
        }
        LinieEinlesen(linie, "", vtage);
    }

    // Pairing runs before sorting; sorting moves only pointers, so Partner links stay valid, and
    // footnotes are numbered by their first use in the sorted entries.
    AufteilungenVerbinden();
    Sortieren();
    FussnotenSammeln();
    HaltepunkteSammeln();
}

void TAbAnPlan::LinienErmitteln(TMyStringList& linien) const {
    linien.Clear();
    TMyStringList bedient;
    // Without a stop table no line serves the stop.
    if (HaltestellenTabelle) HaltestellenTabelle->GetLinien(Daten.HSt, bedient);
    TMyStringList ohneFusswege;
    for (const std::string& linie : bedient)
        if (!IstFusswegLinie(linie)) ohneFusswege.Add(linie);
    if (Daten.Linien.IsEmpty()) {
        linien.AddStrings(ohneFusswege);
        return;
    }
    // A chosen line is kept, in the chosen order and with its direction, when its name without
    // direction serves the stop.
    for (const std::string& linie : Daten.Linien)
        if (ohneFusswege.Contains(LinieOhneRichtung(linie))) linien.Add(linie);
}

void TAbAnPlan::LinieEinlesen(const std::string& linie, const std::string& richtung, const TIntegerList& vtage) {
    if (!Gesamtfahrplan) return;
    const std::string schluessel = linie + richtung;
    // Night-bus lines on a calendar day are read twice: pass 0 from each requested type, pass 1
    // from the travel day's VTagFolgenacht type; HaltGilt splits their times at noon between the
    // passes.
    const int passe = !Daten.AllgTag && LinienVerkehrsmittel(schluessel) == NachtBus ? 2 : 1;
    TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
    for (int i = 0; i < vtage.Count(); ++i) {
        for (int pass = 0; pass < passe; ++pass) {
            // Keeps the window responsive during long reads.
            EreignissePumpen();
            const std::int32_t vtag = pass == 0 ? vtage[i] : Daten.Fahrttag->VTagFolgenacht;
            // The bracket releases the plan held before and, at its end, the last one.
            const TLinienPlan* plan = klammer.Holen(schluessel, vtag);
            // A line without a timetable of this type is skipped.
            if (!plan) continue;
            // Rows are 1-based; every row of the stop is read, so a line that calls there twice
            // gives both rows.
            for (int r = 1; r <= plan->GetHStAnz(); ++r) {
                const auto z = static_cast<std::size_t>(r);
                if (plan->HStNummer[z] != Daten.HSt) continue;
                // With one stop point chosen, only rows assigned to it are read.
                if (Daten.WHSt != 0 && plan->ZugeordneteHStNummer[z] != Daten.WHSt) continue;
                ZeileEinlesen(*plan, schluessel, r, pass);
                EreignissePumpen();
            }
        }
    }
}

void TAbAnPlan::AbfahrtAnkunftMoglich(const TLinienPlan& plan, int zeile, bool& ab, bool& an) const {
    ab = an = false;
    if (zeile < 1 || zeile > plan.GetHStAnz()) return;
    // With HStBetrieblich, a row of a doubled ring section gives neither.
    if (Daten.HStBetrieblich && plan.IstDoppelterRingabschnitt(zeile)) return;
    const THaltestelle* h = plan.GetHaltestelle(zeile);
    if (!h || h->Nummer == 0 || !h->IstEchteHaltestelle()) return;
    // Consecutive rows of one stop point form one call: the last of them departs and the first
    // arrives. Example: rows 4 and 5 at the same stop point; row 4 only arrives, row 5 only
    // departs.
    ab = zeile == plan.GetHStAnz() || !plan.IstGleicherHaltepunkt(zeile + 1, zeile);
    // A non-empty AbBereiche lists the letters allowed for departures; a row without a letter is
    // refused, and arrivals are not affected.
    if (ab && !Daten.AbBereiche.empty()) {
        const char buchstabe = HaltepunktBuchstabe(plan.GetHStFlags(zeile));
        ab = buchstabe != 0 && Daten.AbBereiche.find(buchstabe) != std::string::npos;
    }
    an = zeile == 1 || !plan.IstGleicherHaltepunkt(zeile - 1, zeile);
}

bool TAbAnPlan::UberPruefen(const TLinienPlan& plan, int fahrt, int zeile, bool ankunft) const {
    // Without a via filter every trip passes.
    if (Daten.Uber1 == 0 && Daten.Uber2 == 0) return true;
    // Times compare without their alighting and boarding marks; rows without a time are not served.
    const int c = ZeitOhneHaltMarke(plan.GetZeit(fahrt, zeile));
    bool uber1 = false, uber2 = false;
    for (int q = 1; q <= plan.GetHStAnz(); ++q) {
        const int t = ZeitOhneHaltMarke(plan.GetZeit(fahrt, q));
        if (!IstZeitwert(t)) continue;
        // For an arrival, the rows passed are those earlier in time, with ties broken by row
        // order; for a departure, those later. Example: a departure at row 3 at 1005; row 5 at
        // 1005 counts and row 2 at 1005 does not.
        const bool passiert = ankunft ? (t < c || (t == c && q < zeile)) : (t > c || (t == c && q > zeile));
        if (!passiert) continue;
        const std::int32_t hst = plan.HStNummer[static_cast<std::size_t>(q)];
        if (Daten.Uber1 != 0 && hst == Daten.Uber1) uber1 = true;
        if (Daten.Uber2 != 0 && hst == Daten.Uber2) uber2 = true;
    }
    // With UberUnd each via stop that is set must be passed; otherwise any one suffices.
    if (Daten.UberUnd) return (Daten.Uber1 == 0 || uber1) && (Daten.Uber2 == 0 || uber2);
    return uber1 || uber2;
}

void TAbAnPlan::ZeileEinlesen(const TLinienPlan& plan, const std::string& schluessel, int r, int pass) {
    bool ab = false, an = false;
    AbfahrtAnkunftMoglich(plan, r, ab, an);
    // Rows that permit neither departures nor arrivals are skipped before the trips are walked.
    if (!ab && !an) return;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        // Built fresh for each trip, because HaltGilt narrows the arrival permission.
        THalt halt{ab, an};
        if (!HaltGilt(plan, f, r, pass, halt)) continue;
        auto e = std::make_unique<TAbAnPlanEintrag>();
        AbfahrtUndAnkunftSetzen(*e, plan, f, r, halt);
        // A call with both halves refused (destination or start row, via test) is dropped.
        if (e->HerkunftNr <= 0 && e->ZielNr <= 0) continue;
        EintragFuellen(*e, plan, schluessel, f, r, halt.Zeit);
        // When the entry is merged, e is freed at the end of this iteration.
        if (!HaelfteErgaenzen(*e)) Add(std::move(e));
    }
}

bool TAbAnPlan::HaltGilt(const TLinienPlan& plan, int f, int r, int pass, THalt& halt) const {
    const int wert = plan.GetZeit(f, r);
    // A boarding-only time counts as a departure only; alighting-only times and times with both marks
    // stay out, like their on-demand ranges.
    const bool nurEinstieg = IstNurEinstiegZeit(wert);
    const int t = nurEinstieg ? ZeitOhneHaltMarke(wert) : wert;
    if (!IstZeitwert(t)) return false;
    halt.Zeit = t;
    halt.An = halt.An && !nurEinstieg;
    if (!halt.Ab && !halt.An) return false;
    const bool nachtBus = plan.VMittel == NachtBus;
    // Pass 0 takes every time of other modes and night-bus times before noon; pass 1 takes only
    // night-bus times after noon. A night-bus time of exactly 1200 is taken by neither pass.
    if (pass == 0 ? !(t < Mittag || !nachtBus) : !(t > Mittag && nachtBus)) return false;
    if (!plan.IstFahrtAktiv(f)) return false;
    if (!Daten.MitAST && plan.IstASTFahrt(f)) return false;
    if (plan.BedarfHalte.IstBedarfHalt(+1, f, r)) return false;
    // The window bounds are inclusive and compared as hhmm integers.
    if (t < Daten.VonZeit || t > Daten.BisZeit) return false;
    if (Daten.AllgTag) return true;
    // Set by Erstellen whenever AllgTag is false, so non-null here; either half running on the
    // travel day takes the call.
    const TPlanerUmgebung& u = FUmgebung->Planer;
    return (halt.Ab && FahrtVerkehrtAmFahrttag(u, plan, *Daten.Fahrttag, f, 0, r)) ||
           (halt.An && FahrtVerkehrtAmFahrttag(u, plan, *Daten.Fahrttag, f, r, 0));
}

void TAbAnPlan::AbfahrtUndAnkunftSetzen(TAbAnPlanEintrag& e, const TLinienPlan& plan, int f, int r,
                                        const THalt& halt) const {
    if (halt.Ab && UberPruefen(plan, f, r, false) && r != plan.ZielHStPos(f, Daten.ZieleBetrieblich) &&
        !plan.IstNurAussteigen(r)) {
        e.ZielNr = plan.FahrtZielHStNummer(f, Daten.ZieleBetrieblich);
        if (Daten.Zwischenziele) {
            TIntegerList zwischenziele;
            plan.ZwischenzieleZwischen(f, r, plan.ZielHStPos(f, Daten.ZieleBetrieblich), zwischenziele);
            // Only the first intermediate destination between this row and the destination row is
            // kept.
            if (!zwischenziele.IsEmpty()) e.ZwischenzielNr = zwischenziele.First();
        }
    }
    if (halt.An && UberPruefen(plan, f, r, true)) {
        const int start = plan.StartHStPos(f, Daten.ZieleBetrieblich);
        // A start position below 1 leaves the origin unset; the origin is the stop point assigned
        // to the start row.
        if (r != start && !plan.IstNurEinsteigen(r) && start >= 1)
            e.HerkunftNr = plan.ZugeordneteHStNummer[static_cast<std::size_t>(start)];
    }
}

void TAbAnPlan::EintragFuellen(TAbAnPlanEintrag& e, const TLinienPlan& plan, const std::string& schluessel,
                               int f, int r, int t) const {
    e.LinieRichtung = schluessel;
    e.ExtLinie = plan.ExtLinie;
    const TFahrtattribut attribut = plan.GetAttribute(f);
    // The trip's own line name replaces the timetable's external line when it is set.
    e.FahrtLinie = attribut.Linie.empty() ? plan.ExtLinie : attribut.Linie;
    e.VMittel = plan.VMittel;
    e.Fahrt = f;
    // A call spread over two rows of one stop point is filed under the upper row, so its arrival
    // row and departure row share one key and HaelfteErgaenzen can merge them.
    e.Zeile = r > 1 && plan.IstGleicherHaltepunkt(r, r - 1) ? r - 1 : r;
    e.HaltepunktNr = plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
    e.Zeit = t;
    e.VTag = plan.VTag;
    e.LinienFussnote = plan.LinFussnote;
    e.HStAttribut = plan.HStAttribute.GetAttribut(r);
    // A number of 0 or below, or no footnote table, leaves the field unchanged; each flag needs
    // its half to be filled, so the destination and the origin must be set before this runs.
    auto fussnote = [&](std::int32_t nr, std::int32_t& feld, bool& abGilt, bool& anGilt) {
        if (nr <= 0 || !::Fussnoten) return;
        const TFussnote* fn = ::Fussnoten->FussnoteOderStandard(nr);
        feld = nr;
        abGilt = e.ZielNr > 0 && fn && plan.FussnoteTrifftZu(f, e.Zeile, *fn);
        anGilt = e.HerkunftNr > 0 && fn && plan.FussnoteVonTrifftZu(f, e.Zeile, *fn);
    };
    fussnote(plan.GetFussnote1(f), e.Fussnote1, e.Fussnote1Ab, e.Fussnote1An);
    fussnote(plan.GetFussnoteFA(f), e.Fussnote2, e.Fussnote2Ab, e.Fussnote2An);
    // Example: no first footnote and FA footnote 7 give Fussnote1 7 and Fussnote2 0.
    if (e.Fussnote1 == 0) {
        e.Fussnote1 = e.Fussnote2;
        e.Fussnote1Ab = e.Fussnote2Ab;
        e.Fussnote1An = e.Fussnote2An;
        e.Fussnote2 = 0;
        e.Fussnote2Ab = e.Fussnote2An = false;
    }
    // Merging and pairing may still change this value.
    e.Art = e.HerkunftNr > 0 && e.ZielNr > 0 ? TAbAnPlanEintrag::ArtBeide : TAbAnPlanEintrag::ArtEinzeln;
}

bool TAbAnPlan::HaelfteErgaenzen(const TAbAnPlanEintrag& e) {
    // Matches line key, trip, filed row and type; only the first match is tried.
    const int vorhanden = EintragSuchen(e.LinieRichtung, e.Fahrt, e.Zeile, e.VTag);
    if (vorhanden < 0) return false;
    TAbAnPlanEintrag* alt = Items(vorhanden);
    // Different times are two separate calls at one stop point; both stay, and
    // AufteilungenVerbinden pairs them.
    if (alt->Zeit != e.Zeit) return false;
    // A departure-only entry completes an earlier arrival-only one: row 4 arriving at 1005 from A
    // and row 5 departing at 1005 to B, both filed as row 4, become one entry.
    if (e.HerkunftNr <= 0 && alt->ZielNr <= 0) {
        alt->ZielNr = e.ZielNr;
        alt->ZwischenzielNr = e.ZwischenzielNr;
        alt->Fussnote1Ab = e.Fussnote1Ab;
        alt->Fussnote2Ab = e.Fussnote2Ab;
        alt->Art = TAbAnPlanEintrag::ArtBeide;
        return true;
    }
    // The mirror case: an arrival-only entry completes an earlier departure-only one.
    if (e.ZielNr <= 0 && alt->HerkunftNr <= 0) {
        alt->HerkunftNr = e.HerkunftNr;
        alt->Fussnote1An = e.Fussnote1An;
        alt->Fussnote2An = e.Fussnote2An;
        alt->Art = TAbAnPlanEintrag::ArtBeide;
        return true;
    }
    // Halves that overlap: the entry is added on its own.
    return false;
}

void TAbAnPlan::AufteilungenVerbinden() {
    // Links each entry to the first earlier entry of the same call and type. With three such
    // entries, each later one links to the first and overwrites its Partner.
    for (int i = 0; i < Count(); ++i) {
        TAbAnPlanEintrag* ei = Items(i);
        const int j = EintragSuchen(ei->LinieRichtung, ei->Fahrt, ei->Zeile, ei->VTag);
        if (j < 0 || j >= i) continue;
        TAbAnPlanEintrag* ej = Items(j);
        // With equal times the entry read later becomes ArtFrueher.
        if (ei->Zeit > ej->Zeit) {
            ei->Art = TAbAnPlanEintrag::ArtSpaeter;
            ej->Art = TAbAnPlanEintrag::ArtFrueher;
        } else {
            ej->Art = TAbAnPlanEintrag::ArtSpaeter;
            ei->Art = TAbAnPlanEintrag::ArtFrueher;
        }
        ei->Partner = ej;
        ej->Partner = ei;
    }
}

void TAbAnPlan::Sortieren() {
    std::vector<TAbAnPlanEintrag*> eintraege;
    eintraege.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) eintraege.push_back(Items(i));
    // A plan over several types (AllgTag) groups the entries by type first.
    const auto vergleich = Daten.AllgTag ? AbAnPlanVergleichVTagZeit : AbAnPlanVergleichZeit;
    // Stable, so entries equal in every key keep their reading order.
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [vergleich](const TAbAnPlanEintrag* a, const TAbAnPlanEintrag* b) { return vergleich(a, b) < 0; });
    // Only pointers are reordered, so Partner links stay valid.
    for (int i = 0; i < Count(); ++i) SetItem(i, eintraege[static_cast<std::size_t>(i)]);
}

void TAbAnPlan::FussnotenSammeln() {
    Fussnoten.Clear();
    for (int i = 0; i < Count(); ++i) {
        const TAbAnPlanEintrag* e = Items(i);
        // The order of first use over the sorted entries gives FussnotenNummer; a trip footnote
        // counts only when it applies to a half.
        if (e->LinienFussnote > 0) Fussnoten.AddUnique(e->LinienFussnote);
        if (e->Fussnote1 > 0 && (e->Fussnote1Ab || e->Fussnote1An)) Fussnoten.AddUnique(e->Fussnote1);
        if (e->Fussnote2 > 0 && (e->Fussnote2Ab || e->Fussnote2An)) Fussnoten.AddUnique(e->Fussnote2);
        if (e->HStFussnote() > 0) Fussnoten.AddUnique(e->HStFussnote());
    }
}

void TAbAnPlan::HaltepunkteSammeln() {
    Haltepunkte.Clear();
    Haltepunkte.Add(Daten.HSt);
    // With one stop point chosen the list holds only the stop, so MehrereHaltepunkte is false.
    if (Daten.WHSt != 0) return;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t nr = Items(i)->HaltepunktNr;
        // The stop was added first, so AddUnique keeps it once even when an entry uses it as its
        // stop point.
        if (nr > 0) Haltepunkte.AddUnique(nr);
    }
}
