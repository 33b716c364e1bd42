#pragma once
// TGleichzeitigeFahrtenEinstellungen: the analysis of simultaneous trips: the day analysed, interval,
// time range and CSV output.
//
// Stored form: each value under prefix + key suffix ("_VDatum", "_Intervall", ...); the date as a day
// number with the time as fraction (an 8-byte double in the registry, the float text in options files).
// Reads keep the current value of anything missing or unreadable.
#include <cstdint>
#include <string>

#include "foundation/zeit/DatumZeit.h"

class TMyRegistry;
class TOptionsFile;

class TGleichzeitigeFahrtenEinstellungen {
public:
    TGleichzeitigeFahrtenEinstellungen() { SetDefaults(); }

    TDateTime VDatum = 0;         // the day analysed
    std::int32_t Intervall = 10;  // minutes
    std::int32_t VonZeit = 300;   // hhmm
    std::int32_t BisZeit = 2700;  // hhmm
    bool AlsCSVSpeichern = false;
    std::string ZielOrdner;

    // The defaults, the day analysed is today.
    void SetDefaults();
    void Assign(const TGleichzeitigeFahrtenEinstellungen& andere) { *this = andere; }

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
