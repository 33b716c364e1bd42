/*
 * Saves and loads the stop service-frequency evaluation settings, registry and options file alike,
 * through a single key table; the defaults and copying live in the class's inline members.
 */
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Hbh = THStBedienungshaufigkeitenEinstellungen;

// The fourteen entries cover every field, so each store holds the complete settings; a field added
// to the class is stored only once it is listed here, under the prefix plus the suffix shown.
const TEinstellungsWert<Hbh> kHbhWerte[] = {
    {"_Intervall", &Hbh::Intervall},
    {"_VonZeit", &Hbh::VonZeit},
    {"_BisZeit", &Hbh::BisZeit},
    {"_MitAb", &Hbh::MitAb},
    {"_MitAn", &Hbh::MitAn},
    {"_MitDurch", &Hbh::MitDurch},
    {"_AlsCSVSpeichern", &Hbh::AlsCSVSpeichern},
    {"_ZielOrdner", &Hbh::ZielOrdner},
    {"_ZugeordneteHStZeigen", &Hbh::ZugeordneteHStZeigen},
    {"_VMittelZeigen", &Hbh::VMittelZeigen},
    {"_LinienZeigen", &Hbh::LinienZeigen},
    {"_FussnotenZeigen", &Hbh::FussnotenZeigen},
    {"_Glatten", &Hbh::Glatten},
    {"_GlattenIntervallMin", &Hbh::GlattenIntervallMin},
};

}  // namespace

void THStBedienungshaufigkeitenEinstellungen::SaveToRegistry(TMyRegistry& reg,
                                                             const std::string& prefix) const {
    WerteSchreiben<Hbh>(reg, prefix, *this, kHbhWerte);
}
void THStBedienungshaufigkeitenEinstellungen::LoadFromRegistry(const TMyRegistry& reg,
                                                               const std::string& prefix) {
    // Each value missing from the registry keeps what the object held, so loading over defaults
    // yields the defaults for absent keys.
    WerteLesen<Hbh>(reg, prefix, *this, kHbhWerte);
}
void THStBedienungshaufigkeitenEinstellungen::SaveToOptionsFile(TOptionsFile& datei,
                                                                const std::string& prefix) const {
    WerteSchreiben<Hbh>(datei, prefix, *this, kHbhWerte);
}
void THStBedienungshaufigkeitenEinstellungen::LoadFromOptionsFile(TOptionsFile& datei,
                                                                  const std::string& prefix) {
    WerteLesen<Hbh>(datei, prefix, *this, kHbhWerte);
}
