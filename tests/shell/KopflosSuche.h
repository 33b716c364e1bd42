#pragma once
// A connection search without a window, as qdtool search runs it: the driver and its steps over the bound
// planner environment, the journeys into Fahrten. The steps stay readable after the search (their state).
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"

struct KopflosSuche {
    KopflosSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch)
        : Schritte(umgebung, wunsch, Alte, Fertige, Fahrten), Suche(Schritte, Anzeige) {}

    TAlteKombinationenListe Alte;
    TFertigeKombinationen Fertige;
    TFahrten Fahrten;
    TPlanerSuchschritte Schritte;
    TVerbindungSucheAnzeige Anzeige;
    TVerbindungSuche Suche;
};
