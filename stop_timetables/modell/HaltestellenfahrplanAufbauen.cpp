// The build of a stop timetable: loading the line timetables of the three day types and selecting their
// rows, the selection of departures, the trip types with their letters and the route column, the day
// tables or the regional list, footnotes, destinations, route text and hints.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/zeit/Uhrzeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/FahrtImZeitraum.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/modell/Kennbuchstaben.h"
#include "stop_timetables/modell/PreisangabeText.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/KomplFussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/LinienHinweise.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Which step asks whether a departure is shown; the steps differ in the first two tests.
enum class TAuswahlArt { Fahrttypen, Tabellen, Regional };

// Upper limit on distinct trip types. TypEinordnen returns -1 instead of creating one more, and
// FahrttypenBilden then stops with ZuvieleFahrttypen. Letters are assigned as 'A' plus the type's
// index.
constexpr int MaxFahrttypen = 30;

// One stop of a trip's sequence from the timetable's stop to its destination.
struct TFolgeHalt {
    std::int32_t HSt = 0;
    std::int32_t Flags = 0;
    std::int32_t Attribut = 0;
    // Minutes after the trip's time at the timetable's row: GetZeitMin at this row minus
    // GetZeitMin at that row. The first element of a sequence is therefore always 0.
    std::int32_t Minuten = 0;
};

// A trip type is one distinct sequence of stop and attribute pairs. MinFahrzeit and MaxFahrzeit
// run in step with Folge and hold, per element, the range of running times seen from usable trips.
// ZielHSt and Abstand come from the first trip that created the type.
struct TTypDaten {
    std::vector<TFolgeHalt> Folge;
    std::vector<std::int32_t> MinFahrzeit, MaxFahrzeit;
    std::int32_t ZielHSt = 0;
    // The row distance from the timetable's row to the destination row (d - r) of the creating
    // trip. Later trips of the same type do not change it. TypenOrdnen sorts by it.
    std::int32_t Abstand = 0;
};

// Where the footnotes of a list occur among the trips: bit 1 first footnote, bit 2 attribute footnote.
bool FussnotenErfullt(const TIntegerList& liste, int art, std::int32_t a, std::int32_t b) {
    // a is the first footnote and b the attribute footnote. A positive number matches when the
    // list holds it. A 0 matches only when the list holds 0 and art is exactly that kind's bit
    // alone. Example: list {0, 7} with art 1 accepts a trip without a first footnote; with art 3
    // the 0 matches nothing.
    return (liste.Contains(a) && (a > 0 || (a == 0 && art == 1))) ||
           (liste.Contains(b) && (b > 0 || (b == 0 && art == 2)));
}

// The stop a row of the line timetable is assigned to.
std::int32_t ZugeordneteHSt(const TLinienPlan& p, int r) {
    // The row number indexes ZugeordneteHStNummer as is, so rows count from 1 here just as in the
    // plan's other accessors.
    return p.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
}

// The stop of the timetable's row, its mast, and the how-manieth row of that stop and mast it is.
struct TMastWahl {
    std::int32_t HSt = 0;
    char Haltepunkt = 0;
    // Starts at 1 and is raised for every boarding row of the same stop and mast before the
    // timetable's row. Example: such rows 3, 8 and 12 with the timetable at row 12 give Stelle 3.
    // AndereZeilenWaehlen uses it to pick the matching row of another day type.
    int Stelle = 1;
};

// A row between a trip's stop and its destination counts as a stop of its sequence: a real stop or an
// intermediate destination of the line, where passengers may leave, not on request only and not switched
// off for the notice.
bool AlsZwischenhalt(const TLinienPlan& p, int f, int x) {
    // Without a stop table no row is a real stop, and only an intermediate destination of the line
    // can pass.
    const bool echt =
        Haltestellen && Haltestellen->IstEchteHaltestelle(p.HStNummer[static_cast<std::size_t>(x)]);
    // The request-stop test uses -1 here and +1 in Gezeigt. Both calls pass the trip and the row.
    return (echt || p.IstZwischenzielLinie(x)) && p.IstAussteigenMoglich(x) &&
           !p.BedarfHalte.IstBedarfHalt(-1, f, x) && !p.IstFurAushangDeaktiviert(x);
}

// The running times of a demand-responsive trip (AST) are of no use when they are all 0, or when half the
// stops or more share a time.
bool FahrzeitenNutzbar(bool astFahrt, const std::vector<TFolgeHalt>& folge) {
    // Only AST trips are checked. Every other trip's running times are taken as usable.
    if (!astFahrt) return true;
    std::vector<std::int32_t> minuten;
    for (const TFolgeHalt& h : folge) minuten.push_back(h.Minuten);
    const std::size_t n = minuten.size();
    // std::unique collapses only adjacent duplicates, so the times are sorted first to count
    // distinct values.
    std::sort(minuten.begin(), minuten.end());
    const auto verschiedene =
        static_cast<std::size_t>(std::unique(minuten.begin(), minuten.end()) - minuten.begin());
    // Example: minutes {0, 5, 5, 5} give n 4 and 2 distinct values; 4/2 = 2 ≥ 2, so they are not
    // usable. {0, 3, 7, 12} has 4 distinct values and is usable. With two stops, equal minutes
    // mean the destination is reached at 0.
    return !((n == 1 && folge[0].Minuten == 0) || (n == 2 && folge[0].Minuten == folge[1].Minuten) ||
             (n > 2 && n / 2 >= verschiedene));
}

// Only the stop and attribute of each element decide. Flags and minutes are ignored, so trips with
// different running times share a type and only widen its ranges.
bool GleicheFolge(const TTypDaten& typ, const std::vector<TFolgeHalt>& folge) {
    if (typ.Folge.size() != folge.size()) return false;
    for (std::size_t i = 0; i < folge.size(); ++i)
        if (typ.Folge[i].HSt != folge[i].HSt || typ.Folge[i].Attribut != folge[i].Attribut) return false;
    return true;
}

// Used to drop a departure already in the hour row. An example is the same trip at two selected
// rows with equal minute, letter, footnotes and attributes.
bool GleicheAbfahrt(const TAbfahrtsMinute& a, const TAbfahrtsMinute& d) {
    return a.Minute == d.Minute && a.Buchstabe == d.Buchstabe && a.Fussnote == d.Fussnote &&
           a.FussnoteFA == d.FussnoteFA && a.FussnoteFahrt == d.FussnoteFahrt &&
           a.Fahrtflags == d.Fahrtflags && a.HerkunftVTag == d.HerkunftVTag && a.AttrLinie == d.AttrLinie &&
           a.AttrVMittel == d.AttrVMittel;
}

