/*
 * Resets, copies, saves and loads the school-transport statistics settings. It works through one
 * key table, a table of three column-width lists, and the nested selective statistic, which stores
 * itself under prefix + "_SelektiveStatistikDaten". Schreiben and Lesen are templates shared by
 * the registry and the options file. At compile time they choose the nested object's method that
 * matches the store's type.
 */
#include "settings/module/BPVEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Bpv = TBPVEinstellungen;

// The entries marked false are the four values that the stored form leaves out of the options
// file.
const TEinstellungsWert<Bpv> kBpvWerte[] = {
    {"_SchulenFilename", &Bpv::SchulenFilename},
    {"_SchulerFilename", &Bpv::SchulerFilename, false},
    {"_JobDatum", &Bpv::JobDatum, false},
    {"_FahrtwunschlisteFilename", &Bpv::FahrtwunschlisteFilename, false},
    {"_ErgebnisDir", &Bpv::ErgebnisDir, false},
    {"_FilterTabSheet", &Bpv::FilterTabSheet},
    {"_GruppenFilename", &Bpv::GruppenFilename},
    {"_BesetzFplExportDir", &Bpv::BesetzFplExportDir},
    {"_BesetzFplExportAbsolut", &Bpv::BesetzFplExportAbsolut},
};
// Member pointers let one loop write, read, clear and copy all three lists in the same way.
const std::pair<const char*, TIntegerList Bpv::*> kSpalten[] = {
    {"_GruppenEditorColWidths", &Bpv::GruppenEditorColWidths},
    {"_SchulenEditorColWidths", &Bpv::SchulenEditorColWidths},
    {"_SchulerEditorColWidths", &Bpv::SchulerEditorColWidths},
};
constexpr const char* kSelektiv = "_SelektiveStatistikDaten";

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const Bpv& e) {
    WerteSchreiben<Bpv>(store, prefix, e, kBpvWerte);
    for (const auto& [key, feld] : kSpalten) store.WriteIntegerList(prefix + key, &(e.*feld));
    // Any store type other than TOptionsFile takes the registry branch.
    if constexpr (std::is_same_v<Store, TOptionsFile>)
        e.SelektiveStatistikDaten.SaveToOptionsFile(store, prefix + kSelektiv);
    else
        e.SelektiveStatistikDaten.SaveToRegistry(store, prefix + kSelektiv);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, Bpv& e) {
    WerteLesen<Bpv>(store, prefix, e, kBpvWerte);
    for (const auto& [key, feld] : kSpalten) IntegerListeLesen(store, prefix + key, e.*feld);
    // remove_const_t is needed because LoadFromRegistry passes a const TMyRegistry, which makes
    // Store const-qualified.
    if constexpr (std::is_same_v<std::remove_const_t<Store>, TOptionsFile>)
        e.SelektiveStatistikDaten.LoadFromOptionsFile(store, prefix + kSelektiv);
    else
        e.SelektiveStatistikDaten.LoadFromRegistry(store, prefix + kSelektiv);
}

}  // namespace

void TBPVEinstellungen::SetDefaults() {
    // The default file names are relative paths with '\\' separators.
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
    // The nested statistic resets to its own defaults, including time windows that end at
    // BetriebstagEnde.
    SelektiveStatistikDaten.SetDefaults();
}

void TBPVEinstellungen::Assign(const TBPVEinstellungen& andere) {
    // Assigning an object to itself does nothing.
    if (&andere == this) return;
    WerteKopieren<Bpv>(*this, andere, kBpvWerte);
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
