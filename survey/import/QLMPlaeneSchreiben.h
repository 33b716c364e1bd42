#pragma once
// Writing the plans a survey import changed back into the whole-timetable store: all with one commit,
// so that a failure leaves the store as it was.
#include <memory>
#include <vector>

class TGesamtfahrplan;
class TLinienPlan;

// Writes the plans with one commit and restores the data stream's state (closed when it was closed).
// A failure is told once ("Fehler beim Speichern des Fahrplans #BBB<key>-<type>#bbb:" and its reason)
// and leaves the store unchanged. True when written (also for no plans).
bool QLMPlaeneSchreiben(TGesamtfahrplan& gesamtfahrplan, const std::vector<std::unique_ptr<TLinienPlan>>& plaene);
