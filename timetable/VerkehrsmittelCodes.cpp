/*
 * Translates between transport-mode numbers and their short codes through one table indexed by
 * number; unknown codes and out-of-range numbers fall back to the city-bus entry.
 */
#include "timetable/VerkehrsmittelCodes.h"

#include "foundation/Namenstabellen.h"

#include <array>
#include <string_view>

namespace {

constexpr int StandardVerkehrsmittel = vmStadtBus;

constexpr std::array<std::string_view, VerkehrsmittelAnzahl> VerkehrsmittelKuerzelTabelle = {
    "", "U", "S", "A", "R", "T", "MBus", "SBus", "ASchiff", "H", "XBus", "B", "NBus", "UBus", "F",
};

}  // namespace

int VerkehrsmittelNummer(const std::string& kuerzel) {
    for (std::size_t i = 0; i < VerkehrsmittelKuerzelTabelle.size(); ++i)
        if (VerkehrsmittelKuerzelTabelle[i] == kuerzel) return static_cast<int>(i);
    return StandardVerkehrsmittel;
}

std::string VerkehrsmittelKuerzel(int nummer) {
    // Number 0 is refused here too, so VerkehrsmittelKuerzel(0) gives the city-bus code although
    // the table has an entry at 0.
    if (nummer < 1 || nummer >= static_cast<int>(VerkehrsmittelKuerzelTabelle.size()))
        return std::string(VerkehrsmittelKuerzelTabelle[StandardVerkehrsmittel]);
    return std::string(VerkehrsmittelKuerzelTabelle[static_cast<std::size_t>(nummer)]);
}
