#pragma once
// Plans that the whole-timetable store holds only in memory, next to the stored ones. This unit builds the
// two footpath plans (direction letters H and R) that connect the stops near a start or destination place
// with its pseudo stop, so that the journey planner can treat the walk like a line. The other kind, the
// dynamic tariff plan, is built by the fare logic (fares/DynTarifPlan.h), which registers its builder with
// the store (TGesamtfahrplan::DynTarifPlanAnleger).
// Both go into the store's temporary list with a temporary index entry; every write bracket and every
// re-opening of the store drops them.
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
