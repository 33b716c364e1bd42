#pragma once
// TDesktopEinstellungen: the desktop settings: the journey request and search options, the iCal export,
// the timetable window's last position, the graphical timetable, the tariff-zone plan, the fares
// information and the placement of every window.
//
// Registry sections, in storage order: "Fahrtwunsch", "iCalExport", "Fahrplaneditor", "Bildfahrplan",
// "Linienskizze", "Tarifauskunft", "Fenster". The registry operations take the registry opened at the
// settings' base key (the key that holds the sections); they open each section below it (created on
// saving; on loading a missing section keeps all of its values) and open the base key again when done.
// Values are named prefix + key (the settings aggregate passes an empty prefix). A value that is missing
// or unreadable keeps its current value.
//
// The window records of "Fenster" are read back only when the stored "BaseUnits" equal the dialog base
// units of the screen now; otherwise every window keeps its current record, both scroll positions of the
// "USAPlanForm" and the info-graphic records stay as they are.
//
// The e-mail history of the iCal export is stored with each address in the scrambled form of
// TextVerschleiern, as existing installations hold it; the scrambling only keeps the addresses from being
// read at a glance.
//
// The options file carries a subset: no integrity flag, "QdServCount", start and destination, "FOTErstellt",
// timetable-window values (but for "HStPlanFormPapierfarbe"), e-mail history or window placements. The
// transport-mode flags are written there as one key "MitVMittel_" + n = 0 per mode n that is off; saving
// removes the key of a mode that is on, so a key left by an earlier save cannot switch it off again.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/druck/Farben.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/listen/VerkehrsmittelListe.h"
#include "foundation/text/Namenstabellen.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/LinienskizzenEigenschaften.h"

class TMyRegistry;
class TOptionsFile;

// The dialog base units the screen reports now (the average character width of the dialog font in the
// low word, its height in the high word); they change when the user changes the size of the screen
// font. Without a GUI application a fixed value.
std::int32_t DialogBaseUnits();

class TDesktopEinstellungen {
public:
    static constexpr int FensterAnzahl = 44;  // named window records

    // Creates the owned lists and records (empty); SetDefaults gives the values.
    TDesktopEinstellungen() = default;
    TDesktopEinstellungen(const TDesktopEinstellungen&) = delete;
    TDesktopEinstellungen& operator=(const TDesktopEinstellungen&) = delete;

    // --- "Fahrtwunsch": the journey request and the search ---
    std::int32_t Integritatsflag = 1;  // 1 unless the stored settings were damaged
    bool FensterInTaskLeiste = false;
    double QdServCount = 0;  // stored and restored only
    std::int32_t StartObjektNummer = 1;
    std::int32_t ZielObjektNummer = 2;
    std::int32_t StartKategorie = 1;
    std::int32_t ZielKategorie = 1;
    // One byte per transport-mode code 0..14 (VerkehrsmittelAnzahl): 1 = the mode may be used.
    std::array<std::uint8_t, VerkehrsmittelAnzahl> MitVMittel{};
    TLinienList SperrLinien;  // lines excluded from searches
    bool MitAnrufAngeboten = true;
    std::int32_t UmstZeitProzent = 100;
    std::int32_t SicherheitProzent = 50;
    bool NurUSARAmAnfang = false;
    bool KeinUmstiegInEigeneRuckrichtungBusSchiff = false;
    bool KeinUmstiegInnerhalbBusSchiff = false;
    bool KeineASternRuckwartssuche = false;
    TIntegerList NichtUmsteigenHSt;  // stops where no transfer is planned
    bool ASternVerwenden = true;
    bool QdAlgorithmusVerwenden = true;
    bool FOTErstellt = false;

    // --- "iCalExport" ---
    std::int32_t ICalVorlaufMin = 0;
    std::string ICalOrdner;
    std::int32_t ICalAktion = 0;
    std::string ICalEMailAnrede;
    TMyStringList ICalEMailHistory;  // in clear text in memory
    bool ICalAlarm = true;
    std::int32_t ICalAlarmMinuten = 20;
    std::string ICalAlarmText;
    bool ICalAlarmAkustisch = true;
    bool ICalAlarmMehr = false;

