#pragma once
// The steps of a connection search over the loaded timetable system: method A over the node files,
// method B and the line preset over the line table, the check against the line plans and the chaining
// into the journey list. The caches and the journey list belong to the caller (the main window, or a
// headless search); the request is the one being searched.
#include "planner/suche/VerbindungSuche.h"

class TAlteKombinationenListe;
class TFahrten;
class TFahrtwunsch;
class TFertigeKombinationen;
struct TPlanerUmgebung;

class TPlanerSuchschritte : public TVerbindungSucheSchritte {
public:
    TPlanerSuchschritte(const TPlanerUmgebung& umgebung, TFahrtwunsch& wunsch, TAlteKombinationenListe& alte,
                        TFertigeKombinationen& fertige, TFahrten& fahrten)
        : FUmgebung(umgebung), FWunsch(wunsch), FAlte(alte), FFertige(fertige), FFahrten(fahrten) {}

    bool OhneLinienvorgabe() const override;
    bool ASternVerwenden() const override;
    bool QdAlgorithmusVerwenden() const override;
    int SicherheitProzent() const override;
    bool NurUSARAmAnfang() const override;
    void SperrLinienLeeren() override;
    bool FertigeKombinationenPassen() const override;
    void ASternSuchen(TLinienKombination& ergebnis) override;
    int KombinationenSuchen(TLinienKombinationen& kombinationen, int b, int zeitLimit, bool& zuWenig,
                            int kombiGrenze) override;
    void AusLinienvorgabe(TLinienKombinationen& kombinationen) override;
    void Prufen(TLinienKombinationen& kombinationen, const TLinienKombination& aStern,
                int kombiGrenze) override;
    void FahrtenBerechnen(int zeitLimit) override;
    int FahrtenAnzahl() const override;
    void SchrittBeenden() override;

private:
    const TPlanerUmgebung& FUmgebung;
    TFahrtwunsch& FWunsch;
    TAlteKombinationenListe& FAlte;
    TFertigeKombinationen& FFertige;
    TFahrten& FFahrten;
    // The stop request of method A: set by SchrittBeenden (from within the event pump the running search
    // lets run), cleared when method A starts.
    bool FASternHalt = false;
};
