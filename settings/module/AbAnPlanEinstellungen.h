#pragma once
// TAbAnPlanEinstellungen: how the user last set up the departure and arrival plans: preset lines, header
// and frame, the creator's note and hint texts, hour lines, logo, what is counted, and the plan's colours
// and fonts. The dialog's data object derives from it.
//
// Stored form: each value under prefix + key suffix ("_DefaultLinien", ...), the hint texts as a counted
// string list (prefix + "_HinweisTexte_Count", "_HinweisTexte_0", ...), then the colours under prefix +
// "_Farben" and the fonts under prefix + "_Schriften". Reads keep the current value of anything missing
// or unreadable; the hint texts keep their items when no list is stored. The choice between traffic-day
// types and one calendar day, and that day, are not stored.
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/module/PlanAusdruckEinstellungen.h"

class TMyRegistry;
class TOptionsFile;

class TAbAnPlanEinstellungen {
public:
    // Hour separator lines.
    static constexpr std::int32_t StundenzeilenNie = 0;
    static constexpr std::int32_t StundenzeilenNichtBeiMehrerenVTagen = 1;
    static constexpr std::int32_t StundenzeilenImmer = 2;

    TAbAnPlanEinstellungen() { SetDefaults(); }
    virtual ~TAbAnPlanEinstellungen() = default;
    TAbAnPlanEinstellungen(const TAbAnPlanEinstellungen&) = delete;
    TAbAnPlanEinstellungen& operator=(const TAbAnPlanEinstellungen&) = delete;

    std::string DefaultLinien;      // preset lines
    bool VTagImKopf = false;        // traffic-day type in the header line
    bool GrosseSchrift = false;     // large print
    bool RahmenGanzseitig = false;  // frame around the whole page
    std::string ErstellerHinweis;   // the creator's note
    bool VTageZusammen = false;     // all traffic-day types on one print
    std::int32_t Stundenzeilen = StundenzeilenNichtBeiMehrerenVTagen;
    bool AlleTageStandard = false;  // all days are the preset choice
    TMyStringList HinweisTexte;
    std::string Logo;              // the logo's name
    bool HStBetrieblich = true;    // no stops of doubled sections
    bool ZieleBetrieblich = true;  // operational destinations
    bool MitAST = true;            // include call-bus trips
    bool Zwischenziele = true;     // intermediate destinations
    TPlanAusdruckFarbenEinstellungen Farben;
    TPlanAusdruckSchriftenEinstellungen Schriften;

    // Not stored: traffic-day types (true) or one calendar day, and that day.
    bool AllgTag = true;
    TDateTime Datum = 0;

    // Every value to its default, the calendar day to today.
    void SetDefaults();
    // Copies every value, the hint texts, the two unstored values and the colours and fonts.
    void Assign(const TAbAnPlanEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
