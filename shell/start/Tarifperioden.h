#pragma once
// The chain of dated fare-period questions at start: each fare change of the association that the user
// has not yet accepted is offered once its date has come; Yes moves the basic setting TarifPeriode on, No
// ends the chain for this start.
#include <string>

#include "foundation/zeit/DatumZeit.h"

// The number of fare changes in the chain (the last reachable period).
constexpr int TarifPeriodenAnzahl = 21;

// The date from which the step out of period "von" applies and its question; von outside 0..20: no step.
bool TarifPeriodenSchritt(int von, TDateTime& ab, std::string& frage);

// Runs the chain for today (heute, a date) and returns the new period. Each question is a message box with
// Yes and No (information symbol).
int TarifPeriodenFragen(int tarifPeriode, TDateTime heute);
