/*
 * Stores the line-sketch properties through a single key table, kLskWerte, which serves both the
 * registry and the options file. Values are written and read in table order. SetDefaults and
 * Assign work by whole-object assignment, so the defaults are exactly the member initialisers in
 * the header.
 */
#include "settings/programm/LinienskizzenEigenschaften.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Lsk = TLinienskizzenEigenschaften;

const TEinstellungsWert<Lsk> kLskWerte[] = {
    {"LinSkizzBeschriftungsart", &Lsk::Beschriftungsart},
    {"LinSkizzSchriftart", &Lsk::Schriftart},
    {"LinSkizzSchriftgrosse", &Lsk::Schriftgrosse},
    {"LinSkizzHStAbZOrder", &Lsk::HStAbZOrder},
    {"LinSkizzAusdruckFarbig", &Lsk::AusdruckFarbig},
    {"LinSkizzStadtgrenze", &Lsk::Stadtgrenze},
    {"LinSkizzGroBraum", &Lsk::GroBraum},
    {"LinSkizzRahmen", &Lsk::Rahmen},
    {"LinSkizzKreisnamen", &Lsk::Kreisnamen},
};

}  // namespace

// Assigning a freshly constructed object resets every member at once. A new member with an
// initialiser is covered without any change here.
void TLinienskizzenEigenschaften::SetDefaults() {
    *this = TLinienskizzenEigenschaften();
}

void TLinienskizzenEigenschaften::Assign(const TLinienskizzenEigenschaften& andere) {
    *this = andere;
}

void TLinienskizzenEigenschaften::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<Lsk>(reg, prefix, *this, kLskWerte);
}
// No section is opened here, so the caller must already have opened the section these values
// belong in.
void TLinienskizzenEigenschaften::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<Lsk>(reg, prefix, *this, kLskWerte);
}
void TLinienskizzenEigenschaften::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<Lsk>(datei, prefix, *this, kLskWerte);
}
void TLinienskizzenEigenschaften::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<Lsk>(datei, prefix, *this, kLskWerte);
}
