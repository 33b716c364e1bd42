#pragma once
// TErweiterteEinstellungen: the extended settings (registry section "ErweiterteEinst"): the sub-folders
// of the timetable system from which every loader builds its file paths, the names of the traffic-day
// types, the special-day numbers, fonts, the kept journey list and the stored values of the exchange
// tools (QDS, ISA, CSV, DINO and GTFS import, ISA export), which are kept and restored for those tools.
//
// Persistence: the registry operations take the registry opened at the settings' base key (the key that
// holds the sections); they open the section "ErweiterteEinst" below it (created on saving; on loading a
// missing section changes nothing) and open the base key again when done. Values are named prefix + key
// (the settings aggregate passes an empty prefix). The options-file operations write and read the subset
// of the options file, without "SystemFunktionen", "EditModus", the special-day numbers and the data
// sub-folders. A value that is missing or unreadable keeps its current value.
//
// "TraveltainerKey" is stored in the registry in the scrambled form of TextVerschleiern, as existing
// installations hold it; the scrambling only keeps it from being read at a glance, so the key is never
// written to an options file (a key found in an older options file is still read).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"

class TMyRegistry;
class TOptionsFile;

class TErweiterteEinstellungen {
public:
    // Registry section of these settings.
    static constexpr const char* Abschnitt = "ErweiterteEinst";
    // Traffic-day types with a stored name: 1..6; index 0 holds "--".
    static constexpr int VTageAnzahl = 7;
    // The table of special-day numbers, entries 1..19 (entry 0 unused): 1..7 stand for Monday to
    // Sunday, 8..14 for kinds of school days, 15..19 for particular days.
    static constexpr int SondertagenummernAnzahl = 20;

    // Creates the owned lists (empty); SetDefaults gives the values.
    TErweiterteEinstellungen() = default;
    TErweiterteEinstellungen(const TErweiterteEinstellungen&) = delete;

    std::int32_t StdUmsteigezeit = 1;                 // transfer time in minutes where none is given
    bool SystemFunktionen = false;                    // the system tools are offered in the menus
    bool EditModus = false;                           // edit mode of the timetable window
    std::string SFSchriftart;                         // standard font of printed products
    std::string EditorSchriftart;                     // font of the timetable view
    std::int32_t GrauwertHintergrund = 10;            // grey of shaded backgrounds, percent black
    std::string EwigeListeDateiname;                  // file of the kept journey list "Ewige Liste"
    std::array<std::string, VTageAnzahl> VTageNamen;  // names of the traffic-day types 0..6
    std::array<std::string, VTageAnzahl> VTageAbk;    // their abbreviations
    std::array<std::int32_t, SondertagenummernAnzahl> Sondertagenummern{};

    // Sub-folders of the timetable system, each ending with "\": file paths are formed as the
    // timetable-system folder + sub-folder + file name.
    std::string LFPPath;  // line timetables
    std::string LSTPath;  // list files
    std::string TABPath;  // tables
    std::string DATPath;  // data files
    std::string STRPath;  // street and facility files
    std::string LINPath;  // line-preset files
    std::string FRTPath;  // journey boxes
    std::string TEXPath;  // stored only
    std::string IMGPath;  // stored only

