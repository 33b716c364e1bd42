/*
 * Stores the simultaneous-trips settings. SetDefaults fills every field, and the four Save/Load
 * methods hand the same name table to the shared WerteSchreiben and WerteLesen helpers, so the
 * registry and the options file carry the same six values under the same names in both directions.
 */
#include "settings/GleichzeitigeFahrtenEinstellungen.h"

#include "foundation/Datum.h"
#include "settings/EinstellungsWerte.h"

namespace {

using G = TGleichzeitigeFahrtenEinstellungen;

// One entry per stored field; adding a field here puts it into both stores, for both reading and
// writing.
const TEinstellungsWert<G> kWerte[] = {
    {"_VDatum", &G::VDatum},       {"_Intervall", &G::Intervall},
    {"_VonZeit", &G::VonZeit},     {"_BisZeit", &G::BisZeit},
    {"_AlsCSVSpeichern", &G::AlsCSVSpeichern}, {"_ZielOrdner", &G::ZielOrdner},
};

}  // namespace

void TGleichzeitigeFahrtenEinstellungen::SetDefaults() {
    // Taken from the date at the time of the call, so this default changes from day to day.
    VDatum = HeuteDatum();
    Intervall = 10;
    VonZeit = 300;
    BisZeit = 2700;
    AlsCSVSpeichern = false;
    ZielOrdner.clear();
}

void TGleichzeitigeFahrtenEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<G>(reg, prefix, *this, kWerte);
}
void TGleichzeitigeFahrtenEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<G>(reg, prefix, *this, kWerte);
}
void TGleichzeitigeFahrtenEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<G>(datei, prefix, *this, kWerte);
}
void TGleichzeitigeFahrtenEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<G>(datei, prefix, *this, kWerte);
}
