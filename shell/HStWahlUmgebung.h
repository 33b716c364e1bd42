#pragma once
// What the place chooser and its neighbours need of the loaded timetable system and of the settings. The
// program's start fills it once the timetable system is loaded; tests fill it with their own objects.
#include <array>
#include <cstdint>
#include <string>

class THaltestellen;
class TUmsteigeknoten;
class TMeineHaltestellen;

struct THStWahlUmgebung {
    const THaltestellen* Haltestellen = nullptr;      // the stop list (not owned)
    const TUmsteigeknoten* Umsteigeknoten = nullptr;  // the transfer nodes (not owned; none: no replacement)
    TMeineHaltestellen* Favoriten = nullptr;          // the favourites of the basic settings (not owned)
    std::int32_t* HaltestelleHier = nullptr;          // the home stop of the basic settings (not owned)
    // Categories ticked in the plain chooser (basic settings): streets in town, streets around, facilities.
    bool HStWahlMitVXStrassen = true;
    bool HStWahlMitUmlStrassen = true;
    bool HStWahlMitEinrichtungen = true;
    // Set by the start-up loader: the category's file is missing or empty.
    std::array<bool, 10> KategorieDateiFehlt{};
    // The home town of the edition (caption of category 2) and its district codes (category 9; empty: none).
    std::string Heimatort = "Rabenwald";
    std::string Bezirkskuerzel;
};

extern THStWahlUmgebung HStWahlUmgebung;

// The start-up check of the category files: flag i is set when category i has no file name, or its file
// cannot be opened or is empty.
void KategorieDateienPruefen(std::array<bool, 10>& fehlt);
