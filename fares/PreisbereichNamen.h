#pragma once
// Names of the fare ranges of single tickets by fare-range number 0..15: the long names (at most 80
// characters) that printouts show and the short names (at most 30) of windows and lists.
#include <array>
#include <string>
#include <string_view>

inline constexpr int PreisbereichAnzahl = 16;
extern const std::array<std::string_view, PreisbereichAnzahl> PreisbereichNamen;
extern const std::array<std::string_view, PreisbereichAnzahl> PreisbereichKurznamen;

// The long / short name of a fare range; empty for a number outside 0..15.
std::string PreisbereichName(int preisbereich);
std::string PreisbereichKurzname(int preisbereich);
