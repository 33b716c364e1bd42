#pragma once
// The dynamic tariff plan (VTag 8) of a line that has no stored one, built on demand from the tariff
// points of the stops its trips of the traffic-day types 1 to 3 serve. The plan goes into the store's
// temporary list with a temporary index entry; every write bracket and every re-opening of the store drops
// it. The store knows nothing of tariff points: the fare logic registers its builder with the store
// (DynTarifPlanAnlegerAnmelden) when the store is set up.
//
// One block of 16 columns per run of consecutive stops with tariff data (runs contained in a longer run are
// dropped; longest first; at most 46 blocks). A block's rows are the run's points - the stops, the points
// of the tariff-zone supplements and the connecting points where the tariff data change - with their
// running number, tariff areas, zones, rings and districts.
#include <cstdint>
#include <memory>
#include <string>

class TGesamtfahrplan;
class TLinienPlan;
class TTarifzonenErganzungen;
class TBesondereLinien;

// The columns of one dynamic tariff plan block and the most blocks a plan takes.
constexpr int DynTarifBlockbreite = 16;
constexpr int DynTarifMaxBloecke = 46;

// Builds the dynamic tariff plan of the line (with direction letter) from the line's stored plans of the
// traffic-day types 1, 2 and 3, fetched from the store inside a read bracket. erganzungen: the tariff-zone
// supplements, or nullptr. Raises ERangeError "Es ist keine Haltestelle als Tarif-/Zahlgrenze definiert
// (Wert Z in Feld FLAGS in Haltestellenliste fehlt)." when the supplements hold entries of the line and the
// stop list has no fare-stage stop. A line without two neighbouring stops with tariff data gives a plan
// without trips.
std::unique_ptr<TLinienPlan> DynTarifPlanErstellen(TGesamtfahrplan& gesamtfahrplan, const std::string& linie,
                                                   const TTarifzonenErganzungen* erganzungen);

// Nothing unless vtag is 8; else builds the plan (DynTarifPlanErstellen) and adds it to the store's
// temporary plans with a temporary index entry (linie, 8). On an error nothing is added.
void DynTarifPlanAnlegen(TGesamtfahrplan& gesamtfahrplan, const std::string& linie, std::int32_t vtag,
                         const TTarifzonenErganzungen* erganzungen);

// The store's builder of derived plans (TGesamtfahrplan::DynTarifPlanAnleger): for VTag 8 and a line that
// the line groups name as a dynamic-tariff line (IstDynTarifLinie), DynTarifPlanAnlegen and true;
// otherwise false.
bool DynTarifPlanAnleger(TGesamtfahrplan& gesamtfahrplan, const std::string& linie, std::int32_t vtag,
                         const TTarifzonenErganzungen* erganzungen, const TBesondereLinien* besondereLinien);

// Registers DynTarifPlanAnleger with the store, so that LinienPlanHolenOderAnlegen builds dynamic tariff
// plans. Start-up calls it once for the store it creates (the program, qdtool and the tests alike).
void DynTarifPlanAnlegerAnmelden(TGesamtfahrplan& gesamtfahrplan);