    // --- "Fahrplaneditor": the timetable window and related views ---
    std::string EditorLinie;
    std::int32_t EditorVTag = 1;
    std::int32_t EditorX = 1;
    std::int32_t EditorY = 1;
    bool EditorHeutigeFahrtenKennzeichnen = true;
    std::int32_t LinieOffnenViewStyle = 3;
    std::int32_t LinieOffnenLinWidth = 80;
    std::int32_t LinieOffnenVerlWidth = 300;
    bool TunnelAcrReadNichtMehrZeigen = false;
    TFarbe HStPlanFormPapierfarbe = 0xFFFFFF;
    bool HStPlanMit0UhrBeginnenHinweisZeigen = false;
    bool HStPlanHStAlsFussnoteHinweisZeigen = true;
    std::int32_t KursSuchenArt = 0;
    std::int32_t KursHStUberSortArt = 0;
    TMyStringList KursAussetzerUnsichtbareBtrhf;
    std::string KursFahrtenCSVPath;

    // --- "Bildfahrplan" ---
    bool BildplanSymbolleiste = true;
    bool BildplanStatusleiste = true;

    // --- "Linienskizze": the line-sketch properties and the tariff-zone plan ---
    TLinienskizzenEigenschaften LinienskizzenEigenschaften;
    std::string TarifzonenplanZonen;
    TVerkehrsmittelListe TarifzonenplanVMittel;

    // --- "Tarifauskunft" ---
    bool TarifFarben = true;
    std::int32_t PreisbereichUbersichtStandortHSt = 0;
    std::int32_t PreisbereichUbersichtZentraleHStInRingA = 0;
    std::string PreisbereichUbersichtZielOrdner;
    bool PreisbereichUbersichtNurSektor1Ziele = false;

    // --- "Fenster": window placement ---
    std::int32_t BaseUnits = 0;  // dialog base units when the records were written
    std::int32_t USAPlanHPos = 0;
    std::int32_t USAPlanVPos = 0;
    TWindowData MainForm, FahrtenAusgabeForm, FahrplanForm, LinieOffnenForm, VerbindungSuchenForm,
        FWunschEingabeDlgForm, RuckWeiterEingabeDlgForm, HStInfoForm, HStPlanForm, LSkizzenForm;
    // The info-graphic windows' records, one per info graphic by its position in the info-graphics
    // table; the list grows when a window for a higher position opens.
    TMyList<TWindowData> InfoGrafikFormData;
    TWindowData USAPlanForm, NBusNetzForm, SBusNetzForm, FahrNetzForm, RingplanForm, ZgPlanForm,
        EinrichtungenAnsichtForm, TarifForm, AutomatForm, HStAusLinieForm, DruckboxForm, VorschauForm,
        AbAnPlanForm, TarifpunkteDlgForm, UpdateDialogFormData, BPVJoblisteErstellenFormData,
        BPVStatistikFormData, BPVSelektiveStatistikFormData, BPVGruppenEditorFormData,
        BPVGruppenDialogFormData, BPVSchulenEditorFormData, BPVSchulenDialogFormData,
        BPVSchulerEditorFormData, BPVSchulerDialogFormData, DINOHStVorgabenEditorFormData,
        DINOHStVorgabeDialogFormData, DINOLinienVorgabenEditorFormData, DINOLinienVorgabeDialogFormData,
        DINOFahrzeugKapazitatenEditorFormData, DINOFahrzeugKapazitatenDialogFormData,
        DINOUmstZeitVorgabenEditorFormData, DINOUmstZeitVorgabeDialogFormData, KalenderBearbeitenFormData,
        UpdateFormData;

    // The 44 named window records with their stored names, in storage order (the info-graphic records
    // are stored between "LSkizzenForm" and "USAPlanForm").
    std::vector<std::pair<std::string, TWindowData*>> FensterRecords();

    // Every value to its default: "BaseUnits" from the screen now, the rest constants or from the edition
    // in the version data (Versionsdaten; without version data the defaults of a plain TVersionsdaten);
    // lists emptied and refilled with their default items, every window record cleared and the
    // info-graphic list emptied.
    void SetDefaults();
    // Copies every value, the contents of the lists and every window record.
    void Assign(const TDesktopEinstellungen& andere);

    // Saving stores the dialog base units of the screen now into BaseUnits and sets the format word of
    // every window record to 2 before it is written.
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix);
    void LoadFromRegistry(TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
