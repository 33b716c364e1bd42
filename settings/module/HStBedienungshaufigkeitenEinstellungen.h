#pragma once
// THStBedienungshaufigkeitenEinstellungen: the evaluation of service frequencies at stops: interval,
// time range, what is counted and shown, CSV output and smoothing.
//
// Stored form: each value under prefix + key suffix ("_Intervall", "_VonZeit", ...), registry and
// options file alike. Reads keep the current value of anything missing or unreadable.
#include <cstdint>
#include <string>

class TMyRegistry;
class TOptionsFile;

class THStBedienungshaufigkeitenEinstellungen {
public:
    // The member initialisers are the defaults.
    THStBedienungshaufigkeitenEinstellungen() = default;

    std::int32_t Intervall = 10;  // minutes
    std::int32_t VonZeit = 300;   // hhmm
    std::int32_t BisZeit = 2700;  // hhmm
    bool MitAb = true;            // count departures
    bool MitAn = true;            // count arrivals
    bool MitDurch = true;         // count trips passing through
    bool AlsCSVSpeichern = false;
    std::string ZielOrdner;
    bool ZugeordneteHStZeigen = true;
    bool VMittelZeigen = true;
    bool LinienZeigen = true;
    bool FussnotenZeigen = true;
    bool Glatten = false;                 // smooth the counts
    std::int32_t GlattenIntervallMin = 60;  // smoothing interval in minutes

    void SetDefaults() { *this = THStBedienungshaufigkeitenEinstellungen(); }
    void Assign(const THStBedienungshaufigkeitenEinstellungen& andere) { *this = andere; }

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
