#pragma once
// The search driver of the program: each run of the search command shows the search window with its
// marks and its two buttons; the window lives as long as the driver.
#include <memory>

#include "shell/anfrage/SuchTreiber.h"

class QWidget;
class TVerbindungSuchenForm;

class TFensterSuchTreiber : public TSuchTreiber {
public:
    TFensterSuchTreiber(const TPlanerUmgebung& umgebung, QWidget* owner);
    ~TFensterSuchTreiber() override;
    int Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
               TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) override;
    bool Abbruch() const override;
    TVerbindungSuchenForm& Form() { return *FForm; }

private:
    std::unique_ptr<TVerbindungSuchenForm> FForm;
};
