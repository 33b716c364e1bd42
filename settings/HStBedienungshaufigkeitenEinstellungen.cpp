/*
 * Stores the stop service-frequency settings by handing one name table to the shared
 * WerteSchreiben and WerteLesen helpers. The registry and the options file use the same fourteen
 * names in both directions, and reading and writing differ only in the helper called.
 */
#include "settings/HStBedienungshaufigkeitenEinstellungen.h"

#include "settings/EinstellungsWerte.h"

namespace {

using H = THStBedienungshaufigkeitenEinstellungen;

// Adding or removing an entry here changes both stores at once. Renaming an entry leaves values
// stored under the old name unread, so the field keeps its current value.
const TEinstellungsWert<H> kWerte[] = {
    {"_Intervall", &H::Intervall},
    {"_VonZeit", &H::VonZeit},
    {"_BisZeit", &H::BisZeit},
    {"_MitAb", &H::MitAb},
    {"_MitAn", &H::MitAn},
    {"_MitDurch", &H::MitDurch},
    {"_AlsCSVSpeichern", &H::AlsCSVSpeichern},
    {"_ZielOrdner", &H::ZielOrdner},
    {"_ZugeordneteHStZeigen", &H::ZugeordneteHStZeigen},
    {"_VMittelZeigen", &H::VMittelZeigen},
    {"_LinienZeigen", &H::LinienZeigen},
    {"_FussnotenZeigen", &H::FussnotenZeigen},
    {"_Glatten", &H::Glatten},
    {"_GlattenIntervallMin", &H::GlattenIntervallMin},
};

}  // namespace

void THStBedienungshaufigkeitenEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<H>(reg, prefix, *this, kWerte);
}
void THStBedienungshaufigkeitenEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<H>(reg, prefix, *this, kWerte);
}
void THStBedienungshaufigkeitenEinstellungen::SaveToOptionsFile(TOptionsFile& datei,
                                                                const std::string& prefix) const {
    WerteSchreiben<H>(datei, prefix, *this, kWerte);
}
void THStBedienungshaufigkeitenEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<H>(datei, prefix, *this, kWerte);
}