// A letter code shared by several footnotes is given to none of them.
void MehrfacheBuchstabenLoeschen(TIntegerList& buchstaben) {
    // Example: [3, 5, 3, 0, 3] becomes [0, 5, 0, 0, 0]. The later copies are cleared in the inner
    // loop and the first one afterwards. 0 stands for no letter.
    for (int i = 0; i < buchstaben.Count(); ++i) {
        const std::int32_t b = buchstaben[i];
        if (b == 0) continue;
        bool mehrfach = false;
        for (int j = i + 1; j < buchstaben.Count(); ++j)
            if (buchstaben[j] == b) {
                buchstaben.Put(j, 0);
                mehrfach = true;
            }
        if (mehrfach) buchstaben.Put(i, 0);
    }
}

// The footnotes with a letter code first, each group by number.
void FussnotenOrdnen(TIntegerList& nummern, TIntegerList& buchstaben) {
    // An exchange sort that swaps both parallel lists together, so each number keeps its letter.
    // Example: numbers [9, 4, 2] with a letter only on 4 end as [4, 2, 9].
    for (int p = 0; p < nummern.Count(); ++p)
        for (int q = p + 1; q < nummern.Count(); ++q) {
            const bool pBuchstabe = buchstaben[p] != 0, qBuchstabe = buchstaben[q] != 0;
            if ((!pBuchstabe && qBuchstabe) || (pBuchstabe == qBuchstabe && nummern[q] < nummern[p])) {
                nummern.Exchange(p, q);
                buchstaben.Exchange(p, q);
            }
        }
}

}  // namespace

// Holds the state of one Aufbauen run and writes its results into the timetable H. The day-type
// arrays have four slots, with index 0 unused.
struct THaltestellenfahrplan::TArbeitsdaten {
    explicit TArbeitsdaten(THaltestellenfahrplan& h) : H(h) {}

    THaltestellenfahrplan& H;
    // Index 1..3 by day type.
    std::array<std::unique_ptr<TLinienPlan>, 4> Plan;
    // Per day type, the chosen plan rows, numbered from 1. Position k in this list is the inner
    // index of Buchstaben and Kennbuchstaben for the same row.
    std::array<std::vector<int>, 4> Zeilen;
    // Per day type, trip (0-based) and selected row: the trip-type letter, 0 while the trip has none.
    std::array<std::vector<std::vector<char>>, 4> Buchstaben;
    // Per day type, trip (0-based) and selected row, the code list handed to
    // TKennbuchstaben::FahrtVersorgen in format 5 and copied into the regional list's departures.
    std::array<std::vector<std::vector<TIntegerList>>, 4> Kennbuchstaben;
    // After TypenOrdnen, a type's index equals its letter minus 'A', and KolonneAufbauen relies on
    // that.
    std::vector<TTypDaten> Typen;
    // Owns a calendar day list that KalenderzeilenFurLauf may create. It lives as long as the work
    // data, so Kalendertage can point into it.
    std::unique_ptr<TKalenderTagesListe> Kalenderzeilen;
    const TKalenderTagesListe* Kalendertage = nullptr;  // Kalenderzeilen or those of the print run
    TQuoradaKalender* Kalender = nullptr;

    // Returns nullptr when there is no footnote table or when fn is 0 or below. Callers test the
    // pointer before reading FN or ST1.
    const TFussnote* Fussnote(std::int32_t fn) const {
        return ::Fussnoten && fn > 0 ? ::Fussnoten->FindFussnote(fn) : nullptr;
    }

    void PlaneLaden(const std::string& linie, int vtag, int hstPosition);
    std::unique_ptr<TLinienPlan> PlanLesen(const std::string& linie, int t) const;
    TMastWahl EigeneZeilenWaehlen(int v, int hstPosition);
    void AndereZeilenWaehlen(int t, const TMastWahl& wahl);
    void FussnotenArtenBestimmen();
    bool Gezeigt(int t, int fahrt, int r, TAuswahlArt art) const;
    bool ZeitGezeigt(int zeit, TAuswahlArt art) const;
    bool FahrtGezeigt(const TLinienPlan& p, int f) const;
    bool NachFussnotenGezeigt(const TLinienPlan& p, int f, int r) const;
    int FahrttypenBilden();
    std::vector<TFolgeHalt> FolgeBilden(const TLinienPlan& p, int f, int r, int d) const;
    int TypEinordnen(const std::vector<TFolgeHalt>& folge, bool nutzbar, std::int32_t zielHSt, int abstand);
    void TypenOrdnen();
    int KolonneAufbauen();
    void ZieleSammeln();
    void VerlaufLesen();
    void StundenZeileFullen(int t, int h, const std::vector<std::vector<char>>& gezeigt);
    std::unique_ptr<TAbfahrtsMinute> AbfahrtBilden(int t, int f, std::size_t k, int r);
    void AbZeitTabellenFullen();
    void IhrBusAbfahrtenFullen();
    void FussnotenSammeln();
    void FussnoteMerken(std::int32_t n);
    void FussnotenDerListeMerken();
    void FussnotenDerTabellenMerken();
    void HinweiseLesen();
    void AttrLinieMerken(const TFahrtattribut& attr);
};

// The own day type is read first, because its stop, mast and Stelle steer the row choice of the
// other two. If it is not read, the default TMastWahl (stop 0, mast 0, Stelle 1) is used for them.
// Finally the letter and code arrays are sized to trips × selected rows, zero-filled, and left
// empty for plans not read.
void THaltestellenfahrplan::TArbeitsdaten::PlaneLaden(const std::string& linie, int v, int hstPosition) {
    // The alias names come from the line list record found by the line without its direction.
    if (Linienliste)
        if (const TLinienlisteRec* rec = Linienliste->FindLinie(LinieOhneRichtung(linie)))
            H.Aliasnamen.Assign(rec->ALIASLIN);

    TMastWahl wahl;
    Plan[v] = PlanLesen(linie, v);
    // A row outside the plan cannot be the timetable's stop: the plan counts as not read.
    if (Plan[v] && (hstPosition < 1 || hstPosition > Plan[v]->GetHStAnz())) Plan[v].reset();
    if (Plan[v]) wahl = EigeneZeilenWaehlen(v, hstPosition);
    for (int t = 1; t <= 3; ++t) {
        if (t == v) continue;
        Plan[t] = PlanLesen(linie, t);
        if (Plan[t]) AndereZeilenWaehlen(t, wahl);
    }
    for (int t = 1; t <= 3; ++t) {
        // Set when all masts are shown and any day type selected more than one row.
        if (H.Einstellungen.AlleMasten && Zeilen[t].size() > 1) H.MehrereHaltepunkte = true;
        const int fahrten = Plan[t] ? Plan[t]->GetFahrtenAnzahl() : 0;
        Buchstaben[t].assign(static_cast<std::size_t>(fahrten), std::vector<char>(Zeilen[t].size(), 0));
        Kennbuchstaben[t].assign(static_cast<std::size_t>(fahrten),
                                 std::vector<TIntegerList>(Zeilen[t].size()));
    }
}

