/*
 * Colours a line timetable's trips for today. HeutigeFahrtenErmitteln clears the list and picks
 * the day (before 3 o'clock the previous one). It then checks that day's calendar row and either
 * adds a single default entry (0, 0, 0) or one entry per distinct footnote triple of the plan's
 * trips. Each triple's colour comes from FussnoteGiltAmTag applied to its three footnotes. The
 * grid then asks FarbeSuchen per trip, which falls back to the default entry when the triple has
 * none.
 */
#include "timetable_window/fenster/FahrtGultigkeiten.h"

#include <cmath>

#include "foundation/listen/IntegerList.h"
#include "planner/verkettung/Betriebstage.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/kalender/DatumsListe.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/LinienPlan.h"

int TFahrtGultigkeiten::IndexOf(std::int32_t linFussnote, std::int32_t fussnote1,
                                std::int32_t fussnoteFA) const {
    // Linear scan; the first matching entry wins.
    for (int i = 0; i < Count(); ++i) {
        const TFahrtGultigkeit* g = Items(i);
        if (g->LinFussnote == linFussnote && g->Fussnote1 == fussnote1 && g->FussnoteFA == fussnoteFA)
            return i;
    }
    return -1;
}

// Appends without a duplicate check; HeutigeFahrtenErmitteln calls IndexOf first, so each triple
// is added once.
void TFahrtGultigkeiten::Hinzufugen(std::int32_t linFussnote, std::int32_t fussnote1, TFarbe farbe,
                                    std::int32_t fussnoteFA) {
    auto g = std::make_unique<TFahrtGultigkeit>();
    g->LinFussnote = linFussnote;
    g->Fussnote1 = fussnote1;
    g->FussnoteFA = fussnoteFA;
    g->Farbe = farbe;
    Add(std::move(g));
}

TFarbe TFahrtGultigkeiten::FarbeSuchen(std::int32_t linFussnote, std::int32_t fussnote1,
                                       std::int32_t fussnoteFA) const {
    int i = IndexOf(linFussnote, fussnote1, fussnoteFA);
    // After an early exit only the (0, 0, 0) entry exists, so every trip's lookup lands here and
    // gets its grey or red.
    if (i < 0) i = IndexOf(0, 0, 0);
    return i < 0 ? TFahrtGultigkeit::Grau : Items(i)->Farbe;
}

TFussnotenGeltung FussnoteGiltAmTag(const TFussnote& fussnote, TDateTime tag,
                                    const TSondertagesatz& sondertage, bool nacht,
                                    const TPlanerUmgebung& umgebung) {
    // A footnote without a parsed date list has its text parsed again on every call.
    if (fussnote.IstDatumsliste()) {
        bool enthalten = false;
        if (const TDateList* liste = fussnote.Datumsliste()) {
            enthalten = liste->Contains(tag);
        } else {
            TDateList gelesen;
            gelesen.AusdruckLesen(fussnote.GetText());
            enthalten = gelesen.Contains(tag);
        }
        if (!enthalten) return TFussnotenGeltung::Nein;
    }
    // A section counts only with a non-empty expression and a nonzero VH or BH. The footnote is
    // then partial without evaluating either expression.
    const bool abschnitt1 = !fussnote.ST1.IsEmpty() && (fussnote.VH1 != 0 || fussnote.BH1 != 0);
    const bool abschnitt2 = !fussnote.ST2.IsEmpty() && (fussnote.VH2 != 0 || fussnote.BH2 != 0);
    if (abschnitt1 || abschnitt2) return TFussnotenGeltung::Teilweise;
    TIntegerList antworten;
    const bool gilt1 = BetriebstageAusdruckAuswerten(fussnote.Negation1, fussnote.ST1, sondertage, nacht,
                                                     antworten, nullptr, umgebung);
    const bool gilt2 = BetriebstageAusdruckAuswerten(fussnote.Negation2, fussnote.ST2, sondertage, nacht,
                                                     antworten, nullptr, umgebung);
    return gilt1 && gilt2 ? TFussnotenGeltung::Ja : TFussnotenGeltung::Nein;
}

void HeutigeFahrtenErmitteln(TFahrtGultigkeiten& gueltigkeiten, const TLinienPlan& plan,
                             const TKalenderTagesListe* kalender, TDateTime jetzt,
                             const std::string& geltungszeit, const TFussnoten& fussnoten,
                             const TPlanerUmgebung& umgebung) {
    gueltigkeiten.Clear();
    // Example: 02:30 on day D is less than 3/24 into the day, so day D−1 is used.
    TDateTime tag = std::floor(jetzt);
    if (jetzt - tag < 3.0 / 24.0) tag -= 1;
    const int position = kalender ? kalender->IndexOfDatum(tag) : -1;
    if (position < 0) {
        gueltigkeiten.Hinzufugen(0, 0, TFahrtGultigkeit::Grau, 0);
        return;
    }
    const TKalenderzeilendaten& zeile = *kalender->Items(position);
    if (zeile.Geltung != geltungszeit) {
        gueltigkeiten.Hinzufugen(0, 0, TFahrtGultigkeit::Grau, 0);
        return;
    }
    // A day of another traffic-day type gives one red default entry, so FarbeSuchen returns red
    // for every trip.
    if (zeile.VTag != plan.VTag) {
        gueltigkeiten.Hinzufugen(0, 0, TFahrtGultigkeit::Rot, 0);
        return;
    }
    // The flag passed to every expression evaluation is set when the plan's VMittel is 12.
    const bool nacht = plan.VMittel == 12;
    auto geltung = [&](std::int32_t nummer) {
        return FussnoteGiltAmTag(*fussnoten.FussnoteOderStandard(nummer), tag, zeile.Sondertage, nacht,
                                 umgebung);
    };
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt) {
        const std::int32_t lin = plan.LinFussnote;
        const std::int32_t fn1 = plan.GetFussnote1(fahrt);
        const std::int32_t fa = plan.GetFussnoteFA(fahrt);
        // Trips that share a triple are evaluated only once.
        if (gueltigkeiten.IndexOf(lin, fn1, fa) >= 0) continue;
        TFarbe farbe = TFahrtGultigkeit::Rot;
        // The three footnotes are tested in order, and the first Nein leaves red. Orange needs
        // footnote 1 or FA to be partial; a partial line footnote only counts as applying.
        // Example: line Ja, fn1 Teilweise, FA Ja gives orange.
        if (geltung(lin) != TFussnotenGeltung::Nein) {
            const TFussnotenGeltung g1 = geltung(fn1);
            if (g1 != TFussnotenGeltung::Nein) {
                const TFussnotenGeltung gFA = geltung(fa);
                if (gFA != TFussnotenGeltung::Nein)
                    farbe = g1 == TFussnotenGeltung::Teilweise || gFA == TFussnotenGeltung::Teilweise
                                ? TFahrtGultigkeit::Orange
                                : TFahrtGultigkeit::Gruen;
            }
        }
        gueltigkeiten.Hinzufugen(lin, fn1, farbe, fa);
    }
}
