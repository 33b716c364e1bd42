/*
 * Drives a connection search through the steps interface as a loop of passes. Each pass builds
 * line combinations, checks them against the line plans and chains them into journeys, with status
 * marks and an event pump between steps. One deadline, FEnde, held in days, covers the whole
 * search, and each step gets what is left of it. Uberspringen ends the running step and Abbrechen
 * also ends the loop. WeitererPass decides after each automatic pass whether another follows.
 */
#include "planner/suche/VerbindungSuche.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/system/ModalSeam.h"
#include "planner/methode_b/LinKombi.h"

int SuchHinweis(int diagnose) {
    // Maps diagnoses 1-12 to hints 21-24, 31-34 and 41-44; for example, 6 gives stelle 1 and (1 +
    // 2) * 10 + 1 + 1 = 32. Others give 0, which means no hint.
    if (diagnose < 1 || diagnose > 12) return 0;
    const int stelle = (diagnose - 1) / 4;  // 0 start, 1 destination, 2 via stop
    return (stelle + 2) * 10 + (diagnose - 1) % 4 + 1;
}

int SuchZeitLimit(double geschwindigkeitsfaktor) {
    constexpr int Kuerzeste = 3;
    constexpr int Laengste = 59;
    // A factor of 0 or below (no calibration) or one that is not a number gives the longest limit.
    if (!(geschwindigkeitsfaktor > 0.0)) return Laengste;
    // A factor of 2 gives 5 seconds; 0.1 gives 100, capped at 59; 5 gives 2, raised to 3.
    const double sekunden = std::round(10.0 / geschwindigkeitsfaktor);
    if (sekunden < Kuerzeste) return Kuerzeste;
    if (sekunden > Laengste) return Laengste;
    return static_cast<int>(sekunden);
}

void TVerbindungSuche::StatusLeeren() {
    FAnzeige.StatusSetzen(ssSuchen, smLeer);
    FAnzeige.StatusSetzen(ssPruefen, smLeer);
    FAnzeige.StatusSetzen(ssRechnen, smLeer);
}

void TVerbindungSuche::Abbrechen() {
    // Skipping ends only the running step; the flag additionally stops the pass loop.
    Uberspringen();
    FAbbruch = true;
}

void TVerbindungSuche::Uberspringen() {
    FSchritte.SchrittBeenden();
    // Set only while a build or check runs, so a skip at other times leaves the working set's
    // flags alone.
    if (FKombinationen) {
        FKombinationen->Abbruch = true;
        FKombinationen->PrufAbbruch = true;
    }
}

namespace {

// What a step started after the search's time is up still gets: it stops at its first look at the clock.
constexpr double LetzterRest = 0.001;  // seconds

}  // namespace

double TVerbindungSuche::Restzeit() const {
    // 0 when the search has no limit; otherwise the days left, converted to seconds.
    if (FEnde <= 0) return 0;
    return std::max(LetzterRest, (FEnde - JetztDatumZeit()) * 86400.0);
}

bool TVerbindungSuche::ZeitUm() const {
    return FEnde > 0 && JetztDatumZeit() >= FEnde;
}

