#pragma once
// The tariff data of the sample:
//   DATA\HStTarif.dat  every stop of a town in tariff area R01 (R02, ... for every fourth town on), in
//                      its town's zone (101 for the first town, 102 for the next, ...) with the zone's
//                      ring, in district 14; a stop next to a stop of another town on a bus or tram
//                      route also lies in that town's zone (up to four zones), so that the tariff data
//                      change between neighbouring stops
//   LISTEN\FPREISE.LST the fares of the tariff system "ZMK" in two fare periods (the year and the next
//                      one), each with its "Stand" row, and one row of another tariff system that the
//                      program drops on loading
#include <string>

struct TBeispielNetz;

// The zone of a town and the district of every stop.
int BeispielTarifzone(int ort);
constexpr int BeispielKreis = 14;

void TarifdatenSchreiben(const std::string& datenOrdner, const TBeispielNetz& netz);
void FahrpreiseSchreiben(const std::string& listenOrdner, int jahr);
