/*
 * Decides whether a trip runs on a travel day for one ride, from boarding row to alighting row.
 * FahrtVerkehrtAmFahrttag fills in a missing row and picks the day or night half. It then tests
 * the plan's footnote, the trip's two footnotes and the footnotes of the two rows. Each footnote
 * is decided either by its date list or by up to two section expressions, and
 * BetriebstageAusdruckAuswerten evaluates those with SondertagErfragen. Decided values are stored
 * in the travel day's buffer (tag.Puffer()), and the answer and asked lists also sit in the travel
 * day. All of this state is changed through a const TFahrttag reference, and Pruefen runs on the
 * buffer before any footnote is read.
 */
#include "planner/verkettung/Betriebstage.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/kalender/BetriebstageFormel.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// 720 minutes is 12:00; NachtDerFahrt compares trip times against it.
constexpr int NachtMinuten = 720;

}  // namespace

// ---- expressions ----

char SondertagErfragen(int n, const TSondertagesatz& werte, bool nacht, TIntegerList* gefragt,
                       const TPlanerUmgebung& umgebung) {
    // A calendar value of kGilt or kGiltNicht decides at once; any other value leads to the
    // fallback or the question.
    const int wert = werte.SondertagWert(n);
    if (wert == TSondertagesatz::kGilt) return 'J';
    if (wert == TSondertagesatz::kGiltNicht) return 'N';
    // Without an asked list an undefined special day counts as applying and no dialog is shown.
    if (!gefragt) return 'J';
    std::string text =
        "Sie haben kein spezielles Datum für die Verbindung gewählt (oder in der Kalenderdatei fehlt für den "
        "gewählten Tag eine Sondertageangabe).\r\r"
        "Soll für die Verbindungssuche angenommen werden, ";
    if (nacht)
        text += "dass die Fahrt in einer #BBBNacht vor einem " + umgebung.SondertagName(n) + "#bbb stattfindet?";
    else
        text += "dass der betreffende Tag ein #BBB" + umgebung.SondertagName(n) + "#bbb ist?";
    // n is recorded as asked whatever the answer, so callers that skip asked days never ask it
    // twice; every button other than Yes counts as 'N'.
    gefragt->Add(n);
    return MyMessageDlg(text, mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes ? 'J' : 'N';
}

bool BetriebstageAusdruckAuswerten(bool negation, const TIntegerList& tokens, const TSondertagesatz& werte,
                                   bool nacht, TIntegerList& antworten, TIntegerList* gefragt,
                                   const TPlanerUmgebung& umgebung) {
    if (tokens.IsEmpty()) return true;
    for (int i = 0; i < tokens.Count(); ++i) {
        const std::int32_t token = tokens[i];
        // Operator tokens are skipped; -n and n refer to the same special day. For example, tokens
        // {3, 0, -5} secure answers for days 3 and 5 and add 3 or -3 and 5 or -5 to antworten.
        if (!Betriebstage::IstSondertagToken(token)) continue;
        const int n = token < 0 ? -token : token;
        if (gefragt && gefragt->Contains(n)) continue;
        antworten.Add(SondertagErfragen(n, werte, nacht, gefragt, umgebung) == 'J' ? n : -n);
    }
    // The tree of the expression follows exactly the building rules of the token list.
    return TBetriebstageFormel(tokens, negation).Auswerten(antworten);
}

// ---- footnotes of a ride ----

namespace {

// What a cell's mark bars.
enum class THaltZweck { Zeit, Einstieg, Ausstieg };

int ZellenZeitMin(const TLinienPlan& plan, int fahrt, int zeile, THaltZweck zweck) {
    // Time model 0 only; other models go straight to the hhmm decoding.
    if (plan.GetZeitenModell() == 0) {
        // Profiles hold minute offsets: a plain time comes out in minutes of the day at once. A marked
        // time went through the same arithmetic as hhmm + mark and lies far beyond the day, the
        // destination marker is no time; both are decided on the hhmm value below.
        const int minuten = plan.GetZeitMin(fahrt, zeile);
        // A value at or beyond 1920 is not returned here; it falls through and is decoded from its
        // hhmm cell below.
        if (minuten >= 0 && minuten < SuchGrenzeMinuten) return minuten;
        if (minuten < 0) return -1;
    }
    int wert = plan.GetZeit(fahrt, zeile);
    if (wert < 0) return -1;
    // A non-time cell with none of the three marks, such as the destination marker, gives -1.
    if (!IstZeitwert(wert)) {
        const bool nurAus = IstNurAusstiegZeit(wert);
        const bool nurEin = IstNurEinstiegZeit(wert);
        const bool beide = Ist30000erZeit(wert);
        if (!nurAus && !nurEin && !beide) return -1;
        // A both-marks cell is barred for boarding and for alighting but still yields a time for
        // THaltZweck::Zeit. For an alighting-only cell, Zeit and Ausstieg strip the mark and
        // convert the hhmm part (08:15 becomes 495), while Einstieg gets -1.
        if (zweck == THaltZweck::Einstieg && (nurAus || beide)) return -1;
        if (zweck == THaltZweck::Ausstieg && (nurEin || beide)) return -1;
        wert = ZeitOhneHaltMarke(wert);
    }
    const int minuten = HHMMZuMinuten(wert);
    // Times at or past 32:00 are treated as no time.
    return minuten < SuchGrenzeMinuten ? minuten : -1;
}

}  // namespace

int FahrtZeitMin(const TLinienPlan& plan, int fahrt, int zeile) {
    return ZellenZeitMin(plan, fahrt, zeile, THaltZweck::Zeit);
}

int FahrtEinstiegZeitMin(const TLinienPlan& plan, int fahrt, int zeile) {
    return ZellenZeitMin(plan, fahrt, zeile, THaltZweck::Einstieg);
}

int FahrtAusstiegZeitMin(const TLinienPlan& plan, int fahrt, int zeile) {
    return ZellenZeitMin(plan, fahrt, zeile, THaltZweck::Ausstieg);
}

namespace {

bool IstEchteZeile(const TLinienPlan& plan, int zeile) {
    const THaltestelle* hst = plan.GetHaltestelle(zeile);
    // A row without a stop object counts as a real stop.
    return !hst || hst->IstEchteHaltestelle();
}

// The value of one section's expression on the day or night, decided once per travel day.
bool AbschnittWert(const TPlanerUmgebung& umgebung, const TFahrttag& tag, const TFussnote& fussnote, int slot,
                   int abschnitt, int nacht) {
    // Section 1 uses ST1 and Negation1, section 2 uses ST2 and Negation2.
    const TIntegerList& tokens = abschnitt == 1 ? fussnote.ST1 : fussnote.ST2;
    if (tokens.IsEmpty()) return true;
    TBetriebstagePuffer& puffer = tag.Puffer();
    const int feld = TBetriebstagePuffer::Abschnitt(abschnitt, nacht);
    // In the buffer, 0 means undecided, 1 means true and any other value means false; a decided
    // value returns without evaluating or asking.
    if (const int w = puffer.Wert(slot, feld); w != 0) return w == 1;
    const auto k = static_cast<std::size_t>(nacht);
    // The night index selects the half's special-day values, answer list and asked list, so day
    // and night questions are kept apart.
    const bool wert = BetriebstageAusdruckAuswerten(abschnitt == 1 ? fussnote.Negation1 : fussnote.Negation2,
                                                    tokens, tag.Sondertage[k], nacht == 1,
                                                    tag.SondertagAntworten[k], &tag.SondertagGefragt[k], umgebung);
    puffer.SetWert(slot, feld, wert);
    puffer.AntwortenAnzahl = {tag.SondertagAntworten[0].Count(), tag.SondertagAntworten[1].Count()};
    return wert;
}

bool DatumslisteGilt(const TFahrttag& tag, const TFussnote& fussnote, int slot) {
    TBetriebstagePuffer& puffer = tag.Puffer();
    if (const int w = puffer.Wert(slot, TBetriebstagePuffer::Datumsliste); w != 0) return w == 1;
    // A footnote without a date list is false.
    const bool wert = fussnote.Datumsliste() && fussnote.Datumsliste()->Contains(tag.Datum);
    puffer.SetWert(slot, TBetriebstagePuffer::Datumsliste, wert);
    return wert;
}

bool FussnoteGiltMitSlot(const TPlanerUmgebung& umgebung, const TFahrttag& tag, const TLinienPlan& plan,
                         int fahrt, const TFussnote& fussnote, int slot, int einstieg, int ausstieg,
                         int nacht) {
    // Each part holds when it is empty, when its section does not concern the ride, or when its
    // expression holds. The short-circuit means a section outside the ride never triggers a
    // question, and part 2 is not evaluated once part 1 fails.
    const bool teil1 = fussnote.ST1.IsEmpty() ||
                       !AbschnittBetrifftFahrt(plan, fahrt, fussnote.VH1, fussnote.BH1, einstieg, ausstieg) ||
                       AbschnittWert(umgebung, tag, fussnote, slot, 1, nacht);
    if (!teil1) return false;
    return fussnote.ST2.IsEmpty() ||
           !AbschnittBetrifftFahrt(plan, fahrt, fussnote.VH2, fussnote.BH2, einstieg, ausstieg) ||
           AbschnittWert(umgebung, tag, fussnote, slot, 2, nacht);
}

// A footnote of the plan or the trip.
bool FahrtFussnoteGilt(const TPlanerUmgebung& umgebung, const TFahrttag& tag, const TLinienPlan& plan,
                       int fahrt, std::int32_t fn, int einstieg, int ausstieg, int nacht) {
    int slot = -1;
    // The lookup also sets slot, which selects this footnote's entries in the buffer.
    const TFussnote* fussnote = tag.Puffer().Fussnote(umgebung, fn, slot);
    // A date-list footnote is decided by its list alone, without section tests.
    if (fussnote->IstDatumsliste()) return DatumslisteGilt(tag, *fussnote, slot);
    return FussnoteGiltMitSlot(umgebung, tag, plan, fahrt, *fussnote, slot, einstieg, ausstieg, nacht);
}

// A footnote of a stop of the trip: no section tests.
bool ZeilenFussnoteGilt(const TPlanerUmgebung& umgebung, const TFahrttag& tag, std::int32_t fn, int nacht) {
    int slot = -1;
    const TFussnote* fussnote = tag.Puffer().Fussnote(umgebung, fn, slot);
    if (fussnote->IstDatumsliste()) return DatumslisteGilt(tag, *fussnote, slot);
    // With an empty part, AbschnittWert returns true by itself.
    return AbschnittWert(umgebung, tag, *fussnote, slot, 1, nacht) &&
           AbschnittWert(umgebung, tag, *fussnote, slot, 2, nacht);
}

}  // namespace

bool AbschnittBetrifftFahrt(const TLinienPlan& plan, int fahrt, std::int32_t vonHSt, std::int32_t bisHSt,
                            int einstieg, int ausstieg) {
    // With both ends open, the section covers the whole trip.
    if (vonHSt == 0 && bisHSt == 0) return true;
    const int n = plan.GetHStAnz();
    int letzte = 0;
    // The search runs backwards for the last row with a time at bisHSt, or for the last real stop
    // when the end is open; the loop below runs forwards for the first row.
    for (int r = n; r >= 1; --r) {
        if (FahrtZeitMin(plan, fahrt, r) < 0) continue;
        if (bisHSt != 0 ? plan.HStNummer[static_cast<std::size_t>(r)] == bisHSt : IstEchteZeile(plan, r)) {
            letzte = r;
            break;
        }
    }
    int erste = 0;
    for (int r = 1; r <= n; ++r) {
        if (FahrtZeitMin(plan, fahrt, r) < 0) continue;
        if (vonHSt != 0 ? plan.HStNummer[static_cast<std::size_t>(r)] == vonHSt : IstEchteZeile(plan, r)) {
            erste = r;
            break;
        }
    }
    // A section whose stops the trip does not serve counts as concerning the ride.
    if (erste == 0 || letzte == 0) return true;
    struct TPunkt {
        int Zeile;
        int Zeit;
    };
    auto ordnen = [](TPunkt& a, TPunkt& b) {
        if (b.Zeit < a.Zeit) std::swap(a, b);
    };
    TPunkt aStart{erste, FahrtZeitMin(plan, fahrt, erste)}, aEnde{letzte, FahrtZeitMin(plan, fahrt, letzte)};
    TPunkt fStart{einstieg, FahrtZeitMin(plan, fahrt, einstieg)}, fEnde{ausstieg, FahrtZeitMin(plan, fahrt, ausstieg)};
    // Each pair is ordered by time, so a section given against the direction of travel still
    // works.
    ordnen(aStart, aEnde);
    ordnen(fStart, fEnde);
    auto vor = [](const TPunkt& a, const TPunkt& b) {
        return a.Zeit < b.Zeit || (a.Zeit == b.Zeit && a.Zeile < b.Zeile);
    };
    // Section and ride are disjoint only when one ends strictly before the other starts, with ties
    // broken by row. For example, section rows 3..6 ending 08:20 at row 6 and a ride boarding at
    // row 6 at 08:20 overlap, while boarding at row 7 at 08:25 does not.
    return !(vor(aEnde, fStart) || vor(fEnde, aStart));
}

bool FussnoteGilt(const TPlanerUmgebung& umgebung, const TFahrttag& tag, const TLinienPlan& plan, int fahrt,
                  const TFussnote& fussnote, int einstieg, int ausstieg, int nacht) {
    // Pruefen runs on the buffer before any footnote is read, as in FahrtVerkehrtAmFahrttag.
    tag.Puffer().Pruefen(umgebung, tag);
    // A footnote handed in directly is not memoised: it may be a copy that differs from the table's.
    return FussnoteGiltMitSlot(umgebung, tag, plan, fahrt, fussnote, -1, einstieg, ausstieg, nacht);
}

namespace {

// 1 when the trip of a night-bus plan runs only in the night's morning half (no time before 12:00 of
// the plan's evening day), else 0.
int NachtDerFahrt(const TLinienPlan& plan, int fahrt) {
    // A trip that is not a night bus is always 0.
    if (plan.VMittel != vmNachtBus) return 0;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int t = FahrtZeitMin(plan, fahrt, r);
        // A single time in 0..719 makes 0. For example, times 1410 and 1455 give 1, a time of 30
        // gives 0, and a trip with no times gives 1.
        if (t >= 0 && t < NachtMinuten) return 0;
    }
    return 1;
}

// A row not given (0 or below) becomes the trip's stop before the alighting row (after the boarding
// row); false when that leaves a row not given.
bool FahrtZeilenErgaenzen(const TLinienPlan& plan, int fahrt, int& einstieg, int& ausstieg) {
    if (einstieg > 0 && ausstieg > 0) return true;
    THStZeilen folge;
    // The trip's rows in stop order; adjacent entries are paired to find the neighbour of the
    // given row.
    const int anzahl = plan.FahrtHStFolge(fahrt, false, folge);
    for (int i = 0; i + 1 < anzahl; ++i) {
        const int r = folge.Zeilen[static_cast<std::size_t>(i)];
        const int naechste = folge.Zeilen[static_cast<std::size_t>(i + 1)];
        // For example, with sequence 2, 5, 7 and alighting row 7, the boarding row becomes 5. When
        // both rows are missing, neither branch fires and the result is false.
        if (einstieg <= 0 && ausstieg > 0 && naechste == ausstieg) {
            einstieg = r;
            break;
        }
        if (ausstieg <= 0 && einstieg > 0 && r == einstieg) {
            ausstieg = naechste;
            break;
        }
    }
    return einstieg > 0 && ausstieg > 0;
}

}  // namespace

