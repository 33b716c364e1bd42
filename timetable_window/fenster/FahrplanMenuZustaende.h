#pragma once
// Which stop- and trip-dependent commands of the timetable window are enabled for a stop row, and their
// captions: stop timetables only where passengers board, line outputs only for regular traffic days,
// equipment, plans and links only where the stop has them.
#include <array>
#include <string>

class TLinienPlan;
class TStadtplanEinstellungen;
class THStPlanEinstellungen;
class TVersionsdaten;

// Caption templates of the commands ("%s" stands for the provider part).
constexpr const char* HStAusstattungVorlage = "&Ausstattung";
constexpr const char* UmgebungsplanMenuVorlage = "&Umgebungsplan (%s)";
constexpr const char* UmgebungsplanHinweisVorlage = "Umgebungsplan (%s)";
constexpr const char* QRCodeMenuVorlage = "QR-Code ausführen (%s)";
constexpr const char* QRCodeHinweisVorlage = "QR-Code des Haltestellenfahrplans ausführen (%s)";

// The template with "%s" replaced by the text.
std::string VorlageFormatieren(const std::string& vorlage, const std::string& text);

// What the state routine reads besides the plan; missing parts count as absent.
struct TMenuZustandUmgebung {
    const TStadtplanEinstellungen* Stadtplan = nullptr;
    const THStPlanEinstellungen* HStPlan = nullptr;
    const TVersionsdaten* Version = nullptr;
    bool DruckablageDrucken = false;  // the print tray exists and can print
    std::string Druckerbeschreibung;  // appended to the print hints
};

struct TMenuZustaende {
    bool HStPlan = false;  // stop timetables and short timetables
    bool DruckablageDrucken = false;
    bool Regulaer = false;      // departure and arrival plans, line sketch, book-form export
    bool Buchfahrplan = false;  // book-form print: regular or type 8
    bool Tarifpunkte = false;
    bool HStLinienInfo = false;
    bool HStAusstattung = false;
    std::string HStAusstattungText;
    bool Zugangsplan = false;
    bool Tunnelplan = false;
    bool AbBereichePlan = false;
    std::string HStPlanDruckenHinweis;
    bool Umgebungsplan = false;
    std::string UmgebungsplanText;
    std::string UmgebungsplanHinweis;
    bool UmgebungsplanLinkKopieren = false;
    bool QRCode = false;
    std::string QRCodeText;
    std::string QRCodeHinweis;
    bool QRCodeLinkKopieren = true;
};

// The states for a stop row (valid from 1) of the plan.
TMenuZustaende MenuZustaendeBerechnen(const TLinienPlan& plan, int hst, const TMenuZustandUmgebung& umgebung);

// The stop row's shown stop has an address for the area map.
bool UmgebungsplanVorhanden(const TLinienPlan& plan, int hst, const TStadtplanEinstellungen* stadtplan);

// The checks of the on-screen stop timetable: the error text, empty when it may be shown.
std::string HStPlanZeigenFehler(const TLinienPlan& plan, int hst);
