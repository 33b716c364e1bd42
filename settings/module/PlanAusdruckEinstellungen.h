#pragma once
// The colours and the fonts of a printed plan: two small settings objects that the departure-plan and the
// stop-timetable settings embed (edited by the colour-scheme and font frames of the print dialogs).
//
// Stored form: each value under prefix + key suffix ("_Farbig", "_StandardSchriftart", ...), in the
// registry and in options files alike. Reads keep the current value of anything missing or unreadable.
#include <cstdint>
#include <string>

class TMyRegistry;
class TOptionsFile;

// True when the system offers a font of that name (the stand-ins of SchriftNamen count); false without
// a GUI application, where no font list exists.
bool SchriftAngeboten(const std::string& name);

class TPlanAusdruckFarbenEinstellungen {
public:
    // The colour systems of the print.
    static constexpr std::int32_t FarbSystemAutomatisch = 0;
    static constexpr std::int32_t FarbSystemRGB = 1;
    static constexpr std::int32_t FarbSystemCMYK = 2;

    TPlanAusdruckFarbenEinstellungen() { SetDefaults(); }

    bool Farbig = false;           // print in colour
    bool Hervorhebungen = true;    // highlight rows
    bool RundeEcken = true;        // rounded corners of highlights (square in four regional editions)
    bool VMSymbole = true;         // transport-mode symbols
    bool LinienSymbole = true;     // line symbols
    bool SymboleInvers = false;    // symbols inverted
    std::int32_t VTageFarbschema = 2;  // colour scheme of the traffic-day types
    std::int32_t FarbSystem = FarbSystemAutomatisch;

    // The defaults; the corners depend on the edition in the version data.
    void SetDefaults();
    void Assign(const TPlanAusdruckFarbenEinstellungen& andere) { *this = andere; }

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};

class TPlanAusdruckSchriftenEinstellungen {
public:
    static constexpr const char* StandardSchrift = "Arial";
    static constexpr const char* SchmaleSchrift = "Arial Narrow";

    TPlanAusdruckSchriftenEinstellungen() { SetDefaults(); }

    std::string StandardSchriftart;  // font for normal text
    std::string SchmaleSchriftart;   // narrow font
    bool SchmalWieStandard = false;  // the narrow font is the standard font
    std::string GrosseSchriftart;    // large font
    bool GrossWieStandard = true;    // the large font is the standard font

    // "Arial" everywhere, but the narrow font "Arial Narrow" when the system offers it; without it the
    // narrow font is the standard font and the narrow-equals-standard flag is set.
    void SetDefaults();
    void Assign(const TPlanAusdruckSchriftenEinstellungen& andere) { *this = andere; }

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