bool FahrtVerkehrtAmFahrttag(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, const TFahrttag& tag,
                             int fahrt, int ausstieg, int einstieg) {
    // Trip 0 and trip numbers past the count count as running, with no footnote checked.
    if (fahrt == 0 || fahrt > plan.GetFahrtenAnzahl()) return true;
    const int nacht = NachtDerFahrt(plan, fahrt);
    // A ride whose missing row cannot be derived does not run.
    if (!FahrtZeilenErgaenzen(plan, fahrt, einstieg, ausstieg)) return false;
    TBetriebstagePuffer& puffer = tag.Puffer();
    puffer.Pruefen(umgebung, tag);
    // Three trip-level footnotes (0 means none); the first one that fails ends the test with
    // false.
    const std::int32_t fussnoten[3] = {plan.LinFussnote, plan.GetFussnote1(fahrt), plan.GetFussnoteFA(fahrt)};
    for (const std::int32_t fn : fussnoten) {
        if (fn != 0 && !FahrtFussnoteGilt(umgebung, tag, plan, fahrt, fn, einstieg, ausstieg, nacht)) return false;
    }
    for (const int zeile : {einstieg, ausstieg}) {
        // The low 16 bits of a row's attribute hold that row's footnote; both the boarding and the
        // alighting row must pass.
        const std::int32_t fn = plan.HStAttribute.GetAttribut(zeile) & 0xFFFF;
        if (fn != 0 && !ZeilenFussnoteGilt(umgebung, tag, fn, nacht)) return false;
    }
    return true;
}
