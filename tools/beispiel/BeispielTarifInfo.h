#pragma once
// The tariff information file of the sample (LISTEN\TARIFINF.LST), derived from the network: trains are
// fast lines (S), trams central lines (E), regional buses with a town section outer lines (A) and, where
// they serve a station outside the main hub, feeders of the trains (Z); the lines that get dynamic
// tariff plans (T); line features (M: low floor,
// bicycles, WLAN), night buses as special lines (B), the switchable transfer stops (D), the town sections
// of the regional buses as local-area sequences (N) and the first leg of every train as a part-route
// sequence (I). The file is Windows-1252 text with CR LF lines; B and D texts are in the DOS code page.
#include <string>

struct TBeispielNetz;

void TarifInfoSchreiben(const std::string& listenOrdner, const TBeispielNetz& netz);
