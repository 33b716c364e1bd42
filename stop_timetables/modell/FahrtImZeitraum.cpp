/*
 * Decides day by day whether a footnote lets a trip run and whether a trip runs within a date
 * range, and lets nested print runs share the calendar lines they read. FussnoteTagesmarke
 * evaluates the two restricted sections of a footnote through AbschnittWert and combines their
 * results. FahrtImZeitraum filters the calendar lines by validity label, date range and day type,
 * then asks FussnoteTagesmarke about the plan's line footnote and the trip's two footnotes. The
 * run objects form a stack through a file-level pointer, which KalenderzeilenFurLauf walks from
 * the innermost run outward.
 */
#include "stop_timetables/modell/FahrtImZeitraum.h"

#include "foundation/listen/IntegerList.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

struct TAbschnittWert {
    bool Ausdruck = false;       // the section has an operating-day expression
    bool Eingeschraenkt = false;  // ... and covers only part of the route
    bool Gilt = false;           // the expression holds on the day
};

// An empty token list means no expression, and all three fields stay false; von or bis nonzero
// marks the section as covering part of the route.
TAbschnittWert AbschnittWert(const TIntegerList& tokens, bool negation, std::int32_t von, std::int32_t bis,
                             const TKalenderzeilendaten& tag, bool nachtBus) {
    TAbschnittWert w;
    w.Ausdruck = !tokens.IsEmpty();
    if (!w.Ausdruck) return w;
    w.Eingeschraenkt = von != 0 || bis != 0;
    // Without a list of asked days nobody is asked: an undefined special day counts as applying.
    static const TPlanerUmgebung kOhneFragen;
    TIntegerList antworten;
    w.Gilt = BetriebstageAusdruckAuswerten(negation, tokens, tag.Sondertage, nachtBus, antworten, nullptr,
                                           kOhneFragen);
    return w;
}

}  // namespace

// A date-list footnote with no list, or a list without the day's date, gives '|' before either
// section is evaluated. Example: section 1 restricted to part of the route and not holding,
// section 2 over the whole route and holding: the sections differ in restriction, so section 2
// decides and the mark is 'X'.
char FussnoteTagesmarke(const TFussnote& fussnote, const TKalenderzeilendaten& tag, bool nachtBus) {
    if (fussnote.IstDatumsliste() && !(fussnote.Datumsliste() && fussnote.Datumsliste()->Contains(tag.Datum)))
        return '|';
    const TAbschnittWert a1 =
        AbschnittWert(fussnote.ST1, fussnote.Negation1, fussnote.VH1, fussnote.BH1, tag, nachtBus);
    const TAbschnittWert a2 =
        AbschnittWert(fussnote.ST2, fussnote.Negation2, fussnote.VH2, fussnote.BH2, tag, nachtBus);
    if (!a1.Ausdruck && !a2.Ausdruck) return 'X';
    // A single restricted section counts as running whatever its expression gives.
    if (a1.Ausdruck && !a2.Ausdruck) return a1.Eingeschraenkt || a1.Gilt ? 'X' : '|';
    if (!a1.Ausdruck) return a2.Eingeschraenkt || a2.Gilt ? 'X' : '|';
    // With both sections over the whole route, or both restricted, the footnote counts as running
    // whatever the expressions give.
    if (a1.Eingeschraenkt == a2.Eingeschraenkt) return 'X';
    // One section covers part of the route: the other decides.
    return (a1.Eingeschraenkt ? a2.Gilt : a1.Gilt) ? 'X' : '|';
}

bool FahrtImZeitraum(const TLinienPlan& plan, int fahrt, TDateTime bis, TDateTime von,
                     const TKalenderTagesListe& kalender, const std::string& geltung,
                     const TFussnoten& fussnoten) {
    // Out-of-range trip numbers return before any calendar line is looked at.
    if (fahrt < 1 || fahrt > plan.GetFahrtenAnzahl()) return false;
    const bool nachtBus = plan.VMittel == 12;
    auto marke = [&](std::int32_t fn, const TKalenderzeilendaten& tag) {
        // Footnote numbers below 1 stand for no footnote and always count as running.
        return fn < 1 ? 'X' : FussnoteTagesmarke(*fussnoten.FussnoteOderStandard(fn), tag, nachtBus);
    };
    for (const TKalenderzeilendaten* tag : kalender) {
        // Null entries are skipped; the validity label must match exactly.
        if (!tag || tag->Geltung != geltung) continue;
        // A bound of 0 leaves that end open; both bounds are inclusive.
        if (von != 0 && tag->Datum < von) continue;
        if (bis != 0 && tag->Datum > bis) continue;
        if (tag->VTag != plan.VTag) continue;
        // All three footnotes must let the trip run on the same day. The && stops at the first
        // '|', and the first matching day ends the search.
        if (marke(plan.LinFussnote, *tag) == 'X' && marke(plan.GetFussnote1(fahrt), *tag) == 'X' &&
            marke(plan.GetFussnoteFA(fahrt), *tag) == 'X')
            return true;
    }
    return false;
}

namespace {
THStPlanKalenderLauf* aktuellerLauf = nullptr;
}  // namespace

// Pushes this run onto the stack, remembering the run that was current before.
THStPlanKalenderLauf::THStPlanKalenderLauf(TQuoradaKalender& kalender)
    : kalender_(kalender), vorheriger_(aktuellerLauf) {
    aktuellerLauf = this;
}

// Pops by restoring the run found at construction, so runs must end in the reverse order of their
// start.
THStPlanKalenderLauf::~THStPlanKalenderLauf() {
    aktuellerLauf = vorheriger_;
}

// Reads the lines lazily, once. A null read is replaced by an empty list, so later calls do not
// read again and the returned reference is always valid; lesungen_ still counts that read.
const TKalenderTagesListe& THStPlanKalenderLauf::Zeilen() {
    if (!zeilen_) {
        zeilen_ = kalender_.AlleZeilenLesen();
        ++lesungen_;
        if (!zeilen_) zeilen_ = std::make_unique<TKalenderTagesListe>();
    }
    return *zeilen_;
}

const TKalenderTagesListe* KalenderzeilenFurLauf(TQuoradaKalender& kalender,
                                                 std::unique_ptr<TKalenderTagesListe>& eigene) {
    // Innermost run first; calendars match by object address, not by content.
    for (THStPlanKalenderLauf* lauf = aktuellerLauf; lauf; lauf = lauf->vorheriger_)
        if (&lauf->kalender_ == &kalender) return &lauf->Zeilen();
    // Without a run, the caller's eigene owns the lines and must outlive the returned pointer,
    // which is null when the read yields nothing.
    eigene = kalender.AlleZeilenLesen();
    return eigene.get();
}