int TVerbindungSuche::Suchen(int zeitLimit, bool still) {
    StatusLeeren();
    FAbbruch = false;
    FPasse = 0;
    // One time limit for the whole search: every build and chaining gets what is left of it.
    FEnde = zeitLimit > 0 ? JetztDatumZeit() + zeitLimit / 86400.0 : 0;
    // Safety 50 gives lround(0.5 * 160) = 80 kept combinations; 100 gives 160.
    FKombiGrenze = static_cast<int>(std::lround(FSchritte.SicherheitProzent() / 100.0 * 160.0));
    FSchritte.SucheBeginnen();
    // Ends the day timetable's search on every way out of this method, exceptions included.
    struct TEnde {
        TVerbindungSucheSchritte& Schritte;
        ~TEnde() { Schritte.SucheBeenden(); }
    } ende{FSchritte};
    TLinienKombination aStern;
    int ergebnis = 0;

    // Fitting finished combinations from an earlier search are chained once before the first pass.
    if (FSchritte.FertigeKombinationenPassen()) {
        FAnzeige.StatusSetzen(ssRechnen, smLaeuft);
        EreignissePumpen();
        aStern.Clear();
        FSchritte.FahrtenBerechnen(Restzeit());
        FAnzeige.StatusSetzen(ssRechnen, smFertig);
        FAnzeige.ErgebnisZeigen();
    }

    // p is the number of the last pass; n is the journey count before its chaining, which the next
    // pass uses for its mark.
    int p = 0;
    int n = 0;
    // The working set of the passes, emptied for each (its list's room is kept).
    const auto kombinationen = std::make_unique<TLinienKombinationen>();
    while (!FAbbruch) {
        StatusLeeren();
        aStern.Clear();
        const bool automatisch = FSchritte.OhneLinienvorgabe();
        TPassErgebnis pass{p, false, 0};
        kombinationen->Leeren();
        if (automatisch) {
            pass = KombinationenBilden(p, n, aStern, *kombinationen);
            // Hints are shown only for searches that are not silent, but the code is returned
            // either way.
            if (!still && SuchHinweis(pass.Code) != 0) FAnzeige.HinweisZeigen(SuchHinweis(pass.Code));
            ergebnis = pass.Code;
        } else {
            FAnzeige.StatusSetzen(ssSuchen, smLaeuft);
            // With a line preset there is a single pass, whose number stays 0.
            FKombinationen = kombinationen.get();
            EreignissePumpen();
            FSchritte.AusLinienvorgabe(*kombinationen);
        }
        FAnzeige.StatusSetzen(ssSuchen, smFertig);
        FPasse = pass.Nummer;

        FAnzeige.StatusSetzen(ssPruefen, smLaeuft);
        EreignissePumpen();
        // The check is skipped after a cancel, but the status marks still run through.
        if (!FAbbruch) FSchritte.Prufen(*kombinationen, aStern, FKombiGrenze);
        // Cleared before the next step, so a skip during chaining touches only the steps.
        FKombinationen = nullptr;
        kombinationen->Leeren();
        FAnzeige.StatusSetzen(ssPruefen, smFertig);
        FAnzeige.StatusSetzen(ssRechnen, smLaeuft);
        EreignissePumpen();

        n = FSchritte.FahrtenAnzahl();
        if (!FAbbruch) FSchritte.FahrtenBerechnen(Restzeit());
        FAnzeige.StatusSetzen(ssRechnen, smFertig);
        const int u = FAnzeige.ErgebnisZeigen();
        // A preset search, an expired deadline or a no from WeitererPass ends the loop.
        if (!automatisch || ZeitUm() || !WeitererPass(pass, u)) break;
        p = pass.Nummer;
    }
    return ergebnis;
}

TVerbindungSuche::TPassErgebnis TVerbindungSuche::KombinationenBilden(int p, int n, TLinienKombination& aStern,
                                                                      TLinienKombinationen& kombinationen) {
    // Method A runs only in the first pass, before the first build.
    if (p == 0 && FSchritte.ASternVerwenden()) {
        FAnzeige.StatusSetzen(ssSuchen, smAStern);
        EreignissePumpen();
        // A step clears its own stop flag when it starts: a cancel pressed just before must not be lost.
        if (!FAbbruch) FSchritte.ASternSuchen(aStern);
    }
    // A mark is set for passes 1 to 10; later passes show their number instead.
    const TSuchMarke marke = FSchritte.FahrtenAnzahl() == n ? smNichtsNeues : smNeueFahrten;
    TPassErgebnis pass{p + 1, false, 0};
    if (pass.Nummer > 1) {
        if (pass.Nummer - 1 <= 10)
            FAnzeige.PassMarkeSetzen(pass.Nummer - 1, marke);
        else
            FAnzeige.PassNummerZeigen(pass.Nummer);
    }
    FAnzeige.StatusSetzen(ssSuchen, smLaeuft);
    FKombinationen = &kombinationen;
    EreignissePumpen();
    // With only USAR at the start, no combinations are built and the code stays 0.
    if (!FSchritte.NurUSARAmAnfang() && !FAbbruch)
        pass.Code =
            FSchritte.KombinationenSuchen(kombinationen, pass.Nummer, Restzeit(), pass.ZuWenig, FKombiGrenze);
    return pass;
}

bool TVerbindungSuche::WeitererPass(const TPassErgebnis& pass, int angezeigt) const {
    // The first rule that applies.
    if (FSchritte.ASternVerwenden() && !FSchritte.QdAlgorithmusVerwenden()) return false;
    if (FSchritte.SicherheitProzent() == 100 || pass.Nummer == angezeigt) return true;
    // For example, pass 15 with no journey so far stops here unless safety is 100 or the pass
    // equals the shown value.
    if ((FSchritte.FahrtenAnzahl() == 0 && pass.Nummer >= 15) || pass.Nummer > 50) return false;
    return pass.ZuWenig;
}
