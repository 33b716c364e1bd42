#pragma once
// TQuoradaEinstellungen: the one object that holds every persistent setting of the main program. It owns
// its fourteen parts, resets them to their defaults and moves them to and from two stores:
//   - the registry of the current user (the complete set, read at the start of a run and written at its
//     end), below "Software\" + caption + "\Quorada 5\" in twenty sections: "Fahrtwunsch", "iCalExport",
//     "Fahrplaneditor", "Bildfahrplan", "Linienskizze", "Tarifauskunft", "Fenster" (desktop settings),
//     "Grundeinstellungen", "EditorEinstellungen", "ErweiterteEinst", then "AbAnPlan", "HStBedHauf",
//     "GleichzFahrt", "StichFahrt", "HStPlan", "LstEdit", "Stadtplan", "BPV", "QLM", "DINO", each of the
//     last ten written by its part with the section name as prefix;
//   - an options file of KEY=value lines (default "Quorada-Einstellungen.opt"): a subset without window
//     placements, data folders, histories, start-up state and the user's service key, written and read on
//     the user's request.
//
// A value that is missing keeps its current value. A stored value that cannot be read in its form (wrong
// type, cut off) keeps it too; after a registry load that met such values the user is told once, by one
// warning that names them, that those settings start from their defaults.
#include <memory>
#include <string>
#include <vector>

#include "settings/module/AbAnPlanEinstellungen.h"
#include "settings/module/BPVEinstellungen.h"
#include "settings/module/DINOEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/module/QLMEinstellungen.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "settings/module/StichUndSchleifenfahrtenEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"

// The default name of an options file of the settings.
constexpr const char* EinstellungenOptionsDatei = "Quorada-Einstellungen.opt";

class TQuoradaEinstellungen {
public:
    // The sections of parts 5 to 14, in storage order; each is also the part's options-file prefix.
    static constexpr const char* AbschnittAbAnPlan = "AbAnPlan";
    static constexpr const char* AbschnittHStBedHauf = "HStBedHauf";
    static constexpr const char* AbschnittGleichzFahrt = "GleichzFahrt";
    static constexpr const char* AbschnittStichFahrt = "StichFahrt";
    static constexpr const char* AbschnittHStPlan = "HStPlan";
    static constexpr const char* AbschnittLstEdit = "LstEdit";
    static constexpr const char* AbschnittStadtplan = "Stadtplan";
    static constexpr const char* AbschnittBPV = "BPV";
    static constexpr const char* AbschnittQLM = "QLM";
    static constexpr const char* AbschnittDINO = "DINO";

    // Creates the fourteen parts in order, each with its defaults.
    TQuoradaEinstellungen();
    ~TQuoradaEinstellungen();
    TQuoradaEinstellungen(const TQuoradaEinstellungen&) = delete;
    TQuoradaEinstellungen& operator=(const TQuoradaEinstellungen&) = delete;

    // The parts (owned; valid for the object's life).
    TDesktopEinstellungen& Desktop() { return *FDesktop; }
    TGrundEinstellungen& Grund() { return *FGrund; }
    TErweiterteEinstellungen& Erweitert() { return *FErweitert; }
    TEditorEinstellungen& Editor() { return *FEditor; }
    TAbAnPlanEinstellungen& AbAnPlan() { return *FAbAnPlan; }
    THStBedienungshaufigkeitenEinstellungen& HStBedienungshaufigkeiten() { return *FHStBedHauf; }
    TGleichzeitigeFahrtenEinstellungen& GleichzeitigeFahrten() { return *FGleichzFahrt; }
    TStichUndSchleifenfahrtenEinstellungen& StichUndSchleifenfahrten() { return *FStichFahrt; }
    THStPlanEinstellungen& HStPlan() { return *FHStPlan; }
    TListenEditorEinstellungen& ListenEditor() { return *FLstEdit; }
    TStadtplanEinstellungen& Stadtplan() { return *FStadtplan; }
    TBPVEinstellungen& BPV() { return *FBPV; }
    TQLMEinstellungen& QLM() { return *FQLM; }
    TDINOEinstellungen& DINO() { return *FDINO; }

    // Resets every part, in the order desktop, basic, extended, editor, departure plans, service
    // frequencies, simultaneous trips, spur and loop trips, list editors, stop timetables, city map,
    // school transport, survey evaluation, DINO. The integrity flag becomes 1.
    void SetDefaults();

    // The registry path of the sections for a caption: "Software\" + caption + "\Quorada 5\".
    static std::string RegistryPfad(const std::string& caption);
    // Writes every section (created when missing; a section that cannot be opened is skipped).
    void SaveToRegistry(const std::string& caption);
    // Reads every section that exists; values that are missing or unreadable keep their current value.
    // When stored values could not be read, one warning names them.
    void LoadFromRegistry(const std::string& caption);
    // The stored values the last LoadFromRegistry could not read ("section\name"), empty when none.
    const std::vector<std::string>& UnlesbareWerte() const { return FUnlesbar; }

    // Writes the options-file subset into the file; keys of an existing file that are not written stay.
    void SaveToOptionsFile(const std::string& fileName);
    // Reads the subset from the file; a file that does not exist changes nothing and shows nothing.
    void LoadFromOptionsFile(const std::string& fileName);

private:
    std::unique_ptr<TDesktopEinstellungen> FDesktop;
    std::unique_ptr<TGrundEinstellungen> FGrund;
    std::unique_ptr<TErweiterteEinstellungen> FErweitert;
    std::unique_ptr<TEditorEinstellungen> FEditor;
    std::unique_ptr<TAbAnPlanEinstellungen> FAbAnPlan;
    std::unique_ptr<THStBedienungshaufigkeitenEinstellungen> FHStBedHauf;
    std::unique_ptr<TGleichzeitigeFahrtenEinstellungen> FGleichzFahrt;
    std::unique_ptr<TStichUndSchleifenfahrtenEinstellungen> FStichFahrt;
    std::unique_ptr<THStPlanEinstellungen> FHStPlan;
    std::unique_ptr<TListenEditorEinstellungen> FLstEdit;
    std::unique_ptr<TStadtplanEinstellungen> FStadtplan;
    std::unique_ptr<TBPVEinstellungen> FBPV;
    std::unique_ptr<TQLMEinstellungen> FQLM;
    std::unique_ptr<TDINOEinstellungen> FDINO;
    std::vector<std::string> FUnlesbar;
};
