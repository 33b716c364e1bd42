/*
 * Reads and writes one recently used place through the settings store's value helpers, with a
 * single template serving both the registry and the options file. It also keeps the recent list
 * ordered by use: AddRecent moves an entry to the front or inserts a new one there, then trims the
 * tail. The shared list loader and writer take care of the count and of each place's prefix.
 */
#include "settings/programm/ZuletztBenutzteOrte.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

constexpr const char* kKategorie = "_Kategorie";
constexpr const char* kName = "_Name";

// This is the keep test that RecordListeLesen applies to each loaded place.
bool Gueltig(const TZuletztBenutzterOrt& ort) {
    return ort.ObjNummer > 0;
}

template <class Store>
void Schreiben(Store& store, const std::string& prefix, const TZuletztBenutzterOrt& ort) {
    using einstellungswerte::Schreiben;
    Schreiben(store, prefix + TZuletztBenutzteOrte::SchluesselWert, ort.ObjNummer);
    Schreiben(store, prefix + kKategorie, ort.Kategorie);
    Schreiben(store, prefix + kName, ort.Name);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, TZuletztBenutzterOrt& ort) {
    using einstellungswerte::Lesen;
    // Each Lesen call gets the field's current value as its fallback, which is how a missing key
    // leaves that field unchanged.
    ort.ObjNummer = Lesen(store, prefix + TZuletztBenutzteOrte::SchluesselWert, ort.ObjNummer);
    ort.Kategorie = Lesen(store, prefix + kKategorie, ort.Kategorie);
    ort.Name = Lesen(store, prefix + kName, ort.Name);
}

}  // namespace

void TZuletztBenutzterOrt::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}
void TZuletztBenutzterOrt::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
}
void TZuletztBenutzterOrt::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}
void TZuletztBenutzterOrt::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}

// A match needs both the number and the category, so one object number under two categories counts
// as two places. Null slots are skipped.
int TZuletztBenutzteOrte::IndexOf(std::int32_t objNummer, std::int32_t kategorie) const {
    for (int i = 0; i < Count(); ++i) {
        const TZuletztBenutzterOrt* ort = Items(i);
        if (ort && ort->ObjNummer == objNummer && ort->Kategorie == kategorie) return i;
    }
    return -1;
}

void TZuletztBenutzteOrte::AddRecent(std::int32_t objNummer, std::int32_t kategorie,
                                     const std::string& name) {
    if (objNummer <= 0) return;
    const int pos = IndexOf(objNummer, kategorie);
    // The place is already first, so both the order and the stored name stay as they are.
    if (pos == 0) return;
    if (pos > 0) {
        // The entry is taken out of position pos and put back at 0, so the count does not change
        // and no trim is needed. Example: using C again turns [A,B,C] into [C,A,B].
        Insert(0, Extract(pos));
        return;
    }
    auto neu = std::make_unique<TZuletztBenutzterOrt>();
    neu->ObjNummer = objNummer;
    neu->Kategorie = kategorie;
    neu->Name = name;
    // After the insert, entries beyond MaxAnzahl are freed from the end. Example: a new 13th place
    // pushes out the last one, which is the oldest.
    Insert(0, std::move(neu));
    while (Count() > MaxAnzahl) FreeAndDelete(Count() - 1);
}

void TZuletztBenutzteOrte::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    RecordListeSchreiben(reg, prefix, *this);
}
void TZuletztBenutzteOrte::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    // The loader gets the key suffix it checks, the keep test and the cap of MaxAnzahl entries.
    RecordListeLesen<TZuletztBenutzterOrt>(reg, prefix, *this, SchluesselWert, MaxAnzahl, Gueltig);
}
void TZuletztBenutzteOrte::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    RecordListeSchreiben(datei, prefix, *this);
}
void TZuletztBenutzteOrte::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    RecordListeLesen<TZuletztBenutzterOrt>(datei, prefix, *this, SchluesselWert, MaxAnzahl, Gueltig);
}
