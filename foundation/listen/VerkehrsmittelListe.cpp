/*
 * Mode-list helpers built on the integer list's lookup and append.
 */
#include "foundation/listen/VerkehrsmittelListe.h"

int TVerkehrsmittelListe::Include(std::int32_t code) {
    const int position = IndexOf(code);
    // A present code keeps its first position and is not appended.
    return position >= 0 ? position : Add(code);
}

void TVerkehrsmittelListe::AddModes(std::span<const std::int32_t> codes) {
    AddValues(codes);
}
