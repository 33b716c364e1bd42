/*
 * Sets the editor settings' defaults, copies them, and moves them to and from the registry and the
 * options file. Two value tables around the quick-choice line list fix the stored order, and the
 * shared template helpers serve both stores with the same keys. The registry paths add the section
 * handling and the plan history, which the options file never sees. SetDefaults depends on the
 * edition recorded in the version data, and it also clears the run-only book-form choices that no
 * store holds.
 */
#include "settings/module/EditorEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/Programmstart.h"

namespace {

using Ed = TEditorEinstellungen;

// The quick-choice lines of the edition: the association's own list, a few lines of a regional edition,
// else the first four lines.
const char* KurzwahlDerAusgabe(const TVersionsdaten& v) {
    // The first edition flag that is set wins; a version with both QKBAusgabe and ZOLAAusgabe set
    // gets the QKBAusgabe list.
    if (v.ZMKAusgabe) return "U2R,U4R,S7R,12R,130R,610R";
    if (v.QKBAusgabe) return "510R,520R,530R,540R";
    if (v.ZOLAAusgabe) return "610R,620R,630R,640R";
    if (v.TelviraAusgabe) return "T1R,T2R,T3R,T4R";
    if (v.VelmtalAusgabe) return "V1R,V2R,V3R,V4R";
    if (v.OberkarstAusgabe) return "K1R,K2R,K3R,K4R";
    if (v.DrevenstadtAusgabe) return "D1R,D2R,D3R,D4R";
    // Used when no edition flag is set.
    return "1,2,3,4";
}

// Before "Kurzwahllinienliste"; the registry takes all, the options file those marked.
const TEinstellungsWert<Ed> kEdWerte[] = {
    {"AktZeitBeimLaden", &Ed::AktZeitBeimLaden},
    {"GitterVerstecken", &Ed::GitterVerstecken},
    {"Werkzeugleiste", &Ed::Werkzeugleiste},
    {"Datenleiste", &Ed::Datenleiste},
    {"Infoleiste", &Ed::Infoleiste},
    {"Statusleiste", &Ed::Statusleiste},
    {"Brechpunkte", &Ed::Brechpunkte},
    {"MastenZeigen", &Ed::MastenZeigen},
    {"AbAnPlanAnsichtFarbig", &Ed::AbAnPlanAnsichtFarbig},
    {"AbAnPlanAnsichtEchtzeit", &Ed::AbAnPlanAnsichtEchtzeit},
    {"AbAnPlanDlgTabSheet", &Ed::AbAnPlanDlgTabSheet},
    {"HStPlanAnsichtZoomFactor", &Ed::HStPlanAnsichtZoomFactor},
    {"HStPlanDlgTabSheet", &Ed::HStPlanDlgTabSheet},
    {"BuchplanTakteVerwenden", &Ed::BuchplanTakteVerwenden},
    {"BuchplanLinienInfoTexte", &Ed::BuchplanLinienInfoTexte},
    {"BuchplanKeineLeerzeilen", &Ed::BuchplanKeineLeerzeilen},
    {"Buchplan24UhrZu0UhrWandeln", &Ed::Buchplan24UhrZu0UhrWandeln},
    {"BuchplanMobHinweise", &Ed::BuchplanMobHinweise},
    {"BuchplanAbfahrtsbereiche", &Ed::BuchplanAbfahrtsbereiche},
    {"BuchplanLiniensymbole", &Ed::BuchplanLiniensymbole},
    {"BuchplanVMSymbole", &Ed::BuchplanVMSymbole},
    {"BuchplanFarbigeSymbole", &Ed::BuchplanFarbigeSymbole},
    {"BuchplanInverseSymbole", &Ed::BuchplanInverseSymbole},
    {"BuchplanClipboardFormat", &Ed::BuchplanClipboardFormat},
    {"BuchplanTabSchriftart", &Ed::BuchplanTabSchriftart},
    {"BuchplanSpaltenProBlock", &Ed::BuchplanSpaltenProBlock},
    {"ExportFilterIndex", &Ed::ExportFilterIndex, false},
    {"ExportInitialDir", &Ed::ExportInitialDir, false},
    {"VisumExportInitialDir", &Ed::VisumExportInitialDir, false},
    {"HTMLFahrplanbuchInitialDir", &Ed::HTMLFahrplanbuchInitialDir, false},
    {"InfoZeile", &Ed::InfoZeile},
    {"SchriftGroBe", &Ed::SchriftGroBe},
    {"Taxistande", &Ed::Taxistande},
    {"StadtRadStationen", &Ed::StadtRadStationen},
    {"BehindertengerechteHSt", &Ed::BehindertengerechteHSt},
    {"AnsichtFahrtAttrAutomatisch", &Ed::AnsichtFahrtAttrAutomatisch},
    {"AnsichtFahrtlinien", &Ed::AnsichtFahrtlinien},
    {"AnsichtZugnummern", &Ed::AnsichtZugnummern},
    {"AnsichtKurse", &Ed::AnsichtKurse},
    {"AnsichtKapazitaten", &Ed::AnsichtKapazitaten},
    {"HStAusstattungInTooltip", &Ed::HStAusstattungInTooltip},
};
// Kept apart from kEdWerte so that its key follows "Kurzwahllinienliste" in the stored order.
const TEinstellungsWert<Ed> kNachKurzwahl[] = {
    {"VISUMBusBahnTrennen", &Ed::VISUMBusBahnTrennen},
};

// Suffix of the history's keys, appended to the prefix by both registry methods.
constexpr const char* kHistory = "FahrplanHistory";

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const Ed& e) {
    WerteSchreiben<Ed>(store, prefix, e, kEdWerte);
    store.WriteString(prefix + "Kurzwahllinienliste", e.Kurzwahllinienliste.GetCommaText());
    WerteSchreiben<Ed>(store, prefix, e, kNachKurzwahl);
}

