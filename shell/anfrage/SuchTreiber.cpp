/*
 * Runs one search without a window. The planner's steps are built over the request, the
 * combination lists and the journey list, and a connection search runs on them with a display that
 * forwards result requests to the result window. The search's abort flag is kept for Abbruch.
 */
#include "shell/anfrage/SuchTreiber.h"

#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "shell/anfrage/ErgebnisAusgabe.h"

namespace {

class TAusgabeAnzeige : public TVerbindungSucheAnzeige {
public:
    explicit TAusgabeAnzeige(TErgebnisAusgabe& ausgabe) : FAusgabe(ausgabe) {}
    int ErgebnisZeigen() override { return FAusgabe.ErgebnisZeigen(); }

private:
    TErgebnisAusgabe& FAusgabe;
};

}  // namespace

int TStillerSuchTreiber::Suchen(TFahrtwunsch& wunsch, TAlteKombinationenListe& alte, TFertigeKombinationen& fertige,
                                TFahrten& fahrten, TErgebnisAusgabe& ausgabe, int zeitLimit) {
    TPlanerSuchschritte schritte(FUmgebung, wunsch, alte, fertige, fahrten);
    TAusgabeAnzeige anzeige(ausgabe);
    TVerbindungSuche suche(schritte, anzeige);
    const int code = suche.Suchen(zeitLimit, false);
    FAbbruch = suche.Abbruch();
    return code;
}
