#pragma once
// Shared machinery of the settings classes: a table of plain values (Boolean, integer, string, float or
// date), each named by its key, that is written to and read from the registry and options files in one
// pass, and the opening of a registry section below the settings' base key.
//
// Also the stored form of the lists of small records (favourites, recent places, timetable history) and
// the reads of integer and string lists that keep the current items when the stored list is missing or
// unreadable.
//
// Stored forms: Booleans as integers 0/1 (any other value than 0 reads as true), integers as 32-bit
// integers, strings as they are, floats and dates as 8-byte doubles in the registry and in the float
// text form in options files. Every read takes the current value as its default, so a value that is
// missing or cannot be read keeps it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/OptionsFile.h"

template <class K>
struct TEinstellungsWert {
    using TFeld = std::variant<bool K::*, std::int32_t K::*, std::string K::*, double K::*>;
    const char* Key;
    TFeld Feld;
    bool ImOptionsFile = true;  // false: registry only
};

namespace einstellungswerte {

inline void Schreiben(TMyRegistry& reg, const std::string& name, bool wert) {
    reg.WriteBool(name, wert);
}
inline void Schreiben(TMyRegistry& reg, const std::string& name, std::int32_t wert) {
    reg.WriteInteger(name, wert);
}
inline void Schreiben(TMyRegistry& reg, const std::string& name, const std::string& wert) {
    reg.WriteString(name, wert);
}
inline void Schreiben(TMyRegistry& reg, const std::string& name, double wert) {
    reg.WriteFloat(name, wert);
}
inline bool Lesen(const TMyRegistry& reg, const std::string& name, bool def) {
    return reg.ReadBoolDef(name, def);
}
inline std::int32_t Lesen(const TMyRegistry& reg, const std::string& name, std::int32_t def) {
    return reg.ReadIntegerDef(name, def);
}
inline std::string Lesen(const TMyRegistry& reg, const std::string& name, const std::string& def) {
    return reg.ReadStringDef(name, def);
}
inline double Lesen(const TMyRegistry& reg, const std::string& name, double def) {
    return reg.ReadFloatDef(name, def);
}

inline void Schreiben(TOptionsFile& datei, const std::string& name, bool wert) {
    datei.WriteBool(name, wert ? 1 : 0);
}
inline void Schreiben(TOptionsFile& datei, const std::string& name, std::int32_t wert) {
    datei.WriteInteger(name, wert);
}
inline void Schreiben(TOptionsFile& datei, const std::string& name, const std::string& wert) {
    datei.WriteString(name, wert);
}
inline void Schreiben(TOptionsFile& datei, const std::string& name, double wert) {
    datei.WriteFloat(name, wert);
}
inline bool Lesen(TOptionsFile& datei, const std::string& name, bool def) {
    return datei.ReadBool(name, def ? 1 : 0) != 0;
}
inline std::int32_t Lesen(TOptionsFile& datei, const std::string& name, std::int32_t def) {
    return datei.ReadInteger(name, def);
}
inline std::string Lesen(TOptionsFile& datei, const std::string& name, const std::string& def) {
    return datei.ReadString(name, def);
}
inline double Lesen(TOptionsFile& datei, const std::string& name, double def) {
    return datei.ReadFloat(name, def);
}

}  // namespace einstellungswerte

// Writes the values of the table in its order, each under prefix + key (options file: only those marked
// for it).
template <class K>
void WerteSchreiben(TMyRegistry& reg, const std::string& prefix, const K& objekt,
                    std::span<const TEinstellungsWert<K>> werte) {
    for (const auto& w : werte)
        std::visit([&](auto feld) { einstellungswerte::Schreiben(reg, prefix + w.Key, objekt.*feld); },
                   w.Feld);
}
template <class K>
void WerteSchreiben(TOptionsFile& datei, const std::string& prefix, const K& objekt,
                    std::span<const TEinstellungsWert<K>> werte) {
    for (const auto& w : werte)
        if (w.ImOptionsFile)
            std::visit([&](auto feld) { einstellungswerte::Schreiben(datei, prefix + w.Key, objekt.*feld); },
                       w.Feld);
}

// Reads the values of the table with their current values as defaults.
template <class K>
void WerteLesen(const TMyRegistry& reg, const std::string& prefix, K& objekt,
                std::span<const TEinstellungsWert<K>> werte) {
    for (const auto& w : werte)
        std::visit(
            [&](auto feld) { objekt.*feld = einstellungswerte::Lesen(reg, prefix + w.Key, objekt.*feld); },
            w.Feld);
}
template <class K>
void WerteLesen(TOptionsFile& datei, const std::string& prefix, K& objekt,
                std::span<const TEinstellungsWert<K>> werte) {
    for (const auto& w : werte)
        if (w.ImOptionsFile)
            std::visit(
                [&](auto feld) {
                    objekt.*feld = einstellungswerte::Lesen(datei, prefix + w.Key, objekt.*feld);
                },
                w.Feld);
}

