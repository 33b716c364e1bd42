#pragma once
// The search command of the main window: the checks before a search, the adjustment of the time to the
// first departure or last arrival, the temporary footpaths of a start or destination that is no stop, and
// the run of the search (repeated over a time range) into the result window with its messages. The window
// supplies its panel, its input lock, the result window and the search driver through the hooks below;
// messages and questions go through the modal seam. The settings are the global settings.
#include <functional>
#include <memory>

#include "planner/methode_b/LinKombi.h"

class TErgebnisAusgabe;
class TFahrten;
class TFahrtwunsch;
class TSuchTreiber;
struct TWeitereSuche;
struct TPlanerUmgebung;

// The pseudo lines of the footpaths from a start and to a destination that are no stops.
inline constexpr const char* StartFussweg = "F998";
inline constexpr const char* ZielFussweg = "F999";

// What the command calls on the window.
struct TSuchBefehlFenster {
    std::function<void()> PanelAktualisieren;
    std::function<void()> AktionenAktualisieren;
    std::function<void()> EingabenSperren;
    std::function<void()> EingabenFreigeben;
    // The result window (created on first use in the program).
    std::function<TErgebnisAusgabe&()> Ergebnis;
    // A new search driver for one run.
    std::function<std::unique_ptr<TSuchTreiber>()> TreiberAnlegen;
    // The request's start and destination become the window's remembered places (a return journey keeps
    // its mirrored line preset so).
    std::function<void()> OrteMerken;
};

// The texts of the command.
extern const char* const StartZielIdentischText;
extern const char* const StartUberIdentischText;
extern const char* const ZielUberIdentischText;
extern const char* const UberBrauchtSuchverfahrenAText;
extern const char* const KeineVerbindungenText;
extern const char* const BetriebstagEndeText;
extern const char* const BetriebstagBeginnText;

class TSuchBefehl {
public:
    TSuchBefehl(TFahrtwunsch& fahrtwunsch, const TPlanerUmgebung& umgebung, TSuchBefehlFenster fenster);
    ~TSuchBefehl();

    // The checks, the time adjustment, the recently used places, then the run. False when a check refused
    // (its message shown) or the user declined to switch method A on.
    bool SucheStarten();
    // The checks alone (steps that may switch a search method on).
    bool Pruefen();
    // Moves the time to the first departure (last arrival) when it lies more than 30 minutes away; only
    // without a line preset. True when the time changed.
    bool ZeitAnpassen();
    // Removes the footpaths of the previous search and creates those of the request's places.
    static void FusswegeVorbereiten(TFahrtwunsch& wunsch);
    // One run into the result window. The input lock is released also when the run raises.
    void SucheAusfuehren();

    // A further search asked for by the result window: the line sequences of the journeys found become
    // the ready combinations, the request is changed (day, places, time, kind, swapped places) and the
    // normal search runs. False as SucheStarten.
    bool WeitereSucheAusfuehren(const TWeitereSuche& suche);
    // "Ew&ige Liste": the result window gets a copy of the current request and shows its kept list.
    void EwigeListeZeigen();

    // The request of the last run.
    const TFahrtwunsch* SuchFahrtwunsch() const { return FSuchFahrtwunsch.get(); }
    TAlteKombinationenListe AlteKombinationen;
    TFertigeKombinationen FertigeKombinationen;

private:
    void Laufen(TErgebnisAusgabe& ausgabe);
    // A new copy of the request for the run (or the kept list), handed to the result window.
    TFahrtwunsch& SuchFahrtwunschErneuern(TErgebnisAusgabe& ausgabe);

    TFahrtwunsch& FFahrtwunsch;
    const TPlanerUmgebung& FUmgebung;
    TSuchBefehlFenster FFenster;
    std::unique_ptr<TFahrtwunsch> FSuchFahrtwunsch;
};
