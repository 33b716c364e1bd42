#pragma once
// Transport-mode codes: the short code of each transport-mode number 0..14
// (0 none, 11 city bus - the default, 12 night bus, 14 footpath).
#include <string>

// The number of the code (exact, case-sensitive compare); an unknown code gives 11.
int VerkehrsmittelNummer(const std::string& kuerzel);

// The code of the numbers 1 to 14; every other number gives "B".
std::string VerkehrsmittelKuerzel(int nummer);
