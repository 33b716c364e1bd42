/*
 * Resets, copies, saves and loads the selection for the selective school-transport statistic. The
 * selection holds a result file name, start and destination categories, four integer lists of
 * stops and schools, two text lists of groups, and departure and arrival time windows. Save and
 * load follow the same order: head values, integer lists, text lists, then the four times. The
 * templates doing this are shared by the registry and the options file.
 */
#include "settings/module/BPVSelektiveStatistikDaten.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using BpvStat = TBPVSelektiveStatistikDaten;

const TEinstellungsWert<BpvStat> kStatKopf[] = {
    {"_ErgebnisDateiname", &BpvStat::ErgebnisDateiname},
    {"_StartKategorie", &BpvStat::StartKategorie},
    {"_ZielKategorie", &BpvStat::ZielKategorie},
};
// Start and destination stops and schools are integer lists; the groups below are text lists.
const std::pair<const char*, TIntegerList BpvStat::*> kZahlenlisten[] = {
    {"_StartHaltestellen", &BpvStat::StartHaltestellen},
    {"_ZielHaltestellen", &BpvStat::ZielHaltestellen},
    {"_StartSchulen", &BpvStat::StartSchulen},
    {"_ZielSchulen", &BpvStat::ZielSchulen},
};
const std::pair<const char*, TMyStringList BpvStat::*> kTextlisten[] = {
    {"_StartGruppen", &BpvStat::StartGruppen},
    {"_ZielGruppen", &BpvStat::ZielGruppen},
};
const TEinstellungsWert<BpvStat> kZeiten[] = {
    {"_AbfahrtVon", &BpvStat::AbfahrtVon},
    {"_AbfahrtBis", &BpvStat::AbfahrtBis},
    {"_AnkunftVon", &BpvStat::AnkunftVon},
    {"_AnkunftBis", &BpvStat::AnkunftBis},
};

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const BpvStat& daten) {
    WerteSchreiben<BpvStat>(store, prefix, daten, kStatKopf);
    // Each list is passed by address to the store's list writer under prefix + key, for example
    // "X_StartSchulen".
    for (const auto& [key, feld] : kZahlenlisten) store.WriteIntegerList(prefix + key, &(daten.*feld));
    for (const auto& [key, feld] : kTextlisten) store.WriteStringList(prefix + key, &(daten.*feld));
    WerteSchreiben<BpvStat>(store, prefix, daten, kZeiten);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, BpvStat& daten) {
    WerteLesen<BpvStat>(store, prefix, daten, kStatKopf);
    // The list readers fill the member in place through its pointer.
    for (const auto& [key, feld] : kZahlenlisten) IntegerListeLesen(store, prefix + key, daten.*feld);
    for (const auto& [key, feld] : kTextlisten) StringListeLesen(store, prefix + key, daten.*feld);
    WerteLesen<BpvStat>(store, prefix, daten, kZeiten);
}

}  // namespace

void TBPVSelektiveStatistikDaten::SetDefaults() {
    ErgebnisDateiname.clear();
    StartKategorie = 0;
    ZielKategorie = 0;
    for (const auto& [key, feld] : kZahlenlisten) (this->*feld).Clear();
    for (const auto& [key, feld] : kTextlisten) (this->*feld).Clear();
    AbfahrtVon = 0;
    // Both windows default to the full range from 0 to BetriebstagEnde.
    AbfahrtBis = BetriebstagEnde;
    AnkunftVon = 0;
    AnkunftBis = BetriebstagEnde;
}

void TBPVSelektiveStatistikDaten::Assign(const TBPVSelektiveStatistikDaten& andere) {
    // Assigning an object to itself does nothing, so no list is ever assigned from itself.
    if (&andere == this) return;
    // The scalars are copied field by field rather than through kStatKopf and kZeiten. A new
    // scalar therefore needs a line here as well as an entry in a table.
    ErgebnisDateiname = andere.ErgebnisDateiname;
    StartKategorie = andere.StartKategorie;
    ZielKategorie = andere.ZielKategorie;
    for (const auto& [key, feld] : kZahlenlisten) (this->*feld).Assign(andere.*feld);
    for (const auto& [key, feld] : kTextlisten) (this->*feld).Assign(andere.*feld);
    AbfahrtVon = andere.AbfahrtVon;
    AbfahrtBis = andere.AbfahrtBis;
    AnkunftVon = andere.AnkunftVon;
    AnkunftBis = andere.AnkunftBis;
}

void TBPVSelektiveStatistikDaten::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}
void TBPVSelektiveStatistikDaten::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
}
void TBPVSelektiveStatistikDaten::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}
void TBPVSelektiveStatistikDaten::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}