std::unique_ptr<TLinienPlan> THaltestellenfahrplan::TArbeitsdaten::PlanLesen(const std::string& linie,
                                                                             int t) const {
    // The plan is built against the global stop table. Without a total timetable, or when the line
    // cannot be read for day type t, nullptr is returned.
    auto plan = std::make_unique<TLinienPlan>(Haltestellen);
    if (!Gesamtfahrplan || !Gesamtfahrplan->LinienPlanLesen(linie, t, *plan))
        return std::unique_ptr<TLinienPlan>();
    return plan;
}

// The rows of the timetable's own day type: its row, or with all masts every row of the stop where
// passengers board, or with all equal masts those of its mast.
TMastWahl THaltestellenfahrplan::TArbeitsdaten::EigeneZeilenWaehlen(int v, int hstPosition) {
    const THStPlanDaten& e = H.Einstellungen;
    const TLinienPlan& p = *Plan[v];
    // Marks the own plan as loaded before any row is chosen.
    H.PlanGeladen[v] = true;
    TMastWahl wahl;
    wahl.HSt = ZugeordneteHSt(p, hstPosition);
    wahl.Haltepunkt = p.GetHaltepunkt(hstPosition);
    // A mast of 0 turns the equal-mast selection off, and the single row is used instead.
    const bool gleicheMasten = e.AlleGleichenMasten && wahl.Haltepunkt != 0;
    for (int r = 1; r <= p.GetHStAnz(); ++r) {
        // Rows where boarding is impossible, or that belong to another stop, are neither collected
        // nor counted for Stelle.
        if (!p.EinstiegMoglich(r) || ZugeordneteHSt(p, r) != wahl.HSt) continue;
        // Stelle is only counted when neither all masts nor equal masts apply. That is the only
        // case in which AndereZeilenWaehlen needs it.
        if (e.AlleMasten || (gleicheMasten && p.GetHaltepunkt(r) == wahl.Haltepunkt))
            Zeilen[v].push_back(r);
        else if (r < hstPosition && p.GetHaltepunkt(r) == wahl.Haltepunkt)
            ++wahl.Stelle;
    }
    // In the single-row case the timetable's row itself is used, even though the loop above
    // skipped it when boarding there is impossible.
    if (!e.AlleMasten && !gleicheMasten) Zeilen[v] = {hstPosition};
    return wahl;
}

// The rows of another day type: those of the same stop (and mast), or the one in the same place among
// them (the first when there are fewer); without rows the plan counts as not read.
void THaltestellenfahrplan::TArbeitsdaten::AndereZeilenWaehlen(int t, const TMastWahl& wahl) {
    const THStPlanDaten& e = H.Einstellungen;
    // Set before the search, so it stays true even when the plan is dropped below for lack of
    // rows.
    H.PlanGeladen[t] = true;
    const TLinienPlan& p = *Plan[t];
    std::vector<int> passende;
    // Candidates are boarding rows of the same assigned stop. The mast is compared only when not
    // all masts are shown.
    for (int r = 1; r <= p.GetHStAnz(); ++r)
        if (p.EinstiegMoglich(r) && ZugeordneteHSt(p, r) == wahl.HSt &&
            (e.AlleMasten || p.GetHaltepunkt(r) == wahl.Haltepunkt))
            passende.push_back(r);
    const std::size_t g = static_cast<std::size_t>(wahl.Stelle);
    if (e.AlleMasten || (e.AlleGleichenMasten && wahl.Haltepunkt != 0))
        Zeilen[t] = passende;
    else if (!passende.empty())
        Zeilen[t] = {passende[g <= passende.size() ? g - 1 : 0]};
    if (Zeilen[t].empty()) Plan[t].reset();
}

// Scans every trip of every read plan, without the selection, and sets bit 1 when a first footnote
// and bit 2 when an attribute footnote occurs in the only or not lists. FussnotenErfullt reads
// these bits, so this must run before any Gezeigt call.
void THaltestellenfahrplan::TArbeitsdaten::FussnotenArtenBestimmen() {
    const THStPlanDaten& e = H.Einstellungen;
    for (int t = 1; t <= 3; ++t) {
        if (!Plan[t]) continue;
        for (int f = 1; f <= Plan[t]->GetFahrtenAnzahl(); ++f) {
            const std::int32_t a = Plan[t]->GetFussnote1(f), b = Plan[t]->GetFussnoteFA(f);
            if (a > 0 && e.NurFussnoten.Contains(a)) H.NurFussnotenArt |= 1;
            if (b > 0 && e.NurFussnoten.Contains(b)) H.NurFussnotenArt |= 2;
            if (a > 0 && e.NichtFussnoten.Contains(a)) H.NichtFussnotenArt |= 1;
            if (b > 0 && e.NichtFussnoten.Contains(b)) H.NichtFussnotenArt |= 2;
        }
    }
}

// The tests run in order: the time at the row, the trip's activity and line, request stop,
// footnotes, periods and time window. Finally the trip's destination row itself is never a
// departure.
bool THaltestellenfahrplan::TArbeitsdaten::Gezeigt(int t, int f, int r, TAuswahlArt art) const {
    const TLinienPlan& p = *Plan[t];
    const int zeit = p.GetZeit(f, r);
    // A negative time at the row is never shown.
    if (zeit < 0 || !ZeitGezeigt(zeit, art)) return false;
    if (!FahrtGezeigt(p, f)) return false;
    if (p.BedarfHalte.IstBedarfHalt(+1, f, r)) return false;
    if (!NachFussnotenGezeigt(p, f, r)) return false;
    return r != p.ZielHStPosition(f, false, true);
}

// The day tables leave out times of 0, the regional list what is no time value; besides the tables, the
// night bus shows only times after 12:00.
bool THaltestellenfahrplan::TArbeitsdaten::ZeitGezeigt(int zeit, TAuswahlArt art) const {
    if (art == TAuswahlArt::Tabellen && zeit == 0) return false;
    if (art == TAuswahlArt::Regional && !IstZeitwert(zeit)) return false;
    // Times are hhmm values, so 1200 is 12:00. Example: for a night bus, 2315 passes for the trip
    // types and the regional list while 130 does not; the day tables keep both.
    return art == TAuswahlArt::Tabellen || !H.NachtBus || zeit > 1200;
}

