/*
 * Two parallel tables of display names, long and short, indexed by price-area number, with lookups
 * that return an empty string for numbers outside 0 to PreisbereichAnzahl-1. Both tables must keep
 * the same order of areas.
 */
#include "fares/PreisbereichNamen.h"

const std::array<std::string_view, PreisbereichAnzahl> PreisbereichNamen = {
    "Keiner",
    "Stadtverkehr",
    "City Varnholm",
    "City-Bereich",
    "Nahbereich",
    "Nahbereich (über 3 Ringe hinweg)",
    "1 Tarifzone außerhalb Varnholm AB",
    "2 Tarifzonen außerhalb Varnholm AB",
    "Varnholm AB",
    "2 Tarifringe",
    "3 Tarifringe",
    "4 Tarifringe",
    "5 Tarifringe",
    "Kurzfahrt SchnellBus",
    "Kurzstrecke",
    "6 Tarifringe",
};

const std::array<std::string_view, PreisbereichAnzahl> PreisbereichKurznamen = {
    "Keiner",
    "Stadtverkehr",
    "City Varnholm",
    "City-Bereich",
    "Nahbereich",
    "Nahbereich (über 3 Ringe)",
    "1 Zone (außerhalb AB)",
    "2 Zonen (außerhalb AB)",
    "Varnholm AB",
    "2 Ringe",
    "3 Ringe",
    "4 Ringe",
    "5 Ringe",
    "Kurzfahrt SchnellBus",
    "Kurzstrecke",
    "6 Ringe",
};

std::string PreisbereichName(int preisbereich) {
    // Example: -1 or PreisbereichAnzahl give an empty string; 4 gives "Nahbereich".
    if (preisbereich < 0 || preisbereich >= PreisbereichAnzahl) return {};
    return std::string(PreisbereichNamen[static_cast<std::size_t>(preisbereich)]);
}

std::string PreisbereichKurzname(int preisbereich) {
    if (preisbereich < 0 || preisbereich >= PreisbereichAnzahl) return {};
    return std::string(PreisbereichKurznamen[static_cast<std::size_t>(preisbereich)]);
}
