/*
 * Keeps three integer lists of column widths in step with the registry and the options file, and
 * resets and copies them. One table of key suffixes and member pointers drives every operation, so
 * a list added to that table is saved, loaded, cleared and copied without further code.
 */
#include "settings/module/DINOEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Dino = TDINOEinstellungen;

// Each entry pairs a key suffix with a pointer to the list it stores; the full key is the caller's
// prefix plus the suffix.
const std::pair<const char*, TIntegerList Dino::*> kListen[] = {
    {"_HStVorgabenEditorColWidths", &Dino::HStVorgabenEditorColWidths},
    {"_LinienVorgabenEditorColWidths", &Dino::LinienVorgabenEditorColWidths},
    {"_FahrzeugKapazitatenEditorColWidths", &Dino::FahrzeugKapazitatenEditorColWidths},
};

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const Dino& e) {
    for (const auto& [key, feld] : kListen) store.WriteIntegerList(prefix + key, &(e.*feld));
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, Dino& e) {
    for (const auto& [key, feld] : kListen) IntegerListeLesen(store, prefix + key, e.*feld);
}

}  // namespace

void TDINOEinstellungen::SetDefaults() {
    for (const auto& [key, feld] : kListen) (this->*feld).Clear();
}

void TDINOEinstellungen::Assign(const TDINOEinstellungen& andere) {
    // Assigning an object to itself returns before any list is touched.
    if (&andere == this) return;
    for (const auto& [key, feld] : kListen) (this->*feld).Assign(andere.*feld);
}

void TDINOEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}
void TDINOEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
}
void TDINOEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}
void TDINOEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}