// The trip is active (for the notice too) unless the settings ignore that, and of the chosen line.
bool THaltestellenfahrplan::TArbeitsdaten::FahrtGezeigt(const TLinienPlan& p, int f) const {
    const THStPlanDaten& e = H.Einstellungen;
    if (!p.IstFahrtAktiv(f) && !e.DeaktiviertIgnorieren) return false;
    if (!p.IstFahrtFurAushangAktiv(f) && !e.FurAushangDeaktiviertIgnorieren) return false;
    if (e.NurLinie.empty()) return true;
    const std::string attrLinie = p.GetAttribute(f).Linie;
    // Example: with NurLinie "5", trips with attribute line "5" are shown, and trips without an
    // attribute line are shown only when the timetable's line is "5".
    return attrLinie == e.NurLinie || (attrLinie.empty() && H.Linie == e.NurLinie);
}

// The footnote lists (only, not), the periods left out on the trip's section, and the time window.
bool THaltestellenfahrplan::TArbeitsdaten::NachFussnotenGezeigt(const TLinienPlan& p, int f, int r) const {
    const THStPlanDaten& e = H.Einstellungen;
    const std::int32_t a = p.GetFussnote1(f), b = p.GetFussnoteFA(f);
    if (!e.NurFussnoten.IsEmpty() && !FussnotenErfullt(e.NurFussnoten, H.NurFussnotenArt, a, b)) return false;
    if (!e.NichtFussnoten.IsEmpty() && FussnotenErfullt(e.NichtFussnoten, H.NichtFussnotenArt, a, b))
        return false;
    if (!e.NichtPerioden.IsEmpty() && ::Fussnoten) {
        for (std::int32_t fn : {a, b}) {
            // Both footnote numbers, 0 included, go through FussnoteOderStandard. The period is
            // left out only when the row lies in the footnote's section VH1 to BH1.
            const TFussnote* n = ::Fussnoten->FussnoteOderStandard(fn);
            if (e.NichtPerioden.Contains(n->PER) && p.HStInFahrtAbschnitt(f, r, n->VH1, n->BH1)) return false;
        }
    }
    // The time window applies only when one of its bounds is set and the calendar days and
    // footnote table exist. Otherwise the trip passes.
    return (e.ZeitraumVon == 0 && e.ZeitraumBis == 0) || !Kalendertage || !::Fussnoten ||
           FahrtImZeitraum(p, f, e.ZeitraumBis, e.ZeitraumVon, *Kalendertage, p.Geltungszeit, *::Fussnoten);
}

// Types are gathered over all three day types, so one letter stands for the same route in every
// table. Each shown departure at a selected row gets the letter of its sequence.
int THaltestellenfahrplan::TArbeitsdaten::FahrttypenBilden() {
    Typen.clear();
    for (int t = 1; t <= 3; ++t) {
        if (!Plan[t]) continue;
        const TLinienPlan& p = *Plan[t];
        for (int f = 1; f <= p.GetFahrtenAnzahl(); ++f) {
            for (std::size_t k = 0; k < Zeilen[t].size(); ++k) {
                const int r = Zeilen[t][k];
                if (!Gezeigt(t, f, r, TAuswahlArt::Fahrttypen)) continue;
                const int d = p.ZielHStPosition(f, false, true);
                // A trip without a destination row gets no type, and its letter stays 0.
                if (d < 1) continue;  // no row to ride to
                const std::vector<TFolgeHalt> folge = FolgeBilden(p, f, r, d);
                const int typ = TypEinordnen(folge, FahrzeitenNutzbar(p.IstASTFahrt(f), folge),
                                             ZugeordneteHSt(p, d), d - r);
                // Returns at once. Buchstaben then stays partly filled, and the caller ends the
                // build with this code.
                if (typ < 0) return ZuvieleFahrttypen;
                // A provisional letter from the order of discovery. TypenOrdnen renames it after
                // sorting.
                Buchstaben[t][static_cast<std::size_t>(f - 1)][k] = static_cast<char>('A' + typ);
            }
        }
    }
    TypenOrdnen();
    // With no types at all, LetzterBuchstabe is still 'A'.
    H.LetzterBuchstabe = static_cast<char>('A' + std::max<int>(0, static_cast<int>(Typen.size()) - 1));
    return 0;
}

// The sequence of a trip from row r to its destination row d, with the minutes from r: r, the stops at
// r's time after it, the stops between by time, the stops at d's time before it, and d.
std::vector<TFolgeHalt> THaltestellenfahrplan::TArbeitsdaten::FolgeBilden(const TLinienPlan& p, int f, int r,
                                                                          int d) const {
    // Example: r = 4 at 10 min and d = 9 at 25 min, with rows 5 at 10, 6 at 15, 7 at 20 and 8 at
    // 25. The result is 4(0), 5(0), 6(5), 7(10), 8(15), 9(15).
    const int zr = p.GetZeitMin(f, r), zd = p.GetZeitMin(f, d);
    auto halt = [&](int x) {
        return TFolgeHalt{ZugeordneteHSt(p, x), p.GetHStFlags(x), p.HStAttribute.GetAttribut(x),
                          p.GetZeitMin(f, x) - zr};
    };
    auto zwischenhalt = [&](int x) { return x != r && x != d && AlsZwischenhalt(p, f, x); };
    std::vector<TFolgeHalt> folge{halt(r)};
    // Rows with r's own time are taken only when they lie between r and d and the trip actually
    // takes time to d.
    if (r < d && zr < zd)
        for (int x = r + 1; x < d; ++x)
            if (p.GetZeitMin(f, x) == zr && zwischenhalt(x)) folge.push_back(halt(x));
    std::vector<std::pair<int, int>> dazwischen;
    // The middle part is chosen by time over all rows of the plan, not by position. A row placed
    // before r with a time strictly between zr and zd is therefore included.
    for (int x = 1; x <= p.GetHStAnz(); ++x) {
        const int z = p.GetZeitMin(f, x);
        if (z > zr && z < zd && zwischenhalt(x)) dazwischen.emplace_back(z, x);
    }
    // stable_sort keeps the row order for rows with equal times.
    std::stable_sort(dazwischen.begin(), dazwischen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [z, x] : dazwischen) folge.push_back(halt(x));
    // When zr equals zd, the first loop adds nothing and this one adds the rows between with that
    // time once.
    if (r < d)
        for (int x = r + 1; x < d; ++x)
            if (p.GetZeitMin(f, x) == zd && zwischenhalt(x)) folge.push_back(halt(x));
    folge.push_back(halt(d));
    return folge;
}

