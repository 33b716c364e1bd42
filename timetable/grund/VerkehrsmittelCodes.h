#pragma once
// Transport-mode numbers and their short codes (0 none, 11 city bus - the default, 12 night bus,
// 14 footpath).
#include <cstdint>
#include <string>

#include "foundation/text/Namenstabellen.h"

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

// The name tables of the foundation hold one entry per mode number.
static_assert(VerkehrsmittelAnzahl == vmFussweg + 1);

// The rail modes 1 to 4 (U-, S-, A- and R-Bahn), whose stops may have a separate rail support point.
constexpr bool IstSchienenVerkehrsmittel(int verkehrsmittel) {
    return verkehrsmittel >= vmUBahn && verkehrsmittel <= vmRBahn;
}

// The number of the code (exact, case-sensitive compare); an unknown code gives 11.
int VerkehrsmittelNummer(const std::string& kuerzel);

// The code of the numbers 1 to 14 (VerkehrsmittelBuchstaben); every other number gives "B".
std::string VerkehrsmittelKuerzel(int nummer);
