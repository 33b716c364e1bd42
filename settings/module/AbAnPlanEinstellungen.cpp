/*
 * Resets, copies, saves and loads the departure and arrival plan settings. Two key tables surround
 * the hint-text list, so values are stored in this order: head values, hint texts, remaining
 * values. The same Schreiben and Lesen templates serve the registry and the options file, and the
 * colours and fonts follow under their own sub-prefixes. AllgTag and Datum are set by SetDefaults
 * and copied by Assign, but they are not stored.
 */
#include "settings/module/AbAnPlanEinstellungen.h"

#include "foundation/zeit/Datum.h"
#include "settings/ablage/EinstellungsWerte.h"

namespace {

using AbAn = TAbAnPlanEinstellungen;

// Before the hint texts.
const TEinstellungsWert<AbAn> kAbAnKopf[] = {
    {"_DefaultLinien", &AbAn::DefaultLinien},       {"_VTagImKopf", &AbAn::VTagImKopf},
    {"_GrosseSchrift", &AbAn::GrosseSchrift},       {"_RahmenGanzseitig", &AbAn::RahmenGanzseitig},
    {"_ErstellerHinweis", &AbAn::ErstellerHinweis}, {"_VTageZusammen", &AbAn::VTageZusammen},
    {"_Stundenzeilen", &AbAn::Stundenzeilen},       {"_AlleTageStandard", &AbAn::AlleTageStandard},
};
// After the hint texts.
const TEinstellungsWert<AbAn> kRest[] = {
    {"_Logo", &AbAn::Logo},
    {"_HStBetrieblich", &AbAn::HStBetrieblich},
    {"_ZieleBetrieblich", &AbAn::ZieleBetrieblich},
    {"_MitAST", &AbAn::MitAST},
    {"_Zwischenziele", &AbAn::Zwischenziele},
};

// WerteSchreiben walks a table entry by entry, and each key is the prefix plus the entry's suffix;
// the prefix "AbAn" gives "AbAn_Logo".
template <class Store>
void Schreiben(Store& store, const std::string& prefix, const AbAn& e) {
    WerteSchreiben<AbAn>(store, prefix, e, kAbAnKopf);
    store.WriteStringList(prefix + "_HinweisTexte", &e.HinweisTexte);
    WerteSchreiben<AbAn>(store, prefix, e, kRest);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, AbAn& e) {
    WerteLesen<AbAn>(store, prefix, e, kAbAnKopf);
    StringListeLesen(store, prefix + "_HinweisTexte", e.HinweisTexte);
    WerteLesen<AbAn>(store, prefix, e, kRest);
}

}  // namespace

void TAbAnPlanEinstellungen::SetDefaults() {
    DefaultLinien.clear();
    VTagImKopf = false;
    GrosseSchrift = false;
    RahmenGanzseitig = false;
    ErstellerHinweis = "Wir wünschen gute Fahrt!";
    VTageZusammen = false;
    Stundenzeilen = StundenzeilenNichtBeiMehrerenVTagen;
    AlleTageStandard = false;
    // The list is cleared before the Add, so exactly one default hint text remains.
    HinweisTexte.Clear();
    HinweisTexte.Add("Heiligabend und Silvester Sonderfahrpläne beachten.");
    Logo = "Quorada";
    HStBetrieblich = true;
    ZieleBetrieblich = true;
    MitAST = true;
    Zwischenziele = true;
    Farben.SetDefaults();
    Schriften.SetDefaults();
    AllgTag = true;
    // Datum follows the clock at each reset, so resets on different days give different values.
    Datum = HeuteDatum();
}

void TAbAnPlanEinstellungen::Assign(const TAbAnPlanEinstellungen& andere) {
    // Assigning an object to itself does nothing.
    if (&andere == this) return;
    // Both tables are copied through their member pointers, so a value added to a table is copied
    // without any change here.
    WerteKopieren<AbAn>(*this, andere, kAbAnKopf);
    WerteKopieren<AbAn>(*this, andere, kRest);
    HinweisTexte.Assign(andere.HinweisTexte);
    Farben.Assign(andere.Farben);
    Schriften.Assign(andere.Schriften);
    AllgTag = andere.AllgTag;
    Datum = andere.Datum;
}

void TAbAnPlanEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
    // Colours and fonts are stored under sub-prefixes such as "AbAn_Farben", after the plan's own
    // keys.
    Farben.SaveToRegistry(reg, prefix + "_Farben");
    Schriften.SaveToRegistry(reg, prefix + "_Schriften");
}
void TAbAnPlanEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
    Farben.LoadFromRegistry(reg, prefix + "_Farben");
    Schriften.LoadFromRegistry(reg, prefix + "_Schriften");
}
void TAbAnPlanEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
    Farben.SaveToOptionsFile(datei, prefix + "_Farben");
    Schriften.SaveToOptionsFile(datei, prefix + "_Schriften");
}
void TAbAnPlanEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
    Farben.LoadFromOptionsFile(datei, prefix + "_Farben");
    Schriften.LoadFromOptionsFile(datei, prefix + "_Schriften");
}
