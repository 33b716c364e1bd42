/*
 * Gathers the program's fourteen settings parts and moves them between the registry and an options
 * file. On the registry side, one base key is opened: the first four parts store under it
 * directly, and each further part runs inside its own section through ImAbschnitt. Loading
 * collects the names of stored values the registry could not read, shortens them to paths below
 * the base key and shows one warning that lists them. The options file takes the same parts in the
 * same order, using the section names only as prefixes.
 */
#include "settings/QuoradaEinstellungen.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Pfade.h"
#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"

namespace {

// At most this many damaged values are named in the warning; the rest are counted.
constexpr std::size_t kMaxGenannteWerte = 10;

// Runs the part's operation inside its section below the base key.
template <class F>
void ImAbschnitt(TMyRegistry& reg, const char* abschnitt, bool anlegen, F operation) {
    // The section is opened with anlegen true on save and false on load; when opening fails, the
    // operation never runs, so a part whose section is missing keeps its current values.
    TRegistryAbschnitt a(reg, anlegen);
    if (a.Oeffnen(abschnitt)) operation();
}

std::string UnlesbarMeldung(const std::vector<std::string>& werte) {
    std::string text =
        "Einige gespeicherte Einstellungen konnten nicht gelesen werden und werden auf ihre "
        "Standardwerte gesetzt:\r";
    // Lines are separated by \r, and at most kMaxGenannteWerte names are listed. Example: 13 names
    // give ten lines followed by "(und 3 weitere)"; with exactly 10 names no count line follows.
    for (std::size_t i = 0; i < werte.size() && i < kMaxGenannteWerte; ++i) text += "\r" + werte[i];
    if (werte.size() > kMaxGenannteWerte)
        text += "\r(und " + std::to_string(werte.size() - kMaxGenannteWerte) + " weitere)";
    text += "\r\rAlle anderen Einstellungen bleiben erhalten.";
    return text;
}

}  // namespace

TQuoradaEinstellungen::TQuoradaEinstellungen()
    : FDesktop(std::make_unique<TDesktopEinstellungen>()),
      FGrund(std::make_unique<TGrundEinstellungen>()),
      FErweitert(std::make_unique<TErweiterteEinstellungen>()),
      FEditor(std::make_unique<TEditorEinstellungen>()),
      FAbAnPlan(std::make_unique<TAbAnPlanEinstellungen>()),
      FHStBedHauf(std::make_unique<THStBedienungshaufigkeitenEinstellungen>()),
      FGleichzFahrt(std::make_unique<TGleichzeitigeFahrtenEinstellungen>()),
      FStichFahrt(std::make_unique<TStichUndSchleifenfahrtenEinstellungen>()),
      FHStPlan(std::make_unique<THStPlanEinstellungen>()),
      FLstEdit(std::make_unique<TListenEditorEinstellungen>()),
      FStadtplan(std::make_unique<TStadtplanEinstellungen>()),
      FBPV(std::make_unique<TBPVEinstellungen>()),
      FQLM(std::make_unique<TQLMEinstellungen>()),
      FDINO(std::make_unique<TDINOEinstellungen>()) {
    // The first three parts take their edition defaults only from SetDefaults.
    FDesktop->SetDefaults();
    FGrund->SetDefaults();
    FErweitert->SetDefaults();
}

TQuoradaEinstellungen::~TQuoradaEinstellungen() = default;

void TQuoradaEinstellungen::SetDefaults() {
    // The reset order differs from the storage order in one place: the list editors come before
    // the stop timetables here.
    FDesktop->SetDefaults();
    FGrund->SetDefaults();
    FErweitert->SetDefaults();
    FEditor->SetDefaults();
    FAbAnPlan->SetDefaults();
    FHStBedHauf->SetDefaults();
    FGleichzFahrt->SetDefaults();
    FStichFahrt->SetDefaults();
    FLstEdit->SetDefaults();
    FHStPlan->SetDefaults();
    FStadtplan->SetDefaults();
    FBPV->SetDefaults();
    FQLM->SetDefaults();
    FDINO->SetDefaults();
}

