/*
 * Stores and restores the simultaneous-trips analysis settings through one key table shared by the
 * registry and the options file, and sets their defaults. Saves write the table in its order;
 * loads pass each current value as the fallback.
 */
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"

#include "foundation/zeit/Datum.h"
#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Gf = TGleichzeitigeFahrtenEinstellungen;

// Six entries cover every field of the class.
const TEinstellungsWert<Gf> kGfWerte[] = {
    {"_VDatum", &Gf::VDatum},
    {"_Intervall", &Gf::Intervall},
    {"_VonZeit", &Gf::VonZeit},
    {"_BisZeit", &Gf::BisZeit},
    {"_AlsCSVSpeichern", &Gf::AlsCSVSpeichern},
    {"_ZielOrdner", &Gf::ZielOrdner},
};

}  // namespace

void TGleichzeitigeFahrtenEinstellungen::SetDefaults() {
    // The default day is the current date, so two objects reset on different days differ.
    VDatum = HeuteDatum();
    Intervall = 10;
    VonZeit = 300;
    BisZeit = 2700;
    AlsCSVSpeichern = false;
    ZielOrdner.clear();
}

void TGleichzeitigeFahrtenEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<Gf>(reg, prefix, *this, kGfWerte);
}
void TGleichzeitigeFahrtenEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<Gf>(reg, prefix, *this, kGfWerte);
}
void TGleichzeitigeFahrtenEinstellungen::SaveToOptionsFile(TOptionsFile& datei,
                                                           const std::string& prefix) const {
    WerteSchreiben<Gf>(datei, prefix, *this, kGfWerte);
}
void TGleichzeitigeFahrtenEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<Gf>(datei, prefix, *this, kGfWerte);
}