    // Stored values of the exchange tools.
    std::string QDSImportQuellPfad;
    std::string QDSImportZielPfad;
    std::string QDSExportZielPfad;
    std::string ISAImportQuellPfad;
    std::string ISAImportZielPfad;
    std::string ISAImportHOTTarifOrdner;
    bool ISAImportHOTTarifLaden = false;
    std::string ISAImportHOTTarifLieferant;
    std::string ISAImportZusatzDatenOrdner;
    std::string ISAImportFeiertagsschema;
    bool ISAImportBPVSchulenLaden = false;
    bool ISAImportZusatzDatenLaden = false;
    bool ISAImportMitMastBuchstaben = false;
    std::int32_t ISAImportMastenQuelle = 0;
    bool ISAImportRefHStZusammenfassen = false;
    std::int32_t ISAImportHStAlsUmstHSt = 0;
    bool ISAImportNurNeueFussnoteErsetzenFragen = false;
    TMyStringList ISAImportNiederflurfahrtenLinien;  // stored as one blank-separated text
    TMyStringList ISAImportWLANLinien;               // stored as one blank-separated text
    std::string ISAExportZielPfad;
    TMyStringList ISAExportLinien;  // stored as a counted string list
    TDateTime ISAExportDatumVon = 0;
    TDateTime ISAExportDatumBis = 0;
    bool ISAExportZielanzeigen = false;
    bool ISAExportZwischenziele = false;
    std::string ISAExportVersionsnummer;
    std::string ISAExportZeitzone;
    std::string CSVImportQuellPfad;
    std::int32_t CSVImportQuellTyp = 0;
    std::string CSVImportLetzteZeileVorHSt;
    TDateTime CSVImportKalenderAnfang = 0;
    TDateTime CSVImportKalenderEnde = 0;
    bool CSVImportVorhandeneLoschen = false;
    bool CSVImportBPVSchulenLaden = false;
    std::string CSVImportBPVSchulenFilename;
    std::string DINOImportQuellPfad;
    std::string DINOImportZielPfad;
    bool DINOImportBPVSchulenLaden = false;
    std::string DINOImportSchulenFilename;
    bool DINOImportHStNamenVorgaben = false;
    std::string DINOImportHStNamenVorgabenFilename;
    bool DINOImportHStNamenMitOrt = false;
    bool DINOImportLinienVorgaben = false;
    std::string DINOImportLinienVorgabenFilename;
    bool DINOImportFahrzeugKapazitaten = false;
    std::string DINOImportFahrzeugKapazitatenFilename;
    bool DINOImportUmstZeitenVorgaben = false;
    std::string DINOImportUmstZeitenVorgabenFilename;
    std::int32_t DINOImportHStAlsUmstHSt = 0;
    TDateTime DINOImportErsterTag = 0;
    TDateTime DINOImportLetzterTag = 0;
    std::string GTFSImportQuellPfad;
    std::string GTFSImportZielPfad;
    std::string GTFSImportFeiertagsschema;
    bool GTFSImportMitMastBuchstaben = false;
    bool GTFSImportMastBuchstabenAutomatisch = false;
    bool GTFSImportMastBuchstabenAusDatei = false;
    bool GTFSImportMastBuchstabenAlsAbBereiche = false;
    std::string GTFSImportMastBuchstabenDatei;
    bool GTFSImportHStNamenAusDatei = false;
    std::string GTFSImportHStNamenDatei;
    TDateTime GTFSImportErsterTag = 0;
    TDateTime GTFSImportLetzterTag = 0;
    std::int32_t GTFSImportHStAlsUmstHSt = 0;
    std::int32_t GTFSImportErsteFussnote = 0;
    std::int32_t GTFSImportFAFussnoteFurAlle = 0;
    bool GTFSImportFahrtNummern = false;
    bool GTFSImportFruhfahrtenAuchSpat = false;
    bool GTFSImportSpatfahrtenAuchFruh = false;
    bool GTFSImportNamensgleicheHStZusammenfassen = false;
    bool GTFSImportNamensgleicheHStAlsUmstKnoten = false;
    std::int32_t GTFSImportFruhfahrtenBisZeitS = 0;  // seconds after midnight

    std::string KalFTSFilename;   // last holiday-scheme file of the calendar editor
    std::string TraveltainerKey;  // the user's key for the passenger-information web service (clear text)

    // Every value to its default; the defaults of some values depend on the edition in the version
    // data (Versionsdaten; without version data the defaults of a plain TVersionsdaten).
    void SetDefaults();
    // Copies every value and the contents of the lists.
    void Assign(const TErweiterteEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);

private:
    // Assign copies through it: every member is a plain value or a copyable list.
    TErweiterteEinstellungen& operator=(const TErweiterteEinstellungen&) = default;
};
