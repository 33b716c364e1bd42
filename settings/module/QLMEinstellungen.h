#pragma once
// TQLMEinstellungen: the trip-list export of the passenger-survey evaluation: target folder, which trips
// are exported, the time-layer scheme and the special school lines.
//
// Stored form, registry and options file alike, each value under prefix + "_" + name in this order:
// "FahrtenlisteDir", "NurZeitschichtFahrten", "ZeitschichtenSchema", "NichtFussnoten" (integer list),
// "OhneAnrufFahrten", "AusSonderVTage", "AbschnitteLinZwH", "Schulersonderlinien" (counted string list).
// Reads keep the current value of anything missing or unreadable.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"

class TMyRegistry;
class TOptionsFile;

class TQLMEinstellungen {
public:
    TQLMEinstellungen() { SetDefaults(); }
    TQLMEinstellungen(const TQLMEinstellungen&) = delete;
    TQLMEinstellungen& operator=(const TQLMEinstellungen&) = delete;

    std::string FahrtenlisteDir;
    bool NurZeitschichtFahrten = true;  // only trips inside the time layers
    std::int32_t ZeitschichtenSchema = 0;
    TIntegerList NichtFussnoten;  // footnotes whose trips are left out
    bool OhneAnrufFahrten = true;
    bool AusSonderVTage = false;  // "Aus Kursfahrplänen"
    bool AbschnitteLinZwH = false;
    TMyStringList Schulersonderlinien;

    void SetDefaults();
    void Assign(const TQLMEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
