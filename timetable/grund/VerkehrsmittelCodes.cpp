/*
 * Converts between mode numbers and codes by their position in VerkehrsmittelBuchstaben. An
 * unknown code, number 0 and any out-of-range number all fall back to the city bus.
 */
#include "timetable/grund/VerkehrsmittelCodes.h"

int VerkehrsmittelNummer(const std::string& kuerzel) {
    for (std::size_t i = 0; i < VerkehrsmittelBuchstaben.size(); ++i)
        if (VerkehrsmittelBuchstaben[i] == kuerzel) return static_cast<int>(i);
    return vmStadtBus;
}

std::string VerkehrsmittelKuerzel(int nummer) {
    if (nummer < vmUBahn || nummer > vmFussweg) return std::string(VerkehrsmittelBuchstaben[vmStadtBus]);
    return std::string(VerkehrsmittelBuchstaben[static_cast<std::size_t>(nummer)]);
}
