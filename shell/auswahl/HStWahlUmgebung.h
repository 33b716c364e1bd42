#pragma once
// What the place chooser and its neighbours need of the loaded timetable system and of the settings. The
// program's start connects it to the global objects (HStWahlUmgebungAnbinden) once the timetable system is
// loaded; tests fill it with their own objects.
#include <array>
#include <cstdint>
#include <string>

class THaltestellen;
class TUmsteigeknoten;
class TGrundEinstellungen;
class TMeineHaltestellen;
class TStadtplanEinstellungen;
class TVersionsdaten;

struct THStWahlUmgebung {
    const THaltestellen* Haltestellen = nullptr;      // the stop list (not owned)
    const TUmsteigeknoten* Umsteigeknoten = nullptr;  // the transfer nodes (not owned; none: no replacement)
    // The basic settings (not owned): favourites, home stop and the categories ticked in the plain chooser.
    // None: no favourites, no home stop, every category ticked.
    TGrundEinstellungen* Grund = nullptr;
    TMeineHaltestellen* Favoriten() const;
    std::int32_t* HaltestelleHier() const;
    // Categories ticked in the plain chooser: streets in town, streets around, facilities.
    bool HStWahlMitVXStrassen() const;
    bool HStWahlMitUmlStrassen() const;
    bool HStWahlMitEinrichtungen() const;
    // Set by the start-up loader: the category's file is missing or empty.
    std::array<bool, 10> KategorieDateiFehlt{};
    // The home town of the edition (caption of category 2) and its district codes (category 9; empty: none),
    // from the version data (EditionTexteSetzen).
    std::string Heimatort;
    std::string Bezirkskuerzel;
    // The online city map of the settings (not owned; none: no map link).
    TStadtplanEinstellungen* Stadtplan = nullptr;
    // The edition's texts of the version data; a home town left open there is the fare area's city.
    void EditionTexteSetzen(const TVersionsdaten& version);
    THStWahlUmgebung();
};

extern THStWahlUmgebung HStWahlUmgebung;

// Connects the chooser to the global objects (stop list, transfer nodes, basic settings) and takes the
// loader's answer which category files are missing or empty.
void HStWahlUmgebungAnbinden(const std::array<bool, 10>& kategorieDateiFehlt);

// The start-up check of the category files: flag i is set when category i has no file name, or its file
// cannot be opened or is empty.
void KategorieDateienPruefen(std::array<bool, 10>& fehlt);
