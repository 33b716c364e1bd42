#pragma once
// The stored tariff plans of the sample (traffic-day type 8): for every line that has them, one plan a
// direction, one block of 16 columns over the stops of the route in the direction of travel. Where the zones
// change between two stops, a row of the fare-stage pseudo stop between them (the tariff border) carries the
// tariff data of both. Each row has its running number, its fare-stage marker and its tariff areas, zones,
// rings and districts. The running numbers start at 1 (a strict block, which refuses a leg that skips a
// stop), for a regional line with a town section (whose stops the journeys leave out) at 1000 (a loose
// block). Fare stages lie at the tariff borders and otherwise at every third stop, numbered from 2 along the
// direction, so that the stretch before the first one is part route 1.
#include <string>
#include <vector>

#include "tools/beispiel/BeispielTarif.h"

class TGesamtfahrplan;
class THaltestellen;
struct TBeispielLinie;
struct TBeispielNetz;

// One row of a tariff plan: its stop (the pseudo stop at a tariff border), fare-stage marker and tariff data.
struct TBeispielTarifzeile {
    int Haltestelle = 0;
    int Zahlgrenze = 0;
    TBeispielTarifdaten Daten;
};

// The rows of a route (stop numbers in the direction of travel) from its stops' tariff data; pseudo: the
// fare-stage pseudo stop (no border rows when it is below 1).
std::vector<TBeispielTarifzeile> BeispielTarifzeilen(const std::vector<int>& route,
                                                     const std::vector<TBeispielTarifdaten>& daten,
                                                     int pseudo);

// Writes the tariff plans of every line with Tarifplan into the store (inside its write bracket); the
// number of plans written. An error of the store raises EInOutError naming its file.
int TarifplaeneSchreiben(TGesamtfahrplan& gesamt, const TBeispielNetz& netz, const std::string& geltung,
                         THaltestellen* haltestellen);
