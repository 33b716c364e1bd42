#pragma once
// TEditorEinstellungen: the settings of the timetable window and its outputs (registry section
// "EditorEinstellungen"): view options, the book-form timetable's options, the last export folders, the
// quick-choice lines and the history of viewed plans.
//
// Persistence: the registry operations take the registry opened at the settings' base key; they open
// the section "EditorEinstellungen" below it (created on saving; on loading a missing section changes
// nothing) and open the base key again when done. Values are named prefix + key (the settings aggregate
// passes an empty prefix); the history under prefix + "FahrplanHistory" (registry only). The options file
// carries every value but "ExportFilterIndex", the three export folders and the history. "Datenleiste"
// is written by both saves but read by neither: each load switches the data bar on. A value that is
// missing or unreadable keeps its current value.
//
// The last choices of the book-form timetable dialog are kept for the run only.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/ablage/FahrplanHistory.h"

class TMyRegistry;
class TOptionsFile;

class TEditorEinstellungen {
public:
    static constexpr const char* Abschnitt = "EditorEinstellungen";

    // Creates the lists and the history (empty); SetDefaults gives the values.
    TEditorEinstellungen() { SetDefaults(); }
    TEditorEinstellungen(const TEditorEinstellungen&) = delete;
    TEditorEinstellungen& operator=(const TEditorEinstellungen&) = delete;

    bool AktZeitBeimLaden = false;  // on opening a plan, go to the current time
    bool GitterVerstecken = false;
    bool Werkzeugleiste = true;
    bool Datenleiste = true;  // written, never read back
    bool Infoleiste = true;
    bool Statusleiste = true;
    bool Brechpunkte = false;
    bool MastenZeigen = true;
    bool AbAnPlanAnsichtFarbig = true;
    bool AbAnPlanAnsichtEchtzeit = false;
    std::string AbAnPlanDlgTabSheet;
    double HStPlanAnsichtZoomFactor = 1.0;
    std::string HStPlanDlgTabSheet;
    bool BuchplanTakteVerwenden = true;
    bool BuchplanLinienInfoTexte = true;
    bool BuchplanKeineLeerzeilen = true;
    bool Buchplan24UhrZu0UhrWandeln = true;
    bool BuchplanMobHinweise = true;
    bool BuchplanAbfahrtsbereiche = true;
    bool BuchplanLiniensymbole = true;
    bool BuchplanVMSymbole = true;
    bool BuchplanFarbigeSymbole = false;
    bool BuchplanInverseSymbole = false;
    std::int32_t BuchplanClipboardFormat = 1;
    std::string BuchplanTabSchriftart = "Arial";
    std::int32_t BuchplanSpaltenProBlock = 22;
    std::int32_t ExportFilterIndex = 1;
    std::string ExportInitialDir;
    std::string VisumExportInitialDir;
    std::string HTMLFahrplanbuchInitialDir;
    std::int32_t InfoZeile = 0;
    std::int32_t SchriftGroBe = 0;  // 0 normal
    bool Taxistande = false;
    bool StadtRadStationen = false;
    bool BehindertengerechteHSt = true;
    bool AnsichtFahrtAttrAutomatisch = true;
    bool AnsichtFahrtlinien = true;
    bool AnsichtZugnummern = false;
    bool AnsichtKurse = false;
    bool AnsichtKapazitaten = false;
    bool HStAusstattungInTooltip = true;
    TMyStringList Kurzwahllinienliste;  // lines offered for quick choice (stored as its comma text)
    bool VISUMBusBahnTrennen = true;
    TFahrplanHistory FahrplanHistory;

    // The last choices of the book-form timetable dialog, for this run only.
    bool BuchplanDeaktivierteFahrten = false;  // print deactivated trips too
    std::string BuchplanNurLinie;              // only this line (upper case)
    TIntegerList BuchplanNurFussnoten;
    TIntegerList BuchplanNichtFussnoten;
    TDateTime BuchplanVon = 0;  // period, 0 = none
    TDateTime BuchplanBis = 0;
    std::string BuchplanDlgTabSheet;

    // Every value to its default (the quick-choice lines by edition) and an empty history; the run-only
    // choices are cleared.
    void SetDefaults();
    // Copies every value, the lists and the history (not its event).
    void Assign(const TEditorEinstellungen& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
