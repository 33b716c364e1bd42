#pragma once
// What keeps the fare query of a journey from giving a fare, and the texts the three parts of the fare
// data then carry. The query decides one state for the whole journey while it walks the legs: a line
// without tariff plan, a leg whose way the plan does not hold, a journey only on foot or on free lines;
// a circular or return trip spoils the single fare alone.
#include <string>
#include <vector>

class TTarifDaten;
class TTeilFahrten;

enum class TTarifZustand : int {
    Auskunft = 0,                 // the fares can be computed
    Rundfahrt = 1,                // the route passes a part of it twice: no single fare
    KeineTarifdaten = 2,          // a line has no tariff plan
    LinienwegFehlt = 3,           // the tariff plan of a line does not hold the leg's way
    NurFusswegeOderKostenlos = 4  // every leg is a footpath or rides a free line
};

// Every leg that is not a footpath (mode 14) rides a free line (true for a journey without legs).
bool NurFusswegeOderKostenloseLinien(const TTeilFahrten& teilFahrten);

// The indices of the legs whose tariff data the fare counts: all legs, but a first or last leg that is a
// footpath or rides a free line is left out (legs between are always counted).
std::vector<int> TarifTeilFahrten(const TTeilFahrten& teilFahrten);

// Sets the messages of the state into the fare data: a state from 2 on gives each of the three parts its
// message naming the line (the last line whose plan or way was missing), state 1 the single fare alone.
// True when the season and pupil advice are still to be computed (states 0 and 1).
bool TarifZustandSetzen(TTarifDaten& daten, TTarifZustand zustand, const std::string& linie);

// The pupil advice without zone combinations from the season-ticket advice.
void SchulerOhneTarifzonenSetzen(TTarifDaten& daten);
