/*
 * Holds the settings of a selective statistics run: a result file name, start and destination
 * categories, stop, school and group lists, and four time bounds. It moves them between the object
 * and the registry or an options file. Four static tables pair each storage key with a member
 * pointer. The templates Schreiben and Lesen walk these tables in one fixed order for either
 * store, and SetDefaults and Assign reuse the list tables, so each list member is named in one
 * place. Every key is stored under the caller's prefix.
 */
#include "settings/BPVSelektiveStatistikDaten.h"

#include "settings/EinstellungsWerte.h"

namespace {

using B = TBPVSelektiveStatistikDaten;

const TEinstellungsWert<B> kKopf[] = {
    {"_ErgebnisDateiname", &B::ErgebnisDateiname},
    {"_StartKategorie", &B::StartKategorie},
    {"_ZielKategorie", &B::ZielKategorie},
};
// The lists have their own tables because the variant in TEinstellungsWert holds only bool, 32-bit
// integer, string and double members. Lists go through the stores' own list calls instead.
const std::pair<const char*, TIntegerList B::*> kZahlenlisten[] = {
    {"_StartHaltestellen", &B::StartHaltestellen},
    {"_ZielHaltestellen", &B::ZielHaltestellen},
    {"_StartSchulen", &B::StartSchulen},
    {"_ZielSchulen", &B::ZielSchulen},
};
const std::pair<const char*, TMyStringList B::*> kTextlisten[] = {
    {"_StartGruppen", &B::StartGruppen},
    {"_ZielGruppen", &B::ZielGruppen},
};
const TEinstellungsWert<B> kZeiten[] = {
    {"_AbfahrtVon", &B::AbfahrtVon},
    {"_AbfahrtBis", &B::AbfahrtBis},
    {"_AnkunftVon", &B::AnkunftVon},
    {"_AnkunftBis", &B::AnkunftBis},
};

// One template serves both TMyRegistry and TOptionsFile. It writes the head values, then the
// number lists, then the text lists, then the times, and Lesen reads them back in the same order.
template <class Store>
void Schreiben(Store& store, const std::string& prefix, const B& daten) {
    WerteSchreiben<B>(store, prefix, daten, kKopf);
    for (const auto& [key, feld] : kZahlenlisten) store.WriteIntegerList(prefix + key, &(daten.*feld));
    for (const auto& [key, feld] : kTextlisten) store.WriteStringList(prefix + key, &(daten.*feld));
    WerteSchreiben<B>(store, prefix, daten, kZeiten);
}

// Every read takes the member's current value as its default, so a key missing under the prefix
// leaves that member as it was. To get defaults for missing keys, call SetDefaults before loading.
template <class Store>
void Lesen(Store& store, const std::string& prefix, B& daten) {
    WerteLesen<B>(store, prefix, daten, kKopf);
    for (const auto& [key, feld] : kZahlenlisten) IntegerListeLesen(store, prefix + key, daten.*feld);
    for (const auto& [key, feld] : kTextlisten) StringListeLesen(store, prefix + key, daten.*feld);
    WerteLesen<B>(store, prefix, daten, kZeiten);
}

}  // namespace

void TBPVSelektiveStatistikDaten::SetDefaults() {
    ErgebnisDateiname.clear();
    StartKategorie = 0;
    ZielKategorie = 0;
    for (const auto& [key, feld] : kZahlenlisten) (this->*feld).Clear();
    for (const auto& [key, feld] : kTextlisten) (this->*feld).Clear();
    AbfahrtVon = 0;
    AbfahrtBis = BetriebstagEnde;
    AnkunftVon = 0;
    AnkunftBis = BetriebstagEnde;
}

void TBPVSelektiveStatistikDaten::Assign(const TBPVSelektiveStatistikDaten& andere) {
    // Returning on self-assignment keeps the list Assign calls from copying a list onto itself.
    if (&andere == this) return;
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
