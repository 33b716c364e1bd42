#pragma once
// TGrundEinstellungen: the basic settings (registry section "Grundeinstellungen"): display and output
// options, the personal timetable header, the favourite stops and recently used places, the fare period
// in force and the consent to updates.
//
// Persistence: the registry operations take the registry opened at the settings' base key (the key that
// holds the sections); they open the section "Grundeinstellungen" below it (created on saving; on loading
// a missing section changes nothing) and open the base key again when done. Values are named
// prefix + key (the settings aggregate passes an empty prefix). The options file carries every value but
// "TarifPeriode" and "DruckInitialDir". "PersFahrplanVarZusatz" is written by both saves but read by neither,
// so each run starts with the text it has. A value that is missing or unreadable keeps its current value. The
// favourite stops and the recently used places are stored by their list classes under prefix +
// "HaltestellenFavoriten" and prefix + "ZuletztBenutzteOrte" (registry and options file); their loads
// empty the lists first.
#include <cstdint>
#include <string>

#include "settings/programm/MeineHaltestellen.h"
#include "settings/programm/ZuletztBenutzteOrte.h"

class TMyRegistry;
class TOptionsFile;

class TGrundEinstellungen {
public:
    static constexpr const char* Abschnitt = "Grundeinstellungen";

    TGrundEinstellungen() = default;
    TGrundEinstellungen(const TGrundEinstellungen&) = delete;
    TGrundEinstellungen& operator=(const TGrundEinstellungen&) = delete;

    std::string SymbolName;  // resource name of the program symbol chosen by the user
    bool LinienfarbenVerwenden = true;
    bool KatFarbenVerwenden = true;
    bool ZuletztBenutzteOrteMerken = true;
    std::int32_t GerateFarbSystem = 0;
    std::int32_t LinienSortierung = 0;
    bool FlacheSpeedButtons = true;
    bool Systemanimationen = true;
    bool ImmerAufAnkunftBis = false;
    bool UhrzeitNachDIN5008 = false;
    bool FAusgabeMobHinweise = false;
    bool FAusgabeAbfahrtsbereiche = true;
    bool FAusgabeGleisAngaben = true;
    bool FAusgabeFahrradHinweise = true;
    bool FAusgabeTarifHinweise = false;
    bool FAusgabeFrtSmlMitAbfahrtszeiten = false;
    bool FAusgabeLangeKopierenMeldung = true;
    bool FAusgabeLangeKopierenTelviraMeldung = true;
    bool FAusgabeMehrUmstZeitHinweisZeigen = true;
    bool TraveltainerMeldung = true;
    bool FahrenStattWarten = false;
    bool FAusgabeWerkzeugleiste = true;
    bool FAusgabeFahrtenliste = true;
    bool FAusgabeStatusleiste = true;
    std::int32_t FAusgabeFahrtenlisteHeight = 60;
    bool DruckboxSymbolleiste = true;
    bool DruckboxStayOnTop = false;
    bool DruckboxAutoShow = true;
    std::int32_t DruckboxAutoShowDelay = 1500;  // milliseconds
    std::int32_t AbfahrtInButtonXMin = 5;
    std::int32_t AbfahrtInButtonYMin = 15;
    std::int32_t ZeitSpinInkr = 15;
    std::int32_t HaltestelleHier = 1;  // the user's home stop
    std::int32_t PersFahrplanKopfart = 0;
    std::string PersFahrplanZusatz;
    std::string PersFahrplanVarZusatz;  // written at the end of a run, never read back
    std::string PersFahrplanAbsender;
    std::string PersFahrplanAnschrift1;
    std::string PersFahrplanAnschrift2;
    std::string PersFahrplanAnschrift3;
    std::string PersFahrplanAnschrift4;
    bool PersFahrplanVMSymbole = true;
    double PersFahrplanObererRand = 0;  // centimetres
    bool HStWahlMitVXStrassen = true;
    bool HStWahlMitUmlStrassen = false;
    bool HStWahlMitEinrichtungen = false;
    TMeineHaltestellen HaltestellenFavoriten;  // the favourite stops in the user's order
    TZuletztBenutzteOrte ZuletztBenutzteOrte;  // the recently used places, most recent first
    std::int32_t TarifPeriode = -1;            // index of the fare period in force
    bool UpdateQueryAtStartup = false;
    bool UpdateQueryAtStartupGefragt = false;
    std::string UpdateLokalesVerzeichnis;
    std::int32_t UpdateAutomatischArt = 0;
    std::int32_t UpdateSetupArt = 0;
    // The folder of the PDF file last chosen in a print dialog, where the next one proposes its file.
    std::string DruckInitialDir;

    // Every value to its default; some defaults depend on the edition in the version data
    // (Versionsdaten; without version data the defaults of a plain TVersionsdaten). The favourites are
    // refilled with the edition's favourites, the recently used places emptied.
    void SetDefaults();
    void Assign(const TGrundEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