std::string TQuoradaEinstellungen::RegistryPfad(const std::string& caption) {
    // Has no leading backslash; callers add one when opening the key, and the same string serves
    // as the prefix stripped from unreadable names.
    return "Software\\" + caption + "\\Quorada 5\\";
}

void TQuoradaEinstellungen::SaveToRegistry(const std::string& caption) {
    TMyRegistry reg;
    // If the base key cannot be opened, nothing is written and no part is touched.
    if (!reg.OpenKey("\\" + RegistryPfad(caption), true)) return;
    // The first four parts receive the base key itself, with an empty prefix.
    FDesktop->SaveToRegistry(reg, "");
    FGrund->SaveToRegistry(reg, "");
    FEditor->SaveToRegistry(reg, "");
    FErweitert->SaveToRegistry(reg, "");
    // Each later part is written inside its section and also gets the section name as its key
    // prefix.
    ImAbschnitt(reg, AbschnittAbAnPlan, true, [&] { FAbAnPlan->SaveToRegistry(reg, AbschnittAbAnPlan); });
    ImAbschnitt(reg, AbschnittHStBedHauf, true, [&] { FHStBedHauf->SaveToRegistry(reg, AbschnittHStBedHauf); });
    ImAbschnitt(reg, AbschnittGleichzFahrt, true,
                [&] { FGleichzFahrt->SaveToRegistry(reg, AbschnittGleichzFahrt); });
    ImAbschnitt(reg, AbschnittStichFahrt, true, [&] { FStichFahrt->SaveToRegistry(); });
    ImAbschnitt(reg, AbschnittHStPlan, true, [&] { FHStPlan->SaveToRegistry(reg, AbschnittHStPlan); });
    ImAbschnitt(reg, AbschnittLstEdit, true, [&] { FLstEdit->SaveToRegistry(reg, AbschnittLstEdit); });
    ImAbschnitt(reg, AbschnittStadtplan, true, [&] { FStadtplan->SaveToRegistry(reg, AbschnittStadtplan); });
    ImAbschnitt(reg, AbschnittBPV, true, [&] { FBPV->SaveToRegistry(reg, AbschnittBPV); });
    ImAbschnitt(reg, AbschnittQLM, true, [&] { FQLM->SaveToRegistry(reg, AbschnittQLM); });
    ImAbschnitt(reg, AbschnittDINO, true, [&] { FDINO->SaveToRegistry(reg, AbschnittDINO); });
    reg.CloseKey();
}

void TQuoradaEinstellungen::LoadFromRegistry(const std::string& caption) {
    // Cleared first so that UnlesbareWerte reports only this load.
    FUnlesbar.clear();
    TMyRegistry reg;
    // When the base key is missing, no part is read and all keep their current values; the list of
    // unreadable names below is still consulted.
    if (reg.OpenKey("\\" + RegistryPfad(caption), false)) {
        FDesktop->LoadFromRegistry(reg, "");
        FGrund->LoadFromRegistry(reg, "");
        FEditor->LoadFromRegistry(reg, "");
        FErweitert->LoadFromRegistry(reg, "");
        ImAbschnitt(reg, AbschnittAbAnPlan, false, [&] { FAbAnPlan->LoadFromRegistry(reg, AbschnittAbAnPlan); });
        ImAbschnitt(reg, AbschnittHStBedHauf, false,
                    [&] { FHStBedHauf->LoadFromRegistry(reg, AbschnittHStBedHauf); });
        ImAbschnitt(reg, AbschnittGleichzFahrt, false,
                    [&] { FGleichzFahrt->LoadFromRegistry(reg, AbschnittGleichzFahrt); });
        ImAbschnitt(reg, AbschnittStichFahrt, false, [&] { FStichFahrt->LoadFromRegistry(); });
        ImAbschnitt(reg, AbschnittHStPlan, false, [&] { FHStPlan->LoadFromRegistry(reg, AbschnittHStPlan); });
        ImAbschnitt(reg, AbschnittLstEdit, false, [&] { FLstEdit->LoadFromRegistry(reg, AbschnittLstEdit); });
        ImAbschnitt(reg, AbschnittStadtplan, false,
                    [&] { FStadtplan->LoadFromRegistry(reg, AbschnittStadtplan); });
        ImAbschnitt(reg, AbschnittBPV, false, [&] { FBPV->LoadFromRegistry(reg, AbschnittBPV); });
        ImAbschnitt(reg, AbschnittQLM, false, [&] { FQLM->LoadFromRegistry(reg, AbschnittQLM); });
        ImAbschnitt(reg, AbschnittDINO, false, [&] { FDINO->LoadFromRegistry(reg, AbschnittDINO); });
    }
    // Named by section and value, below the settings' base key.
    const std::string basis = RegistryPfad(caption);
    // Names under the base key lose it: with caption "X", a name "Software\X\Quorada 5\BPV\Wert"
    // becomes "BPV\Wert". Any other name is kept whole.
    for (const std::string& name : reg.UnlesbareWerte())
        FUnlesbar.push_back(name.compare(0, basis.size(), basis) == 0 ? name.substr(basis.size()) : name);
    // One warning for the whole load, shown only when at least one value was unreadable.
    if (!FUnlesbar.empty()) MyMessageDlg(UnlesbarMeldung(FUnlesbar), mdWarnung, Knopf(mbOK), 0);
}