// The type of the sequence: an existing one widens its running-time ranges with usable times, a new one
// starts with them; the type's index, -1 when a new one would pass MaxFahrttypen.
int THaltestellenfahrplan::TArbeitsdaten::TypEinordnen(const std::vector<TFolgeHalt>& folge, bool nutzbar,
                                                       std::int32_t zielHSt, int abstand) {
    const auto it = std::find_if(Typen.begin(), Typen.end(),
                                 [&folge](const TTypDaten& typ) { return GleicheFolge(typ, folge); });
    if (it != Typen.end()) {
        // Unusable times leave an existing type's ranges unchanged.
        if (nutzbar)
            for (std::size_t i = 0; i < folge.size(); ++i) {
                it->MinFahrzeit[i] = std::min(it->MinFahrzeit[i], folge[i].Minuten);
                it->MaxFahrzeit[i] = std::max(it->MaxFahrzeit[i], folge[i].Minuten);
            }
        // The element counts match because GleicheFolge compared the sizes, so the indexes above
        // are in range.
        return static_cast<int>(it - Typen.begin());
    }
    if (static_cast<int>(Typen.size()) >= MaxFahrttypen) return -1;
    TTypDaten neu;
    neu.Folge = folge;
    for (const TFolgeHalt& h : folge) {
        // An unusable first trip seeds 32767 and -1, so the first usable trip later sets both
        // bounds through min and max. Example: seed 32767/-1, then a 7 gives 7/7. A type that
        // never gets usable times keeps 32767/-1 in the column.
        neu.MinFahrzeit.push_back(nutzbar ? h.Minuten : 32767);
        neu.MaxFahrzeit.push_back(nutzbar ? h.Minuten : -1);
    }
    neu.ZielHSt = zielHSt;
    neu.Abstand = abstand;
    Typen.push_back(std::move(neu));
    return static_cast<int>(Typen.size()) - 1;
}

// Orders the types by row distance, then length; the letters follow their types.
void THaltestellenfahrplan::TArbeitsdaten::TypenOrdnen() {
    // position[i] holds the provisional index of the type now at slot i. It is swapped along with
    // the types by the exchange sort.
    std::vector<int> position(Typen.size());
    for (std::size_t i = 0; i < position.size(); ++i) position[i] = static_cast<int>(i);
    auto schlussel = [](const TTypDaten& typ) { return std::make_pair(typ.Abstand, typ.Folge.size()); };
    for (std::size_t a = 0; a < Typen.size(); ++a)
        for (std::size_t b = a + 1; b < Typen.size(); ++b)
            if (schlussel(Typen[a]) > schlussel(Typen[b])) {
                std::swap(Typen[a], Typen[b]);
                std::swap(position[a], position[b]);
            }
    std::vector<char> neuerBuchstabe(Typen.size());
    for (std::size_t i = 0; i < position.size(); ++i)
        neuerBuchstabe[static_cast<std::size_t>(position[i])] = static_cast<char>('A' + i);
    for (int t = 1; t <= 3; ++t)
        for (auto& fahrt : Buchstaben[t])
            for (char& b : fahrt)
                if (b != 0) b = neuerBuchstabe[static_cast<std::size_t>(b - 'A')];
}

int THaltestellenfahrplan::TArbeitsdaten::KolonneAufbauen() {
    // The trip types and letters must exist before the column can be built from them.
    if (const int ergebnis = FahrttypenBilden(); ergebnis != 0) return ergebnis;
    std::vector<TFahrtTyp> typen;
    for (std::size_t i = 0; i < Typen.size(); ++i) {
        TFahrtTyp typ;
        typ.Buchstabe = static_cast<char>('A' + i);
        const TTypDaten& d = Typen[i];
        // Element 0 is the timetable's own stop and is left out. The column's stops start after
        // it, each with its running-time range.
        for (std::size_t j = 1; j < d.Folge.size(); ++j)
            typ.Halte.push_back(
                {d.Folge[j].HSt, d.Folge[j].Flags, d.Folge[j].Attribut, d.MinFahrzeit[j], d.MaxFahrzeit[j]});
        typen.push_back(std::move(typ));
    }
    const THStPlanDaten& e = H.Einstellungen;
    TLinienwegeWarnung warnung;
    warnung.Layout = e.Layout;
    warnung.Statistik = e.Statistik;
    warnung.Linie = H.ExtLinie;
    warnung.Richtung = LinienRichtung(H.LinieMitRichtung);
    warnung.Haltestelle = Haltestellen ? Haltestellen->GetLangname(H.VMittel, H.HStNummer) : std::string();
    // A non-zero result of the route-column build ends the whole timetable build with that code.
    if (const int ergebnis = H.Kolonne.LinienwegeAufbauen(typen, warnung); ergebnis != 0) return ergebnis;

    // Tariff data are gathered for every layout except 1 and 7, and only with a total timetable
    // and a stop table.
    if (e.Layout != 1 && e.Layout != 7 && Gesamtfahrplan && Haltestellen) {
        TKolonnenTarifDaten daten;
        daten.HSt = H.HStNummer;
        daten.LinieMitRichtung = H.LinieMitRichtung;
        daten.AnzeigeLinie = H.ExtLinie;
        daten.VMittel = H.VMittel;
        daten.Layout = e.Layout;
        daten.Preisstufen = e.Preisstufen;
        // Tariff zones are never requested in layouts 5 and 6.
        daten.Tarifzonen = e.Tarifzonen && e.Layout != 5 && e.Layout != 6;
        daten.Zahlgrenze = Haltestellen->ErsteZahlgrenze();
        daten.PreisText = KolonnenPreisText(e.Preisangabe, H.LinieMitRichtung);
        TKolonnenTarifErgebnis ergebnis;
        H.Kolonne.TarifangabenErmitteln(*Gesamtfahrplan, H.LinieMitRichtung, daten, ergebnis);
        H.Tarifzonen = ergebnis.Tarifzonen;
        H.Tarifringe = ergebnis.Tarifringe;
        // Entries of -1 are not counted as zones or rings.
        H.TarifzonenAnzahl = static_cast<std::int32_t>(
            std::count_if(H.Tarifzonen.begin(), H.Tarifzonen.end(), [](std::int32_t z) { return z != -1; }));
        H.TarifringeAnzahl = static_cast<std::int32_t>(
            std::count_if(H.Tarifringe.begin(), H.Tarifringe.end(), [](std::int32_t z) { return z != -1; }));
        H.Preisstufenunterschiede = ergebnis.Preisstufenunterschiede;
    }
    // Layout 5 (the regional list) assigns code letters to the column, supplies each typed
    // departure's code list and then merges column rows.
    if (e.Layout == 5) {
        TKennbuchstaben codes;
        codes.Vergeben(H.Kolonne);
        for (int t = 1; t <= 3; ++t)
            for (std::size_t f = 0; f < Buchstaben[t].size(); ++f)
                for (std::size_t k = 0; k < Zeilen[t].size(); ++k)
                    if (Buchstaben[t][f][k] != 0)
                        codes.FahrtVersorgen(H.Kolonne, Buchstaben[t][f][k], Kennbuchstaben[t][f][k]);
        codes.KolonneZusammenlegen(H.Kolonne);
    }
    H.HatBedarfshaltestelle = H.Kolonne.HatBedarfshaltestelle();
    return 0;
}

