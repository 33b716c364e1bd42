#pragma once
// The search driver of the program: each run of the search command shows the search window with its
// marks and its two buttons. The window is made once for its owner (the main window) and kept, hidden,
// between runs, as the program keeps its other windows: making, laying out and painting it anew for every
// search cost the program more than a search of method A on a small network. A driver without an owner
// has a window of its own, freed with it.
#include <memory>

#include "shell/anfrage/SuchTreiber.h"

class QWidget;
class TVerbindungSuchenForm;

class TFensterSuchTreiber : public TSuchTreiber {
public:
    TFensterSuchTreiber(const TPlanerUmgebung& umgebung, QWidget* owner);
    // Hides the owner's window (its place is kept in the settings), or frees the driver's own.
    ~TFensterSuchTreiber() override;
    int Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
               TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) override;
    bool Abbruch() const override;
    TVerbindungSuchenForm& Form() { return *FForm; }

private:
    std::unique_ptr<TVerbindungSuchenForm> FEigene;  // without an owner
    TVerbindungSuchenForm* FForm;
};
