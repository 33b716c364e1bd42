/*
 * Sets the defaults of TAbAnPlanEinstellungen, copies it, and saves and loads it to the registry
 * or an options file. Most scalar fields are listed in two key tables, kKopf and kRest. One
 * Schreiben/Lesen template pair walks those tables around the HinweisTexte list, so both stores
 * use the same keys in the same order. After the table values, Farben and Schriften save and load
 * themselves under the prefix plus "_Farben" or "_Schriften". NachVTagen and Datum are in no
 * table, so here they are only set by default and copied, never written or read.
 */
#include "settings/AbAnPlanEinstellungen.h"

#include "foundation/Datum.h"
#include "settings/EinstellungsWerte.h"

namespace {

using A = TAbAnPlanEinstellungen;

// Before the hint texts.
const TEinstellungsWert<A> kKopf[] = {
    {"_DefaultLinien", &A::DefaultLinien},       {"_VTagImKopf", &A::VTagImKopf},
    {"_GrosseSchrift", &A::GrosseSchrift},       {"_RahmenGanzseitig", &A::RahmenGanzseitig},
    {"_ErstellerHinweis", &A::ErstellerHinweis}, {"_VTageZusammen", &A::VTageZusammen},
    {"_Stundenzeilen", &A::Stundenzeilen},       {"_AlleTageStandard", &A::AlleTageStandard},
};
// After the hint texts.
const TEinstellungsWert<A> kRest[] = {
    {"_Logo", &A::Logo},
    {"_HStBetrieblich", &A::HStBetrieblich},
    {"_ZieleBetrieblich", &A::ZieleBetrieblich},
    {"_MitAST", &A::MitAST},
    {"_Zwischenziele", &A::Zwischenziele},
};

// The order kKopf, then the hint texts, then kRest must match Lesen; moving a field between tables
// changes the order of both.
template <class Store>
void Schreiben(Store& store, const std::string& prefix, const A& e) {
    WerteSchreiben<A>(store, prefix, e, kKopf);
    // The key is the prefix plus "_HinweisTexte"; with prefix "Plan" this is "Plan_HinweisTexte".
    store.WriteStringList(prefix + "_HinweisTexte", &e.HinweisTexte);
    WerteSchreiben<A>(store, prefix, e, kRest);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, A& e) {
    WerteLesen<A>(store, prefix, e, kKopf);
    StringListeLesen(store, prefix + "_HinweisTexte", e.HinweisTexte);
    WerteLesen<A>(store, prefix, e, kRest);
}

}  // namespace

// Every field is reset here, including Farben and Schriften. Datum takes today's date on each
// call.
void TAbAnPlanEinstellungen::SetDefaults() {
    DefaultLinien.clear();
    VTagImKopf = false;
    GrosseSchrift = false;
    RahmenGanzseitig = false;
    ErstellerHinweis = "Wir wünschen gute Fahrt!";
    VTageZusammen = false;
    Stundenzeilen = StundenzeilenNichtBeiMehrerenVTagen;
    AlleTageStandard = false;
    // The list is cleared before the single default hint is added, so calling SetDefaults again
    // does not collect duplicates.
    HinweisTexte.Clear();
    HinweisTexte.Add("Heiligabend und Silvester Sonderfahrpläne beachten.");
    Logo = "Quorada";
    HStBetrieblich = true;
    ZieleBetrieblich = true;
    MitAST = true;
    Zwischenziele = true;
    Farben.SetDefaults();
    Schriften.SetDefaults();
    NachVTagen = true;
    Datum = HeuteDatum();
}

// The two tables cover only the scalar fields; the list, the nested objects, NachVTagen and Datum
// are copied one by one below. A new field must go into a table or this list to be copied.
void TAbAnPlanEinstellungen::Assign(const TAbAnPlanEinstellungen& andere) {
    if (&andere == this) return;
    WerteKopieren<A>(*this, andere, kKopf);
    WerteKopieren<A>(*this, andere, kRest);
    HinweisTexte.Assign(andere.HinweisTexte);
    Farben.Assign(andere.Farben);
    Schriften.Assign(andere.Schriften);
    NachVTagen = andere.NachVTagen;
    Datum = andere.Datum;
}

void TAbAnPlanEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
    Farben.SaveToRegistry(reg, prefix + "_Farben");
    Schriften.SaveToRegistry(reg, prefix + "_Schriften");
}
// The registry is const here, so Lesen is instantiated with a const TMyRegistry as its store.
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
