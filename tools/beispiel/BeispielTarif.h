#pragma once
// The tariff data of the sample:
//   DATA\HStTarif.dat  every stop of a town in tariff area R01 (R02, ... for every fourth town on; the
//                      centre of the first town also in the inner-city area 100), in its town's zone with
//                      the zone's ring and in its town's district; a stop next to a stop of another town on
//                      a bus or tram route also lies in that town's zone (up to four zones), so that the
//                      tariff data change between neighbouring stops. A town's zone lies in the ring of its
//                      distance from the first stop of the network, 5 km a ring: the towns near the first
//                      one get zones of the core area (rings A and B), the distant ones outer zones.
//   LISTEN\FPREISE.LST the fares of the tariff system "RUR" in the fare periods of the last two fare changes
//                      (each with its "Stand" row): single tickets of the levels 1 to 16 and 20, child
//                      tickets (K), day tickets (T, G), children's and group day tickets (U, F), the bicycle
//                      ticket (F), first-class and fast-bus supplements (Z13, C13, Z15, C15, A15),
//                      validity-area supplements of season tickets (E, R), city cards (HE, HG), the
//                      platform ticket (B), the season tickets and subscriptions of every validity area
//                      (keys 101 to 999 and 1101 to 1999, with their fast-bus supplements) and the pupils'
//                      tickets; and one row of another tariff system that the program drops on loading.
#include <string>
#include <vector>

#include "timetable/grund/TarifWerte.h"

struct TBeispielNetz;

// The fare period of the sample: that of the last fare change of the association, so that the program asks
// no fare-period question at start (Version.txt, DefTarifPeriode).
constexpr int BeispielTarifPeriode = 21;

// The tariff data of a stop: areas, zones, rings, districts (all empty for a stop without a town).
struct TBeispielTarifdaten {
    TTarifWerte Bereiche, Zonen, Ringe, Kreise;
};

// The zone of every town of the network, by position in TBeispielNetz::Orte.
std::vector<int> BeispielTarifzonen(const TBeispielNetz& netz);
// The tariff data of every stop, by stop number (position 0 is the placeholder).
std::vector<TBeispielTarifdaten> BeispielTarifdaten(const TBeispielNetz& netz);

void TarifdatenSchreiben(const std::string& datenOrdner, const TBeispielNetz& netz);
void FahrpreiseSchreiben(const std::string& listenOrdner, int jahr);
