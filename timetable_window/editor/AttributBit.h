#pragma once
// One flag bit of a trip's or a stop row's attributes as the attribute dialogs show it: its value, the
// component name and caption of its check box, and whether the user may change it there.
#include <cstdint>

struct TAttributBit {
    std::uint32_t Wert;
    const char* Name;
    const char* Text;
    bool Aenderbar;
};

// The bits of flags set or cleared by the check boxes' states, one per bit in the order of the table;
// bits outside the table keep their value.
template <class Tabelle, class Haken>
std::uint32_t AttributBitsSetzen(std::uint32_t flags, const Tabelle& bits, const Haken& haken) {
    for (std::size_t i = 0; i < bits.size(); ++i)
        flags = haken[i] ? (flags | bits[i].Wert) : (flags & ~bits[i].Wert);
    return flags;
}