void TQuoradaEinstellungen::SaveToOptionsFile(const std::string& fileName) {
    // Save and load follow the same part order and prefixes. The first four parts all use an empty
    // prefix in one file, so their key names must stay distinct from each other.
    TOptionsFile datei(fileName, false);
    FDesktop->SaveToOptionsFile(datei, "");
    FGrund->SaveToOptionsFile(datei, "");
    FEditor->SaveToOptionsFile(datei, "");
    FErweitert->SaveToOptionsFile(datei, "");
    FAbAnPlan->SaveToOptionsFile(datei, AbschnittAbAnPlan);
    FHStBedHauf->SaveToOptionsFile(datei, AbschnittHStBedHauf);
    FGleichzFahrt->SaveToOptionsFile(datei, AbschnittGleichzFahrt);
    FStichFahrt->SaveToOptionsFile();
    FHStPlan->SaveToOptionsFile(datei, AbschnittHStPlan);
    FLstEdit->SaveToOptionsFile(datei, AbschnittLstEdit);
    FStadtplan->SaveToOptionsFile(datei, AbschnittStadtplan);
    FBPV->SaveToOptionsFile(datei, AbschnittBPV);
    FQLM->SaveToOptionsFile(datei, AbschnittQLM);
    FDINO->SaveToOptionsFile(datei, AbschnittDINO);
}

void TQuoradaEinstellungen::LoadFromOptionsFile(const std::string& fileName) {
    // A missing file returns before the file object is created, so nothing changes and nothing is
    // shown.
    if (!DateiExistiert(fileName)) return;
    TOptionsFile datei(fileName, true);
    FDesktop->LoadFromOptionsFile(datei, "");
    FGrund->LoadFromOptionsFile(datei, "");
    FEditor->LoadFromOptionsFile(datei, "");
    FErweitert->LoadFromOptionsFile(datei, "");
    FAbAnPlan->LoadFromOptionsFile(datei, AbschnittAbAnPlan);
    FHStBedHauf->LoadFromOptionsFile(datei, AbschnittHStBedHauf);
    FGleichzFahrt->LoadFromOptionsFile(datei, AbschnittGleichzFahrt);
    FStichFahrt->LoadFromOptionsFile();
    FHStPlan->LoadFromOptionsFile(datei, AbschnittHStPlan);
    FLstEdit->LoadFromOptionsFile(datei, AbschnittLstEdit);
    FStadtplan->LoadFromOptionsFile(datei, AbschnittStadtplan);
    FBPV->LoadFromOptionsFile(datei, AbschnittBPV);
    FQLM->LoadFromOptionsFile(datei, AbschnittQLM);
    FDINO->LoadFromOptionsFile(datei, AbschnittDINO);
}