// Copies the plain values of a table from one object to another.
template <class K>
void WerteKopieren(K& ziel, const K& quelle, std::span<const TEinstellungsWert<K>> werte) {
    for (const auto& w : werte) std::visit([&](auto feld) { ziel.*feld = quelle.*feld; }, w.Feld);
}

// An integer list read with its current items as default; a missing value or a list text that holds
// something other than integers keeps them.
template <class Store>
void IntegerListeLesen(Store& store, const std::string& name, TIntegerList& liste) {
    TIntegerList gelesen;
    try {
        store.ReadIntegerListDef(name, &gelesen, &liste);
    } catch (const EConvertError&) {
        if constexpr (std::is_same_v<std::remove_const_t<Store>, TMyRegistry>) store.UnlesbarVermerken(name);
        return;
    }
    liste.Assign(gelesen);
}

// A blank-separated list text read back into a string list; a missing value keeps the list.
template <class Store>
void SpaceTextLesen(Store& store, const std::string& name, TMyStringList& liste) {
    liste.SetSpaceText(einstellungswerte::Lesen(store, name, liste.GetSpaceText()));
}

// A counted string list (name + "_Count", name + "_" + i) read with its current items as default: a
// missing count, or in the registry a missing item, keeps them.
template <class Store>
void StringListeLesen(Store& store, const std::string& name, TMyStringList& liste) {
    TMyStringList gelesen;
    store.ReadStringListDef(name, &gelesen, &liste);
    liste.Assign(gelesen);
}

// Lists of small records: the count under prefix + "_Count", then record i (from 0) through its own
// operations under prefix + "_" + i.
template <class Liste>
void RecordListeSchreiben(TMyRegistry& reg, const std::string& prefix, const Liste& liste) {
    reg.WriteInteger(prefix + "_Count", liste.Count());
    for (int i = 0; i < liste.Count(); ++i)
        if (const auto* record = liste.Items(i))
            record->SaveToRegistry(reg, prefix + "_" + std::to_string(i));
}
template <class Liste>
void RecordListeSchreiben(TOptionsFile& datei, const std::string& prefix, const Liste& liste) {
    datei.WriteInteger(prefix + "_Count", liste.Count());
    for (int i = 0; i < liste.Count(); ++i)
        if (const auto* record = liste.Items(i))
            record->SaveToOptionsFile(datei, prefix + "_" + std::to_string(i));
}

// Empties the list, reads the count (default 0; at most maxAnzahl records when that is not negative),
// then loads each record from its defaults and appends it when gueltig accepts it. The value of
// schluessel (the key suffix that decides validity) must exist for record i; the first record without
// it ends the list, so a damaged count reads no further than the records that are stored.
template <class Rec, class Liste, class Store>
void RecordListeLesen(Store& store, const std::string& prefix, Liste& liste, const char* schluessel,
                      int maxAnzahl, bool (*gueltig)(const Rec&)) {
    constexpr bool istOptionsFile = std::is_same_v<std::remove_const_t<Store>, TOptionsFile>;
    liste.Clear();
    std::int32_t anzahl = einstellungswerte::Lesen(store, prefix + "_Count", std::int32_t{0});
    if (maxAnzahl >= 0 && anzahl > maxAnzahl) anzahl = maxAnzahl;
    for (std::int32_t i = 0; i < anzahl; ++i) {
        const std::string name = prefix + "_" + std::to_string(i);
        if constexpr (istOptionsFile) {
            if (!store.KeyExists(name + schluessel)) break;
        } else {
            if (!store.ValueExists(name + schluessel)) break;
        }
        auto record = std::make_unique<Rec>();
        if constexpr (istOptionsFile)
            record->LoadFromOptionsFile(store, name);
        else
            record->LoadFromRegistry(store, name);
        // The list's own Add of owned records (a list may have an Add of its own with other arguments).
        if (gueltig(*record)) static_cast<TMyList<Rec>&>(liste).Add(std::move(record));
    }
}

// A registry section of the settings: the key that is open when the object is made is the base key;
// Oeffnen opens base + "\" + name (created when anlegen is set), and the destructor opens the base key
// again, so a caller can open one section after the other and finds its key open afterwards.
class TRegistryAbschnitt {
public:
    TRegistryAbschnitt(TMyRegistry& reg, bool anlegen)
        : FReg(reg), FBasis("\\" + reg.CurrentPath()), FAnlegen(anlegen) {}
    ~TRegistryAbschnitt() { FReg.OpenKey(FBasis, true); }
    TRegistryAbschnitt(const TRegistryAbschnitt&) = delete;
    TRegistryAbschnitt& operator=(const TRegistryAbschnitt&) = delete;

    // False when the section is missing and may not be created; the open key is then unchanged.
    bool Oeffnen(const std::string& name) {
        return FReg.OpenKey(FBasis + (FBasis.size() > 1 ? "\\" : "") + name, FAnlegen);
    }

private:
    TMyRegistry& FReg;
    std::string FBasis;
    bool FAnlegen;
};
