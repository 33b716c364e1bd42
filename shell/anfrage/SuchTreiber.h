#pragma once
// One search run of the search command: the search window in the program, a run without a window
// headless (TStillerSuchTreiber). The command creates a driver per run and releases it afterwards.
#include <functional>

class TAlteKombinationenListe;
class TErgebnisAusgabe;
class TFahrten;
class TFahrtwunsch;
class TFertigeKombinationen;
struct TPlanerUmgebung;

class TSuchTreiber {
public:
    virtual ~TSuchTreiber() = default;
    // One search of the request into the journey list; zeitLimit in seconds (0 none). The diagnosis
    // code of the last method-B build (above 0: the driver showed a hint of its own).
    virtual int Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
                       TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) = 0;
    // The user ended the search.
    virtual bool Abbruch() const = 0;
};

// The search without a window: the planner's steps, the hints answered with OK.
class TStillerSuchTreiber : public TSuchTreiber {
public:
    explicit TStillerSuchTreiber(const TPlanerUmgebung& umgebung) : FUmgebung(umgebung) {}
    int Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
               TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) override;
    bool Abbruch() const override { return FAbbruch; }

private:
    const TPlanerUmgebung& FUmgebung;
    bool FAbbruch = false;
};
