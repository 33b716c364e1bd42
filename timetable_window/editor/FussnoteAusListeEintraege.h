#pragma once
// The items of the footnote chooser "Fußnotenliste": "0: <keine Fußnote>" for number 0, then every
// footnote of the table in table order as its number, ": " and its text as stored.
#include <vector>

#include "timetable_window/editor/GrunddatenEingebenDaten.h"

class TFussnoten;

std::vector<TNummerEintrag> FussnoteAusListeEintraege(const TFussnoten* fussnoten);

// The item preselected for a number: 0 the first item; another number the item of that footnote, -1 (no
// selection) when the table has no such footnote.
int FussnoteAusListeVorauswahl(const std::vector<TNummerEintrag>& eintraege, int nummer);