// A column row gives a destination in the regional layout when it is an end point. In the other
// layouts it does so when any route column holds a code letter, or a served mark on an
// intermediate destination of the line. Rows whose stop is unknown, already listed, or whose
// destination name repeats an earlier one are skipped.
void THaltestellenfahrplan::TArbeitsdaten::ZieleSammeln() {
    H.Ziele.Clear();
    std::vector<std::string> namen;
    const bool regional = H.Einstellungen.Layout == 5;
    for (const TKolonnenzeile* z : H.Kolonne) {
        bool ziel = false;
        if (regional)
            ziel = z->Endpunkt;
        else
            for (int k = 1; k <= MaxLinienwege && !ziel; ++k)
                ziel = IstKennbuchstabe(z->Linienweg[static_cast<std::size_t>(k)]) ||
                       (z->Linienweg[static_cast<std::size_t>(k)] == LinienwegBedient &&
                        (z->HStFlags & TLinienPlan::HStZwischenzielLinie) != 0);
        if (!ziel || !Haltestellen || !Haltestellen->GetHaltestelle(z->HStNummer) ||
            H.Ziele.Contains(z->HStNummer))
            continue;
        std::string name = Haltestellen->GetZielname(H.VMittel, z->HStNummer);
        if (std::find(namen.begin(), namen.end(), name) != namen.end()) continue;
        namen.push_back(std::move(name));
        H.Ziele.Add(z->HStNummer);
    }
}

// Only the first read plan in day-type order 1 to 3 supplies the route text, and it is shortened
// with Kurzen(8).
void THaltestellenfahrplan::TArbeitsdaten::VerlaufLesen() {
    H.Verlauf.Clear();
    for (int t = 1; t <= 3; ++t) {
        if (!Plan[t]) continue;
        H.Verlauf.AusTextLesen(Plan[t]->Verlauf);
        H.Verlauf.Kurzen(8);
        return;
    }
}

void THaltestellenfahrplan::TArbeitsdaten::AttrLinieMerken(const TFahrtattribut& attr) {
    // A line and vehicle pair is stored only when at least one of them is set.
    if (!attr.Linie.empty() || attr.VMittel != 0) H.AttrLinien.HinzufugenWennNeu(attr.Linie, attr.VMittel);
    // A departure without an attribute line runs as the timetable's own line.
    if (attr.Linie.empty()) H.HatEigeneLinie = true;
}

// gezeigt: per trip and selected row, whether the departure passes the selection of the day tables.
void THaltestellenfahrplan::TArbeitsdaten::StundenZeileFullen(int t, int h,
                                                              const std::vector<std::vector<char>>& gezeigt) {
    // Times are hhmm, so GetZeit / 100 is the hour and % 100 the minute. Example: 1437 goes into
    // row 14 as minute 37.
    TAbZeitTabelle& tabelle = *H.Tabellen.Tabelle(t);
    TStundenZeile& zeile = tabelle.Zeile(h);
    zeile.Clear(h);
    const TLinienPlan& p = *Plan[t];
    for (int f = 1; f <= p.GetFahrtenAnzahl(); ++f) {
        for (std::size_t k = 0; k < Zeilen[t].size(); ++k) {
            const int r = Zeilen[t][k];
            if (!gezeigt[static_cast<std::size_t>(f - 1)][k] || p.GetZeit(f, r) / 100 != h) continue;
            // The departure is built, and its attribute line noted, before the duplicate test. A
            // duplicate still adds to AttrLinien.
            auto d = AbfahrtBilden(t, f, k, r);
            if (std::any_of(zeile.begin(), zeile.end(),
                            [&d](const TAbfahrtsMinute* a) { return GleicheAbfahrt(*a, *d); }))
                continue;
            // The deactivation flags count only departures actually added to a row.
            if (!p.IstFahrtAktiv(f)) H.HatDeaktivierte = true;
            if (!p.IstFahrtFurAushangAktiv(f)) H.HatFurAushangDeaktivierte = true;
            zeile.Add(std::move(d));
        }
    }
    // The row is sorted once, after all day types' trips and rows have been added.
    zeile.Sortieren();
}

// The departure of trip f at row r (the k-th selected row); notes the trip's attribute line.
std::unique_ptr<TAbfahrtsMinute> THaltestellenfahrplan::TArbeitsdaten::AbfahrtBilden(int t, int f,
                                                                                     std::size_t k, int r) {
    const TLinienPlan& p = *Plan[t];
    auto d = std::make_unique<TAbfahrtsMinute>();
    d->Fahrtflags = p.FahrtByte[static_cast<std::size_t>(f)];
    d->Minute = p.GetZeit(f, r) % 100;
    const char b = Buchstaben[t][static_cast<std::size_t>(f - 1)][k];
    // A departure whose trip got no type shows as 'A'.
    d->Buchstabe = b != 0 ? b : 'A';
    d->HerkunftVTag = 0;
    const TFahrtattribut attr = p.GetAttribute(f);
    d->AttrLinie = attr.Linie;
    d->AttrVMittel = attr.VMittel;
    AttrLinieMerken(attr);
    if (const TFussnote* fn = Fussnote(p.GetFussnote1(f))) {
        // A first footnote without ST1 is marked for the whole trip. Otherwise it is kept only
        // when FussnoteTrifftZu holds at this row.
        if (fn->ST1.IsEmpty())
            d->FussnoteFahrt = fn->FN;
        else if (p.FussnoteTrifftZu(f, r, *fn))
            d->Fussnote = fn->FN;
    }
    if (const TFussnote* fn = Fussnote(p.GetFussnoteFA(f)); fn && p.FussnoteTrifftZu(f, r, *fn))
        d->FussnoteFA = fn->FN;
    return d;
}

