/*
 * Holds the line-sketch properties. Defaults and copying use the class's own construction and copy
 * assignment, so every member takes part without a list. Only storage needs the name table, which
 * the registry and the options file share in both directions.
 */
#include "settings/LinienskizzenEigenschaften.h"

#include "settings/EinstellungsWerte.h"

namespace {

using L = TLinienskizzenEigenschaften;

// The stored names carry their own LinSkizz prefix, unlike the member names.
const TEinstellungsWert<L> kWerte[] = {
    {"LinSkizzBeschriftungsart", &L::Beschriftungsart},
    {"LinSkizzSchriftart", &L::Schriftart},
    {"LinSkizzSchriftgrosse", &L::Schriftgrosse},
    {"LinSkizzHStAbZOrder", &L::HStAbZOrder},
    {"LinSkizzAusdruckFarbig", &L::AusdruckFarbig},
    {"LinSkizzStadtgrenze", &L::Stadtgrenze},
    {"LinSkizzGroBraum", &L::GroBraum},
    {"LinSkizzRahmen", &L::Rahmen},
    {"LinSkizzKreisnamen", &L::Kreisnamen},
};

}  // namespace

// Assigns a freshly constructed object, so the defaults are exactly what the constructor and the
// member initializers give.
void TLinienskizzenEigenschaften::SetDefaults() {
    *this = TLinienskizzenEigenschaften();
}

void TLinienskizzenEigenschaften::Assign(const TLinienskizzenEigenschaften& andere) {
    *this = andere;
}

void TLinienskizzenEigenschaften::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<L>(reg, prefix, *this, kWerte);
}
void TLinienskizzenEigenschaften::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<L>(reg, prefix, *this, kWerte);
}
void TLinienskizzenEigenschaften::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<L>(datei, prefix, *this, kWerte);
}
void TLinienskizzenEigenschaften::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<L>(datei, prefix, *this, kWerte);
}
