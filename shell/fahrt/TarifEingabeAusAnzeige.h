#pragma once
// The ticket assistant's question prefilled from the journey the result window shows ("&Tarifauskunft
// Einzelkarten...").
#include "fares/TarifEingabeDaten.h"

class TAnzeigeFahrt;

// The cleared question; when the journey's single-ticket data carry a price range: that range, one trip,
// the 9 o'clock rule by TAnzeigeFahrt::AusserhalbMoFr6bis9, first class when a point's line is a SchnellBus
// line (mode 7) and the R-Bahn when one is an R-Bahn line (mode 4).
TTarifEingabeDaten TarifEingabeAusAnzeige(const TAnzeigeFahrt& anzeige);