// Every value but the data bar, which comes back switched on.
template <class Store>
void Lesen(Store& store, const std::string& prefix, Ed& e) {
    WerteLesen<Ed>(store, prefix, e, kEdWerte);
    // Set after the table is read, so whatever the table read for the data bar is overwritten.
    e.Datenleiste = true;
    // The current list, as comma text, is the fallback, so a missing key leaves the list
    // unchanged.
    const std::string kurzwahl = e.Kurzwahllinienliste.GetCommaText();
    e.Kurzwahllinienliste.SetCommaText(
        einstellungswerte::Lesen(store, prefix + "Kurzwahllinienliste", kurzwahl));
    WerteLesen<Ed>(store, prefix, e, kNachKurzwahl);
}

}  // namespace

void TEditorEinstellungen::SetDefaults() {
    // Without version data the defaults come from a default-constructed TVersionsdaten.
    const TVersionsdaten standard;
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;
    AktZeitBeimLaden = false;
    GitterVerstecken = false;
    Werkzeugleiste = Datenleiste = Infoleiste = Statusleiste = true;
    Brechpunkte = false;
    MastenZeigen = true;
    AbAnPlanAnsichtFarbig = true;
    AbAnPlanAnsichtEchtzeit = false;
    AbAnPlanDlgTabSheet.clear();
    HStPlanAnsichtZoomFactor = 1.0;
    HStPlanDlgTabSheet.clear();
    BuchplanTakteVerwenden = BuchplanLinienInfoTexte = BuchplanKeineLeerzeilen = Buchplan24UhrZu0UhrWandeln =
        true;
    BuchplanMobHinweise = BuchplanAbfahrtsbereiche = BuchplanLiniensymbole = BuchplanVMSymbole = true;
    BuchplanFarbigeSymbole = BuchplanInverseSymbole = false;
    BuchplanClipboardFormat = 1;
    BuchplanTabSchriftart = "Arial";
    BuchplanSpaltenProBlock = 22;
    ExportFilterIndex = 1;
    ExportInitialDir.clear();
    VisumExportInitialDir.clear();
    HTMLFahrplanbuchInitialDir.clear();
    InfoZeile = 0;
    SchriftGroBe = 0;
    Taxistande = StadtRadStationen = false;
    BehindertengerechteHSt = true;
    AnsichtFahrtAttrAutomatisch = AnsichtFahrtlinien = true;
    AnsichtZugnummern = AnsichtKurse = AnsichtKapazitaten = false;
    HStAusstattungInTooltip = true;
    // The list depends on the edition, so calling this again after Versionsdaten changes can give
    // a different list.
    Kurzwahllinienliste.SetCommaText(KurzwahlDerAusgabe(v));
    VISUMBusBahnTrennen = true;
    // Only the registry load fills the history again.
    FahrplanHistory.Clear();

    // These run-only choices are reset here and copied by Assign, but no save or load touches
    // them.
    BuchplanDeaktivierteFahrten = false;
    BuchplanNurLinie.clear();
    BuchplanNurFussnoten.Clear();
    BuchplanNichtFussnoten.Clear();
    BuchplanVon = BuchplanBis = 0;
    BuchplanDlgTabSheet.clear();
}

void TEditorEinstellungen::Assign(const TEditorEinstellungen& andere) {
    // Assigning to itself returns at once.
    if (&andere == this) return;
    // The two tables copy every stored value, including those kept out of the options file; the
    // lists and the history are copied by content below.
    WerteKopieren<Ed>(*this, andere, kEdWerte);
    WerteKopieren<Ed>(*this, andere, kNachKurzwahl);
    Kurzwahllinienliste.Assign(andere.Kurzwahllinienliste);
    FahrplanHistory.Assign(andere.FahrplanHistory);
    BuchplanDeaktivierteFahrten = andere.BuchplanDeaktivierteFahrten;
    BuchplanNurLinie = andere.BuchplanNurLinie;
    BuchplanNurFussnoten.Assign(andere.BuchplanNurFussnoten);
    BuchplanNichtFussnoten.Assign(andere.BuchplanNichtFussnoten);
    BuchplanVon = andere.BuchplanVon;
    BuchplanBis = andere.BuchplanBis;
    BuchplanDlgTabSheet = andere.BuchplanDlgTabSheet;
}

void TEditorEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    // Opens the section for writing, creating it if needed; if that fails nothing is written. The
    // object reopens the base key when it goes out of scope, so the caller's registry position is
    // the same afterwards.
    TRegistryAbschnitt abschnitt(reg, true);
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    Schreiben(reg, prefix, *this);
    // The history is written under the same opened section.
    FahrplanHistory.SaveToRegistry(reg, prefix + kHistory);
}

void TEditorEinstellungen::LoadFromRegistry(TMyRegistry& reg, const std::string& prefix) {
    // A missing section leaves every value, the history included, as it was.
    TRegistryAbschnitt abschnitt(reg, false);
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    Lesen(reg, prefix, *this);
    FahrplanHistory.LoadFromRegistry(reg, prefix + kHistory);
}

void TEditorEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    // No section and no history: the options file holds only the tables and the quick-choice list.
    Schreiben(datei, prefix, *this);
}

void TEditorEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}
