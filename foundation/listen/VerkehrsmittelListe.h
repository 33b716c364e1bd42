#pragma once
// TVerkehrsmittelListe: a set-like list of transport-mode codes (the codes 0 to 14 of the timetable's
// transport modes). The order is the order of insertion; Add allows duplicates, Include does not.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "foundation/listen/IntegerList.h"

class TVerkehrsmittelListe : public TIntegerList {
public:
    TVerkehrsmittelListe() = default;

    // The code at a position (0..Count-1; EListError otherwise).
    std::int32_t Items(int index) const { return Get(index); }
    // Appends the code unless it is contained; returns its position either way.
    int Include(std::int32_t code);
    // Appends every code of the array in order, duplicates allowed (fills default settings).
    void AddModes(std::span<const std::int32_t> codes);
    void AddModes(std::initializer_list<std::int32_t> codes) {
        AddModes(std::span<const std::int32_t>(codes.begin(), codes.size()));
    }
};
