/*
 * Implements the search steps that TVerbindungSuche drives, by forwarding each step to method A,
 * the working set's search, line preset and check, and the chaining. The caches and journey list
 * are the caller's. The search state, its check and its chaining belong to these steps.
 * SucheBeginnen drops the check and the chaining and makes a fresh state; the check and the
 * chaining are then made lazily at their first use and kept for later passes. FSucheLaeuft pairs
 * the day timetable's SucheBeginnen and SucheBeenden, and the destructor ends a search left open.
 */
#include "planner/suche/PlanerSuchschritte.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/QdAStern.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Verkettung.h"
#include "settings/programm/DesktopEinstellungen.h"

TPlanerSuchschritte::TPlanerSuchschritte(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                         TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
                                         TFahrten& fahrten)
    : FUmgebung(umgebung),
      FWunsch(wunsch),
      FAlte(alte),
      FFertige(fertige),
      FFahrten(fahrten),
      FZustand(std::in_place, wunsch) {}

bool TPlanerSuchschritte::OhneLinienvorgabe() const {
    return FWunsch.OhneLinienvorgabe;
}

bool TPlanerSuchschritte::ASternVerwenden() const {
    // Without desktop settings, method A and the Qd algorithm both count as switched on.
    return !FUmgebung.Desktop || FUmgebung.Desktop->ASternVerwenden;
}

bool TPlanerSuchschritte::QdAlgorithmusVerwenden() const {
    return !FUmgebung.Desktop || FUmgebung.Desktop->QdAlgorithmusVerwenden;
}

int TPlanerSuchschritte::SicherheitProzent() const {
    // Without special wishes the safety percentage is 50.
    return FWunsch.Sonderwunsche ? FWunsch.Sonderwunsche->SicherheitProzent : 50;
}

bool TPlanerSuchschritte::NurUSARAmAnfang() const {
    return FWunsch.Sonderwunsche && FWunsch.Sonderwunsche->NurUSARAmAnfang;
}

void TPlanerSuchschritte::SucheBeginnen() {
    // The check was made for the previous state, so it goes before that state is replaced.
    FPrufung.reset();
    FVerkettung.reset();
    FZustand.emplace(FWunsch);
    // The steps of the search look at the store's data file once.
    if (FUmgebung.Tagesfahrplan && !FSucheLaeuft) FUmgebung.Tagesfahrplan->SucheBeginnen();
    FSucheLaeuft = true;
}

void TPlanerSuchschritte::SucheBeenden() {
    // Calls the day timetable only when a search was begun, so a second call, such as from the
    // destructor, does nothing more.
    if (FUmgebung.Tagesfahrplan && FSucheLaeuft) FUmgebung.Tagesfahrplan->SucheBeenden();
    FSucheLaeuft = false;
}

TPlanerSuchschritte::~TPlanerSuchschritte() {
    SucheBeenden();
}

bool TPlanerSuchschritte::FertigeKombinationenPassen() const {
    // Without special wishes, cached finished combinations never count as fitting.
    if (!FWunsch.Sonderwunsche) return false;
    return FFertige.Kenndaten.Passt(FWunsch.Start.get(), FWunsch.Ziel.get(), *FWunsch.Sonderwunsche);
}

void TPlanerSuchschritte::ASternSuchen(TLinienKombination& ergebnis) {
    // A failure inside method A is shown and leaves its result empty: the search goes on with method B.
    std::vector<std::string> linien;
    std::vector<TKettenGlied> weg;
    FASternHalt = false;  // a stop of an earlier step does not stop this one
    try {
        linien = ASternSuche(FUmgebung, FWunsch, *FZustand, FUmgebung.Umsteigezeiten, &weg, &FASternHalt);
    } catch (const EQdException& e) {
        MyMessageDlg(e.Message, mdFehler, Knopf(mbOK), 0);
        linien.clear();
        weg.clear();
    }
    // Line positions in the combination count from 1.
    for (std::size_t i = 0; i < linien.size(); ++i) ergebnis.SetLinie(static_cast<int>(i) + 1, linien[i]);
    ergebnis.Anzahl = static_cast<std::int32_t>(linien.size());
    // The chain the search rode goes with its lines, so that the chaining takes it first.
    ergebnis.Weg = weg.size() == linien.size() ? weg : std::vector<TKettenGlied>{};
}

int TPlanerSuchschritte::KombinationenSuchen(TLinienKombinationen& kombinationen, int b, double zeitLimit,
                                             bool& zuWenig, int kombiGrenze) {
    // The cache across searches goes along, so the search can read and fill it.
    return kombinationen.Suchen(FUmgebung, b, FWunsch, *FZustand, zeitLimit, zuWenig, kombiGrenze, &FAlte);
}

void TPlanerSuchschritte::AusLinienvorgabe(TLinienKombinationen& kombinationen) {
    kombinationen.AusLinienvorgabe(FWunsch, *FZustand);
}

void TPlanerSuchschritte::Prufen(TLinienKombinationen& kombinationen, const TLinienKombination& aStern,
                                 int kombiGrenze) {
    // Made once per search, for the state current at its first check.
    if (!FPrufung) FPrufung.emplace(FUmgebung, FWunsch, *FZustand);
    FPrufung->Prufen(kombinationen, FFertige, aStern, kombiGrenze);
}

void TPlanerSuchschritte::FahrtenBerechnen(double zeitLimit) {
    if (!FVerkettung) FVerkettung = std::make_unique<TVerkettung>(FUmgebung, FWunsch);
    FVerkettung->FahrtenBerechnen(FFahrten, FFertige, zeitLimit);
}

int TPlanerSuchschritte::FahrtenAnzahl() const {
    return FFahrten.Count();
}

void TPlanerSuchschritte::SchrittBeenden() {
    // Both flags are read by running steps: the journey list's by the chaining, the halt flag by
    // method A, which clears it at its start.
    FFahrten.Abbrechen = true;
    FASternHalt = true;
}
