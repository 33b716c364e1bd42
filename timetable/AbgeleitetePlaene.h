#pragma once
// Plans that the whole-timetable store holds only in memory, next to the stored ones:
//   - the dynamic tariff plan (VTag 8) of a line that has no stored one, built on demand from the tariff
//     points of the stops its trips of the traffic-day types 1 to 3 serve;
//   - the two footpath plans (direction letters H and R) that connect the stops near a start or
//     destination place with its pseudo stop, so that the journey planner can treat the walk like a line.
// Both go into the store's temporary list with a temporary index entry; every write bracket and every
// re-opening of the store drops them.
//
// Dynamic tariff plan: one block of 16 columns per run of consecutive stops with tariff data (runs
// contained in a longer run are dropped; longest first; at most 46 blocks). A block's rows are the run's
// points - the stops, the points of the tariff-zone supplements and the connecting points where the
// tariff data change - with their running number, tariff areas, zones, rings and districts.
//
// Footpath plans: one trip; direction H runs from the nearby stops (boarding only) to the pseudo stop,
// direction R from the pseudo stop to the nearby stops (alighting only); the cells hold the walking
// minutes as hhmm values counted from 0:00 (a walk of 12 minutes is 0012).
#include <cstdint>
#include <memory>
#include <string>

class TGesamtfahrplan;
class TLinienPlan;
class TOrtsHaltestellen;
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

// The footpath plan of one direction: line linie (with its direction letter), the pseudo stop zielHSt
// (32001 start, 32002 destination), the nearby stops with their walking minutes. richtungH: direction H
// (to the pseudo stop), else direction R. The plan is in the profile model.
std::unique_ptr<TLinienPlan> FusswegPlanErstellen(TGesamtfahrplan& gesamtfahrplan, std::int32_t zielHSt,
                                                  const std::string& linie, bool richtungH,
                                                  const TOrtsHaltestellen& haltestellen,
                                                  const std::string& geltungszeit);

// N := the name without direction letter. Frees every cached plan of line N (whatever its lock count; a
// caller still holding one keeps a valid plan, see TGesamtfahrplan), then, for N + "H" and N + "R": frees
// the temporary plans of that name and adds the new footpath plan with a temporary index entry (name, 1)
// unless the index has an entry for that key.
void TemporarenFusswegAnlegen(TGesamtfahrplan& gesamtfahrplan, std::int32_t zielHSt, const std::string& name,
                              const TOrtsHaltestellen& haltestellen, const std::string& geltungszeit);
