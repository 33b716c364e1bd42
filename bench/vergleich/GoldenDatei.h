#pragma once
// The golden file of the planner: every journey the planner returns for fixed queries, in a stable text
// form, so that a later change of the planner (the speed work) can be shown to change no answer. One
// block a query:
//
//   Anfrage 17: 10023,10045,07:13:00
//   A: 2 Verbindungen
//     1: 07:15 10023 24R/83 (3-7) 07:40 10044 | 07:45 10044 12H/5 (2-9) 08:10 10045
//     2: ...
//   A+B 50 %: 3 Verbindungen
//     ...
//
// A leg is its departure, boarding stop (number), line with direction letter, trip number, boarding and
// alighting row, arrival and alighting stop; the journeys in the order of the search's list. The file
// starts with one line naming the network, the day, the number of queries and the seed.
#include <string>
#include <vector>

#include "tools/gtfs/RouterAbfragen.h"

struct TPlanerReise;

// The block of query nummer (1-based) with the journeys of each method (name, journeys).
std::string GoldenBlock(
    int nummer, const TRouterAbfrage& abfrage,
    const std::vector<std::pair<std::string, const std::vector<TPlanerReise>*>>& methoden);

// The query blocks of a golden text by number (the head line and anything before the first block apart).
struct TGoldenText {
    std::string Kopf;
    std::vector<std::string> Bloecke;  // index nummer - 1
};
TGoldenText GoldenZerlegen(const std::string& text);

// The numbers of the queries whose blocks differ between the two texts (a block missing in either counts
// as different).
std::vector<int> GoldenUnterschiede(const TGoldenText& alt, const TGoldenText& neu);