void THaltestellenfahrplan::TArbeitsdaten::AbZeitTabellenFullen() {
    // The names are indexed by day type, with slot 0 unused.
    static const char* const englisch[] = {"", "Monday to Friday", "Saturday", "Sunday and Public Holiday"};
    const THStPlanDaten& e = H.Einstellungen;
    for (int t = 1; t <= 3; ++t) {
        TAbZeitTabelle& tabelle = *H.Tabellen.Tabelle(t);
        // The names and first hour are set for all three tables, including those of day types
        // whose plan was not read.
        tabelle.VTagName = ErweiterteEinstellungen
                               ? ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(t)]
                               : std::string();
        tabelle.VTagNameEnglisch = englisch[t];
        // A night bus starts at 24 until a departure is found below. Otherwise the table starts at
        // 0 or 3 depending on Mit0UhrBeginnen.
        tabelle.ErsteStunde = H.NachtBus ? 24 : e.Mit0UhrBeginnen ? 0 : 3;
        if (!Plan[t]) continue;
        tabelle.PlanFussnote = Plan[t]->LinFussnote;
        // The selection (with its calendar look-ups) once per departure, not once per hour row.
        const TLinienPlan& p = *Plan[t];
        std::vector<std::vector<char>> gezeigt(static_cast<std::size_t>(p.GetFahrtenAnzahl()));
        for (int f = 1; f <= p.GetFahrtenAnzahl(); ++f)
            for (const int r : Zeilen[t])
                gezeigt[static_cast<std::size_t>(f - 1)].push_back(Gezeigt(t, f, r, TAuswahlArt::Tabellen));
        for (int h = 0; h < TAbZeitTabelle::Zeilen; ++h) {
            StundenZeileFullen(t, h, gezeigt);
            // For a night bus, the first hour from 12 to 23 that has departures becomes the first
            // hour. Example: first departures at 20:05 give 20. Without departures in those hours,
            // it stays 24.
            if (H.NachtBus && tabelle.ErsteStunde == 24 && h >= 12 && h <= 23 && tabelle.Zeile(h).Count() > 0)
                tabelle.ErsteStunde = h;
        }
    }
    // Late trips are carried over only when tables start at 0 and the line is not a night bus. The
    // carry-over hints are then built from the same tables.
    if (e.Mit0UhrBeginnen && !H.NachtBus && ::Fussnoten) {
        H.Tabellen.SpatfahrtenUbertragen(e, *::Fussnoten);
        H.Tabellen.Weiter0UhrHinweiseErstellen(H.Weiter0UhrHinweise, e.SpatFahrtUbertragungsart);
    }
    // After filling, the footnotes are merged when a combined-footnote table exists, and then the
    // hours are collected.
    if (KomplFussnoten) H.Tabellen.FussnotenZusammenfassen(*KomplFussnoten);
    H.Tabellen.StundenSammeln();
}

// All three day types go into one list, each departure tagged with its day type. The first
// footnote is stored without the row test of the tables, and the attribute footnote is stored as
// its raw number.
void THaltestellenfahrplan::TArbeitsdaten::IhrBusAbfahrtenFullen() {
    const THStPlanDaten& e = H.Einstellungen;
    H.IhrBusAbfahrten.Clear();
    H.IhrBusAbfahrten.ErsteStunde = TIhrBusAbfahrten::ErsteStundeFur(e, H.NachtBus);
    for (int t = 1; t <= 3; ++t) {
        if (!Plan[t]) continue;
        const TLinienPlan& p = *Plan[t];
        for (int f = 1; f <= p.GetFahrtenAnzahl(); ++f) {
            for (std::size_t k = 0; k < Zeilen[t].size(); ++k) {
                const int r = Zeilen[t][k];
                if (!Gezeigt(t, f, r, TAuswahlArt::Regional)) continue;
                auto d = std::make_unique<TIhrBusAbfahrt>();
                d->VTag = t;
                d->Fahrtflags = p.FahrtByte[static_cast<std::size_t>(f)];
                const TFahrtattribut attr = p.GetAttribute(f);
                d->AttrLinie = attr.Linie;
                d->AttrVMittel = attr.VMittel;
                AttrLinieMerken(attr);
                d->Zeit = p.GetZeit(f, r);
                d->Kennbuchstaben = Kennbuchstaben[t][static_cast<std::size_t>(f - 1)][k];
                if (const TFussnote* fn = Fussnote(p.GetFussnote1(f))) {
                    if (fn->ST1.IsEmpty())
                        d->FussnoteFahrt = fn->FN;
                    else
                        d->Fussnote = fn->FN;
                }
                d->FussnoteFA = p.GetFussnoteFA(f);
                d->PlanFussnote = p.LinFussnote;
                if (!p.IstFahrtAktiv(f)) H.HatDeaktivierte = true;
                if (!p.IstFahrtFurAushangAktiv(f)) H.HatFurAushangDeaktivierte = true;
                H.IhrBusAbfahrten.Add(std::move(d));
            }
        }
    }
    // The list is finished only when both footnote tables exist.
    if (::Fussnoten && KomplFussnoten)
        H.IhrBusAbfahrten.Abschliessen(e, H.NachtBus, H.Weiter0UhrHinweise, *::Fussnoten, *KomplFussnoten);
}

void THaltestellenfahrplan::TArbeitsdaten::FussnotenSammeln() {
    H.Fussnoten.Clear();
    H.FussnotenBuchstaben.Clear();
    if (H.Einstellungen.Layout == 5)
        FussnotenDerListeMerken();
    else
        FussnotenDerTabellenMerken();
    // The low 16 bits of each column row's stop attribute are taken as a footnote number.
    for (const TKolonnenzeile* z : H.Kolonne) FussnoteMerken(z->HStAttribut & 0xFFFF);
    // Letters are made unique first, so that ordering sees the final letter or no letter.
    MehrfacheBuchstabenLoeschen(H.FussnotenBuchstaben);
    FussnotenOrdnen(H.Fussnoten, H.FussnotenBuchstaben);
}

void THaltestellenfahrplan::TArbeitsdaten::FussnoteMerken(std::int32_t n) {
    // Numbers of 0 or below, and numbers already held, are skipped. This keeps Fussnoten free of
    // duplicates and in step with FussnotenBuchstaben.
    if (n <= 0 || H.Fussnoten.Contains(n)) return;
    H.Fussnoten.Add(n);
    // Without a footnote table, the letter is 0, meaning none.
    H.FussnotenBuchstaben.Add(::Fussnoten ? static_cast<unsigned char>(::Fussnoten->Buchstabe(n)) : 0);
}

