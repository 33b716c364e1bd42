/*
 * Resets, copies and stores the list-editor settings. A table pairs each editor's stored name with
 * a member pointer, and Editoren turns it into name and object-pointer pairs for this object.
 * SetDefaults, Assign and the storage methods walk the editors in table order. One template pair
 * reads and writes a single editor, choosing at compile time between the options-file and registry
 * calls of the window record. The search state is stored only in the registry; the options-file
 * methods skip it.
 */
#include "settings/module/ListenEditorEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Led = TListenEditorEinstellungen;

// The table order is the storage order; each of the twelve editor members has to appear once, or
// it is never reset, copied or stored.
constexpr std::pair<const char*, TListenEditorIndivEinstellungen Led::*> kEditoren[Led::EditorAnzahl] = {
    {"_Verkehrsunternehmen", &Led::Verkehrsunternehmen},
    {"_LinienVU", &Led::LinienVU},
    {"_LinienInfo", &Led::LinienInfo},
    {"_Sondertage", &Led::Sondertage},
    {"_Fussnoten", &Led::Fussnoten},
    {"_ExplizitUmsteigen", &Led::ExplizitUmsteigen},
    {"_KomplFussnoten", &Led::KomplFussnoten},
    {"_Einstiegshinweise", &Led::Einstiegshinweise},
    {"_HStPlanVULinien", &Led::HStPlanVULinien},
    {"_Farben", &Led::Farben},
    {"_EinstiegshinweisUmdrehen", &Led::EinstiegshinweisUmdrehen},
    {"_Umsteigezeiten", &Led::Umsteigezeiten},
};

// Store is the registry or the options file; only the window record's calls differ by name, while
// the list and the height use names both provide.
template <class Store>
void IndivSchreiben(Store& store, const std::string& prefix, const TListenEditorIndivEinstellungen& e) {
    if constexpr (std::is_same_v<Store, TOptionsFile>)
        e.FormData.SaveToOptionsFile(store, prefix + "_FormData");
    else
        e.FormData.SaveToRegistry(store, prefix + "_FormData");
    store.WriteIntegerList(prefix + "_ColWidths", &e.ColWidths);
    store.WriteInteger(prefix + "_MeldungenHeight", e.MeldungenHeight);
}

template <class Store>
void IndivLesen(Store& store, const std::string& prefix, TListenEditorIndivEinstellungen& e) {
    // remove_const_t is needed because LoadFromRegistry passes a const TMyRegistry, so Store is
    // deduced as const.
    if constexpr (std::is_same_v<std::remove_const_t<Store>, TOptionsFile>)
        e.FormData.LoadFromOptionsFile(store, prefix + "_FormData");
    else
        e.FormData.LoadFromRegistry(store, prefix + "_FormData");
    IntegerListeLesen(store, prefix + "_ColWidths", e.ColWidths);
    // The current height is passed as the fallback, so a missing value keeps it.
    e.MeldungenHeight = einstellungswerte::Lesen(store, prefix + "_MeldungenHeight", e.MeldungenHeight);
}

}  // namespace

void TListenEditorIndivEinstellungen::SetDefaults() {
    FormData.Clear();
    ColWidths.Clear();
    MeldungenHeight = StandardMeldungenHeight;
}

void TListenEditorIndivEinstellungen::Assign(const TListenEditorIndivEinstellungen& andere) {
    // Returns early on self-assignment, since copying a list into itself is not needed.
    if (&andere == this) return;
    FormData.Assign(andere.FormData);
    ColWidths.Assign(andere.ColWidths);
    MeldungenHeight = andere.MeldungenHeight;
}

void TListenEditorIndivEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    IndivSchreiben(reg, prefix, *this);
}
void TListenEditorIndivEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    IndivLesen(reg, prefix, *this);
}
void TListenEditorIndivEinstellungen::SaveToOptionsFile(TOptionsFile& datei,
                                                        const std::string& prefix) const {
    IndivSchreiben(datei, prefix, *this);
}
void TListenEditorIndivEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    IndivLesen(datei, prefix, *this);
}

std::array<std::pair<const char*, TListenEditorIndivEinstellungen*>, Led::EditorAnzahl>
TListenEditorEinstellungen::Editoren() {
    std::array<std::pair<const char*, TListenEditorIndivEinstellungen*>, EditorAnzahl> editoren{};
    // Each member pointer is resolved against this object, so the returned pointers are valid only
    // while this object lives.
    for (int i = 0; i < EditorAnzahl; ++i) editoren[i] = {kEditoren[i].first, &(this->*kEditoren[i].second)};
    return editoren;
}

void TListenEditorEinstellungen::SetDefaults() {
    SuchenDaten.Clear();
    for (const auto& [name, editor] : Editoren()) editor->SetDefaults();
    VerweiseAuflosen = false;
}

void TListenEditorEinstellungen::Assign(const TListenEditorEinstellungen& andere) {
    if (&andere == this) return;
    SuchenDaten.Assign(andere.SuchenDaten);
    // Uses the member pointers directly, because Editoren is not const and cannot be called on
    // andere.
    for (const auto& [name, feld] : kEditoren) (this->*feld).Assign(andere.*feld);
    VerweiseAuflosen = andere.VerweiseAuflosen;
}

void TListenEditorEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) {
    reg.WriteBool(prefix + "_VerweiseAuflosen", VerweiseAuflosen);
    SuchenDaten.SaveToRegistry(reg, prefix + "_SuchenDaten");
    // The names begin with an underscore, so with prefix "LE" the first editor's window goes under
    // "LE_Verkehrsunternehmen_FormData".
    for (const auto& [name, editor] : Editoren()) editor->SaveToRegistry(reg, prefix + name);
}

void TListenEditorEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    VerweiseAuflosen = reg.ReadBoolDef(prefix + "_VerweiseAuflosen", VerweiseAuflosen);
    SuchenDaten.LoadFromRegistry(reg, prefix + "_SuchenDaten");
    for (const auto& [name, editor] : Editoren()) editor->LoadFromRegistry(reg, prefix + name);
}

void TListenEditorEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    // Stored as integer 1 or 0; the load treats any nonzero value as true.
    datei.WriteBool(prefix + "_VerweiseAuflosen", VerweiseAuflosen ? 1 : 0);
    for (const auto& [name, editor] : Editoren()) editor->SaveToOptionsFile(datei, prefix + name);
}

void TListenEditorEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    VerweiseAuflosen = datei.ReadBool(prefix + "_VerweiseAuflosen", VerweiseAuflosen ? 1 : 0) != 0;
    for (const auto& [name, editor] : Editoren()) editor->LoadFromOptionsFile(datei, prefix + name);
}
