#pragma once
// Transport-mode codes: the short code of each transport-mode number 0..14
// (0 none, 11 city bus - the default, 12 night bus, 14 footpath).
#include <cstdint>
#include <string>

// The transport-mode numbers as stored in the line list (VMITTEL), the line timetables and the
// settings; the files keep these numbers.
enum TVerkehrsmittel : std::uint8_t {
    vmKeins = 0,
    vmUBahn = 1,
    vmSBahn = 2,
    vmABahn = 3,
    vmRBahn = 4,
    vmStrassenbahn = 5,
    vmMBus = 6,
    vmSchnellBus = 7,
    vmSchiff = 8,
    vmHafenfaehre = 9,
    vmXBus = 10,
    vmStadtBus = 11,  // the default for an unknown line
    vmNachtBus = 12,
    vmQKBBus = 13,
    vmFussweg = 14,
};

// The number of the code (exact, case-sensitive compare); an unknown code gives 11.
int VerkehrsmittelNummer(const std::string& kuerzel);

// The code of the numbers 1 to 14; every other number gives "B".
std::string VerkehrsmittelKuerzel(int nummer);
