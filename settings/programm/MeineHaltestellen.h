#pragma once
// The favourite stops of the basic settings: TMeineHaltestelle (one favourite) and TMeineHaltestellen
// (the favourites in the user's order).
//
// Stored form (registry and options file alike): prefix + "_Count", then per favourite i (from 0) the
// values prefix + "_" + i + "_Nummer", "_UberNummer", "_Darstellung", "_Beschreibung". Loading empties
// the list first and keeps only favourites with a positive stop number.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class TMyRegistry;
class TOptionsFile;

class TMeineHaltestelle {
public:
    // Darstellung: how the choosers show the favourite (the stop text is the stop's name, followed by
    // " über " and the via stop's name when there is a via stop).
    static constexpr std::int32_t NurBeschreibung = 1;             // the description alone
    static constexpr std::int32_t HaltestelleUndBeschreibung = 2;  // stop text, then "  (description)"
    static constexpr std::int32_t BeschreibungUndHaltestelle = 3;  // description, then "  (stop text)"

    TMeineHaltestelle() = default;

    std::int32_t Nummer = 0;      // stop number; a favourite without a positive number is not kept
    std::int32_t UberNummer = 0;  // via stop number, 0 = none
    std::int32_t Darstellung = HaltestelleUndBeschreibung;
    std::string Beschreibung;  // the user's description

    // Back to the defaults.
    void Clear() { *this = TMeineHaltestelle(); }
    void Assign(const TMeineHaltestelle& andere) { *this = andere; }

    // The four values under prefix + key suffix. Reads keep a field whose value is missing.
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};

class TMeineHaltestellen : public TMyList<TMeineHaltestelle> {
public:
    // Key suffix of the value that decides whether a stored favourite is kept.
    static constexpr const char* SchluesselWert = "_Nummer";

    TMeineHaltestelle* GetItem(int index) const { return Items(index); }
    // Empties the list, then appends a copy of each favourite of the other list.
    void Assign(const TMeineHaltestellen& andere);
    // Appends a new favourite with the stop number and the other fields at their defaults and returns
    // it; a number of 0 or less adds nothing (nullptr).
    TMeineHaltestelle* AddHaltestelle(std::int32_t nummer);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
