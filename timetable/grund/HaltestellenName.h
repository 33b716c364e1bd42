#pragma once
// Stop names: a leading marker character gives the name's kind; rail prefixes can be cut off.
#include <string>

// Mode 1: drops one leading '!', '*', '@', '^' or '|'.
// Mode 2: drops a leading "Bf. " (any case) from a name longer than four characters; otherwise drops
// every leading capital-letter-and-hyphen prefix ("U-S-Nordstadt" gives "Nordstadt").
// Any other mode returns the name unchanged.
std::string HaltestellenNameBereinigen(const std::string& name, int modus);

// Kind of a stop name by its first character: 2 for an empty name or '!' or '?', 4 for '*',
// 1 for '@', 3 for '^' (a destination-display entry), 0 for any other.
int HaltestellenNamenArt(const std::string& name);
