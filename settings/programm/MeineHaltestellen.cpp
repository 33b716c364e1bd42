/*
 * Persists favourite stops. Each TMeineHaltestelle writes four values under its record prefix:
 * SchluesselWert, _UberNummer, _Darstellung and _Beschreibung. The list passes its records to
 * RecordListeSchreiben and RecordListeLesen. The templates Schreiben and Lesen serve both the
 * registry and the options file. Loading accepts only records that Gueltig approves.
 */
#include "settings/programm/MeineHaltestellen.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

constexpr const char* kUberNummer = "_UberNummer";
constexpr const char* kDarstellung = "_Darstellung";
constexpr const char* kBeschreibung = "_Beschreibung";

// A loaded record counts only if its stop number is above 0, the same bound that AddHaltestelle
// applies to new entries.
bool Gueltig(const TMeineHaltestelle& h) {
    return h.Nummer > 0;
}

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const TMeineHaltestelle& h) {
    using einstellungswerte::Schreiben;
    Schreiben(store, prefix + TMeineHaltestellen::SchluesselWert, h.Nummer);
    Schreiben(store, prefix + kUberNummer, h.UberNummer);
    Schreiben(store, prefix + kDarstellung, h.Darstellung);
    Schreiben(store, prefix + kBeschreibung, h.Beschreibung);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, TMeineHaltestelle& h) {
    using einstellungswerte::Lesen;
    // Each read passes the field's current value as the fallback, so a missing key leaves that
    // field unchanged.
    h.Nummer = Lesen(store, prefix + TMeineHaltestellen::SchluesselWert, h.Nummer);
    h.UberNummer = Lesen(store, prefix + kUberNummer, h.UberNummer);
    h.Darstellung = Lesen(store, prefix + kDarstellung, h.Darstellung);
    h.Beschreibung = Lesen(store, prefix + kBeschreibung, h.Beschreibung);
}

}  // namespace

void TMeineHaltestelle::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}
void TMeineHaltestelle::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
}
void TMeineHaltestelle::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}
void TMeineHaltestelle::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}

void TMeineHaltestellen::Assign(const TMeineHaltestellen& andere) {
    // Without this guard, Clear() would empty the source before it is copied.
    if (&andere == this) return;
    Clear();
    for (int i = 0; i < andere.Count(); ++i) {
        auto kopie = std::make_unique<TMeineHaltestelle>();
        // A null source entry still adds a default stop, which keeps the counts of both lists
        // equal.
        if (const TMeineHaltestelle* quelle = andere.Items(i)) kopie->Assign(*quelle);
        Add(std::move(kopie));
    }
}

TMeineHaltestelle* TMeineHaltestellen::AddHaltestelle(std::int32_t nummer) {
    // Numbers of 0 or below return null, so callers must check the result before setting fields,
    // as VerbundFavoritenSetzen does.
    if (nummer <= 0) return nullptr;
    auto neu = std::make_unique<TMeineHaltestelle>();
    neu->Nummer = nummer;
    // The raw pointer is taken before the move because neu is empty afterwards. The pointer stays
    // valid while the list holds the object.
    TMeineHaltestelle* zeiger = neu.get();
    Add(std::move(neu));
    return zeiger;
}

void TMeineHaltestellen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    RecordListeSchreiben(reg, prefix, *this);
}
void TMeineHaltestellen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    // Records that fail Gueltig are not taken into the list.
    RecordListeLesen<TMeineHaltestelle>(reg, prefix, *this, SchluesselWert, -1, Gueltig);
}
void TMeineHaltestellen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    RecordListeSchreiben(datei, prefix, *this);
}
void TMeineHaltestellen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    RecordListeLesen<TMeineHaltestelle>(datei, prefix, *this, SchluesselWert, -1, Gueltig);
}
