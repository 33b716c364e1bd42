#pragma once
// Shared machinery of the settings classes: a table of plain values (Boolean, integer, string, float or
// date), each named by its key, that is written to and read from the registry and options files in one
// pass, and the opening of a registry section below the settings' base key.
//
// Stored forms: Booleans as integers 0/1 (any other value than 0 reads as true), integers as 32-bit
// integers, strings as they are, floats and dates as 8-byte doubles in the registry and in the float
// text form in options files. Every read takes the current value as its default, so a value that is
// missing or cannot be read keeps it.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "settings/MyRegistry.h"
#include "settings/OptionsFile.h"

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
