#pragma once
// TDINOEinstellungen: the column widths of the DINO preset editors for stops, lines and vehicle
// capacities, stored and restored with the settings. Stored form, registry and options file alike:
// prefix + "_HStVorgabenEditorColWidths", "_LinienVorgabenEditorColWidths",
// "_FahrzeugKapazitatenEditorColWidths" (integer lists); a list keeps its items when nothing readable is
// stored.
#include <string>

#include "foundation/listen/IntegerList.h"

class TMyRegistry;
class TOptionsFile;

class TDINOEinstellungen {
public:
    TDINOEinstellungen() = default;
    TDINOEinstellungen(const TDINOEinstellungen&) = delete;
    TDINOEinstellungen& operator=(const TDINOEinstellungen&) = delete;

    TIntegerList HStVorgabenEditorColWidths;
    TIntegerList LinienVorgabenEditorColWidths;
    TIntegerList FahrzeugKapazitatenEditorColWidths;

    void SetDefaults();
    void Assign(const TDINOEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
