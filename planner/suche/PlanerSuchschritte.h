#pragma once
// The steps of a connection search over the loaded timetable system: method A over the node files,
// method B and the line preset over the line table, the check against the line plans and the chaining
// into the journey list. The caches and the journey list belong to the caller (the main window, or a
// headless search); the request is the one being searched, read and left as it is. What a search changes
// while it runs is its state (TSuchZustand), which the steps own and begin afresh with every search, with
// the check of its passes and the chaining of its passes (which keep what they found out about the lines
// from pass to pass).
#include <memory>
#include <optional>

#include "planner/anfrage/SuchZustand.h"
#include "planner/methode_b/KombinationsPruefung.h"
#include "planner/suche/VerbindungSuche.h"

class TAlteKombinationenListe;
class TFahrten;
class TFahrtwunsch;
class TFertigeKombinationen;
class TVerkettung;
struct TPlanerUmgebung;

class TPlanerSuchschritte : public TVerbindungSucheSchritte {
public:
    TPlanerSuchschritte(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                        TAlteKombinationenListe& alte, TFertigeKombinationen& fertige, TFahrten& fahrten);
    ~TPlanerSuchschritte() override;
    TPlanerSuchschritte(const TPlanerSuchschritte&) = delete;
    TPlanerSuchschritte& operator=(const TPlanerSuchschritte&) = delete;

    bool OhneLinienvorgabe() const override;
    bool ASternVerwenden() const override;
    bool QdAlgorithmusVerwenden() const override;
    int SicherheitProzent() const override;
    bool NurUSARAmAnfang() const override;
    void SucheBeginnen() override;
    void SucheBeenden() override;
    bool FertigeKombinationenPassen() const override;
    void ASternSuchen(TLinienKombination& ergebnis) override;
    int KombinationenSuchen(TLinienKombinationen& kombinationen, int b, double zeitLimit, bool& zuWenig,
                            int kombiGrenze) override;
    void AusLinienvorgabe(TLinienKombinationen& kombinationen) override;
    void Prufen(TLinienKombinationen& kombinationen, const TLinienKombination& aStern,
                int kombiGrenze) override;
    void FahrtenBerechnen(double zeitLimit) override;
    int FahrtenAnzahl() const override;
    void SchrittBeenden() override;

    // The state of the running (or the last) search.
    const TSuchZustand& Zustand() const { return *FZustand; }

private:
    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    TAlteKombinationenListe& FAlte;
    TFertigeKombinationen& FFertige;
    TFahrten& FFahrten;
    std::optional<TSuchZustand> FZustand;
    std::optional<TKombinationsPruefung> FPrufung;  // made for FZustand at the search's first check
    // The chaining of the search's passes, made at its first chaining: what it works out about the lines
    // (their trips, changes and legs) holds for every pass of the search.
    std::unique_ptr<TVerkettung> FVerkettung;
    // The stop request of method A: set by SchrittBeenden (from within the event pump the running search
    // lets run), cleared when method A starts.
    bool FASternHalt = false;
    bool FSucheLaeuft = false;  // between SucheBeginnen and SucheBeenden (the day timetable's search)
};