// Format 5: the footnotes of the departures in the list's time window.
void THaltestellenfahrplan::TArbeitsdaten::FussnotenDerListeMerken() {
    for (int i = 0; i < H.IhrBusAbfahrten.Count(); ++i) {
        // Departures outside the list's time window add no footnotes.
        if (!H.IhrBusAbfahrten.IstImZeitfenster(i)) continue;
        const TIhrBusAbfahrt& d = *H.IhrBusAbfahrten.Items(i);
        for (std::int32_t n : {d.Fussnote, d.FussnoteFA, d.FussnoteFahrt, d.PlanFussnote}) FussnoteMerken(n);
    }
}

// The tables' line footnotes (not in format 6, which writes them out in the column heading) and the
// footnotes of the departures in their 24 rows.
void THaltestellenfahrplan::TArbeitsdaten::FussnotenDerTabellenMerken() {
    for (const TAbZeitTabelle* tabelle : H.Tabellen) {
        if (H.Einstellungen.Layout != 6) FussnoteMerken(tabelle->PlanFussnote);
        // Reads 24 hour rows from the table's first hour, bounded by the table's row count.
        for (int h = tabelle->ErsteStunde; h < tabelle->ErsteStunde + 24 && h < TAbZeitTabelle::Zeilen; ++h)
            for (const TAbfahrtsMinute* d : tabelle->Zeile(h))
                for (std::int32_t n : {d->Fussnote, d->FussnoteFA, d->FussnoteFahrt}) FussnoteMerken(n);
    }
}

void THaltestellenfahrplan::TArbeitsdaten::HinweiseLesen() {
    H.KHinweise.Clear();
    H.FHinweise.Clear();
    H.AHinweise.Clear();
    H.BHinweise.Clear();
    H.AHinweisRechtecke.Clear();
    H.BHinweisRechtecke.Clear();
    const THStPlanDaten& e = H.Einstellungen;
    // Without line info texts, all hint lists stay empty.
    if (!e.LinienInfoTexte) return;
    char format = 0;
    // Layouts without a letter here read with format 0.
    switch (e.Layout) {
        case 0:
            format = 'H';
            break;
        case 1:
            format = 'K';
            break;
        case 3:
            format = 'N';
            break;
        case 5:
            format = 'R';
            break;
        case 6:
            format = 'S';
            break;
        case 7:
            format = 'M';
            break;
        default:
            break;
    }
    const std::string datPfad = ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string();
    struct TArt {
        const char* Name;
        TMyStringList* Texte;
        TMyList<TRechteck>* Rechtecke;
    };
    const TArt arten[] = {{"KHINWEIS", &H.KHinweise, nullptr},
                          {"FHINWEIS", &H.FHinweise, nullptr},
                          {"AHINWEIS", &H.AHinweise, &H.AHinweisRechtecke},
                          {"BHINWEIS", &H.BHinweise, &H.BHinweisRechtecke}};
    for (const TArt& art : arten) {
        // Hint numbers are read from 1 upward until the first empty text. A number after a gap is
        // never reached.
        for (int n = 1;; ++n) {
            // A rectangle is made on every pass, but it is passed to the reader and kept only for
            // the A and B hints. Their texts and rectangles therefore stay in step.
            auto rechteck = std::make_unique<TRechteck>();
            const std::string text =
                LinienHinweisLesen(datPfad, art.Name, H.LinieMitRichtung, H.HStNummer, H.Haltepunkt, format,
                                   n, art.Rechtecke ? rechteck.get() : nullptr);
            if (text.empty()) break;
            art.Texte->Add(GedankenstricheSetzen(text));
            if (art.Rechtecke) art.Rechtecke->Add(std::move(rechteck));
        }
    }
}

int THaltestellenfahrplan::Aufbauen(const THStPlanDaten& einstellungen, const std::string& linie,
                                    TQuoradaKalender& kalender, std::int32_t hstPosition, std::int32_t vtag) {
    // Starts from an empty timetable, so nothing from a previous build remains.
    Clear();
    Einstellungen.Assign(einstellungen);
    HStPosition = hstPosition;
    VTag = vtag;
    // The work data live only during the build and go with it, also when an exception passes.
    TArbeitsdaten a(*this);
    a.Kalender = &kalender;
    // A day type outside 1 to 3 ends the build before any plan is read.
    if (vtag < 1 || vtag > 3) return FahrplanVerschwunden;
    a.PlaneLaden(linie, vtag, hstPosition);
    // Without the own day type's plan, nothing is built, even when other day types could be read.
    if (!a.Plan[vtag]) return FahrplanVerschwunden;

    const TLinienPlan& plan = *a.Plan[vtag];
    Linie = LinieOhneRichtung(linie);
    LinieMitRichtung = linie;
    ExtLinie = plan.ExtLinie;
    VMittel = plan.VMittel;
    // The first selected row describes the stop. If the selection is empty, the given position is
    // used instead.
    const int r = a.Zeilen[vtag].empty() ? hstPosition : a.Zeilen[vtag].front();
    HStNummer = plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
    HStFlags = plan.GetHStFlags(r);
    // With all masts, the timetable is bound to no single mast.
    Haltepunkt = Einstellungen.AlleMasten ? 0 : plan.GetHaltepunkt(r);
    HStAttribut = plan.HStAttribute.GetAttribut(r);
    Gultigkeit = plan.Geltungszeit;
    kalender.GeltungszeitraumErmitteln(Gultigkeit, GultigVon, GultigBis);
    NachtBus = VMittel == 12;

    // Must come before KolonneAufbauen, whose Gezeigt calls read the footnote kind bits set here.
    a.FussnotenArtenBestimmen();
    // The calendar days are prepared only when a time window is set. Otherwise Kalendertage stays
    // null and the window test is skipped.
    if (Einstellungen.ZeitraumVon != 0 || Einstellungen.ZeitraumBis != 0)
        a.Kalendertage = KalenderzeilenFurLauf(kalender, a.Kalenderzeilen);

    // Every later step reads the column, the letters or the selection, so the build stops at the
    // first error.
    if (const int ergebnis = a.KolonneAufbauen(); ergebnis != 0) return ergebnis;
    a.ZieleSammeln();
    a.VerlaufLesen();
    if (Einstellungen.Layout == 5)
        a.IhrBusAbfahrtenFullen();
    else
        a.AbZeitTabellenFullen();
    // Footnotes are collected after the tables or the list are filled, because they are read from
    // their departures.
    a.FussnotenSammeln();
    a.HinweiseLesen();
    return 0;
}
