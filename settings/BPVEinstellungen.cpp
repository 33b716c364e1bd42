/*
 * Sets the defaults of TBPVEinstellungen, copies it, and saves and loads it to the registry or an
 * options file. Scalar fields come from kWerte, and the three column-width integer lists are
 * reached through the member pointers in kSpalten. The nested SelektiveStatistikDaten saves and
 * loads itself under the prefix plus "_SelektiveStatistikDaten". Schreiben and Lesen are templates
 * over the store type, and they pick the matching methods of the nested data at compile time.
 */
#include "settings/BPVEinstellungen.h"

#include "settings/EinstellungsWerte.h"

namespace {

using B = TBPVEinstellungen;

const TEinstellungsWert<B> kWerte[] = {
    {"_SchulenFilename", &B::SchulenFilename},
    {"_SchulerFilename", &B::SchulerFilename, false},
    {"_JobDatum", &B::JobDatum, false},
    {"_FahrtwunschlisteFilename", &B::FahrtwunschlisteFilename, false},
    {"_ErgebnisDir", &B::ErgebnisDir, false},
    {"_FilterTabSheet", &B::FilterTabSheet},
    {"_GruppenFilename", &B::GruppenFilename},
    {"_BesetzFplExportDir", &B::BesetzFplExportDir},
    {"_BesetzFplExportAbsolut", &B::BesetzFplExportAbsolut},
};
// With member pointers, one loop each can write, read, clear and copy all three lists; with prefix
// P, the schools list is stored under P + "_SchulenEditorColWidths".
const std::pair<const char*, TIntegerList B::*> kSpalten[] = {
    {"_GruppenEditorColWidths", &B::GruppenEditorColWidths},
    {"_SchulenEditorColWidths", &B::SchulenEditorColWidths},
    {"_SchulerEditorColWidths", &B::SchulerEditorColWidths},
};
constexpr const char* kSelektiv = "_SelektiveStatistikDaten";

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const B& e) {
    WerteSchreiben<B>(store, prefix, e, kWerte);
    for (const auto& [key, feld] : kSpalten) store.WriteIntegerList(prefix + key, &(e.*feld));
    // Only a store of exactly type TOptionsFile takes the options-file branch; every other store
    // type goes to SaveToRegistry.
    if constexpr (std::is_same_v<Store, TOptionsFile>)
        e.SelektiveStatistikDaten.SaveToOptionsFile(store, prefix + kSelektiv);
    else
        e.SelektiveStatistikDaten.SaveToRegistry(store, prefix + kSelektiv);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, B& e) {
    WerteLesen<B>(store, prefix, e, kWerte);
    for (const auto& [key, feld] : kSpalten) IntegerListeLesen(store, prefix + key, e.*feld);
    // remove_const_t lets a const-qualified options file match as well; LoadFromRegistry passes a
    // const TMyRegistry, which takes the registry branch.
    if constexpr (std::is_same_v<std::remove_const_t<Store>, TOptionsFile>)
        e.SelektiveStatistikDaten.LoadFromOptionsFile(store, prefix + kSelektiv);
    else
        e.SelektiveStatistikDaten.LoadFromRegistry(store, prefix + kSelektiv);
}

}  // namespace

void TBPVEinstellungen::SetDefaults() {
    // The default file paths are relative and use backslash separators; JobDatum starts at 0.
    SchulenFilename = "Schülerstatistik\\Schulen.csv";
    SchulerFilename = "Schülerstatistik\\Schüler.csv";
    JobDatum = 0;
    FahrtwunschlisteFilename.clear();
    ErgebnisDir.clear();
    FilterTabSheet.clear();
    GruppenFilename = "Schülerstatistik\\Gruppen.csv";
    BesetzFplExportDir.clear();
    BesetzFplExportAbsolut = true;
    for (const auto& [key, feld] : kSpalten) (this->*feld).Clear();
    SelektiveStatistikDaten.SetDefaults();
}

// Copying covers the kWerte fields, the three width lists and the nested selection data, in that
// order.
void TBPVEinstellungen::Assign(const TBPVEinstellungen& andere) {
    if (&andere == this) return;
    WerteKopieren<B>(*this, andere, kWerte);
    for (const auto& [key, feld] : kSpalten) (this->*feld).Assign(andere.*feld);
    SelektiveStatistikDaten.Assign(andere.SelektiveStatistikDaten);
}

void TBPVEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}
void TBPVEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
}
void TBPVEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}
void TBPVEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}
