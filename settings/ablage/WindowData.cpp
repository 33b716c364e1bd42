/*
 * Stores one window's placement in two forms. One is a fixed 24-byte little-endian record kept as
 * one registry value. The other is separate integer keys under a prefix, kept in the registry or
 * an options file. Saving the record runs BinaerRecord, then WriteBinaryData. Loading reads it
 * into a zeroed buffer with ReadBinaryDataDef, then passes it to BinaerRecordUebernehmen, which
 * accepts it only with format word 2. For the per-key form, one template serves both stores, and
 * only the four bounds are read back.
 */
#include "settings/ablage/WindowData.h"

#include "foundation/system/BinaerWerte.h"
#include "settings/ablage/EinstellungsWerte.h"

namespace {

// Key suffixes appended to the caller's prefix; the prefix "Liste" gives "Liste_Bounds_Left".
constexpr const char* kLeft = "_Bounds_Left";
constexpr const char* kRight = "_Bounds_Right";
constexpr const char* kTop = "_Bounds_Top";
constexpr const char* kBottom = "_Bounds_Bottom";
constexpr const char* kState = "_State";

// The bounds and the state (without the flag bit); reads take the bounds only, each keeping its current
// value when it is missing.
template <class Store>
void Schreiben(Store& store, const std::string& prefix, const TWindowData& w) {
    using einstellungswerte::Schreiben;
    Schreiben(store, prefix + kLeft, w.Left);
    Schreiben(store, prefix + kRight, w.Right);
    Schreiben(store, prefix + kTop, w.Top);
    Schreiben(store, prefix + kBottom, w.Bottom);
    // Only the low 7 bits of the state are stored, the same bits SetState keeps.
    Schreiben(store, prefix + kState, w.GetState() & 0x7F);
}

template <class Store>
void GrenzenLesen(Store& store, const std::string& prefix, TWindowData& w) {
    using einstellungswerte::Lesen;
    w.Left = Lesen(store, prefix + kLeft, w.Left);
    w.Right = Lesen(store, prefix + kRight, w.Right);
    w.Top = Lesen(store, prefix + kTop, w.Top);
    w.Bottom = Lesen(store, prefix + kBottom, w.Bottom);
}

}  // namespace

void TWindowData::Clear() {
    Left = Right = Top = Bottom = 0;
    FState = StateNormal;
    FFormat = 0;
}

void TWindowData::SetBounds(const TFormRechteck& bounds) {
    Left = bounds.Left;
    Top = bounds.Top;
    Right = bounds.Right;
    Bottom = bounds.Bottom;
}

TWindowData::TBinaerRecord TWindowData::BinaerRecord() const {
    // Value-initialised, so bytes 21 to 23 stay zero.
    TBinaerRecord record{};
    LeInt32Setzen(record.data() + 0, FFormat);
    LeInt32Setzen(record.data() + 4, Left);
    LeInt32Setzen(record.data() + 8, Right);
    LeInt32Setzen(record.data() + 12, Top);
    LeInt32Setzen(record.data() + 16, Bottom);
    record[20] = static_cast<std::uint8_t>(FState & 0x7F);
    return record;
}

bool TWindowData::BinaerRecordUebernehmen(const std::uint8_t* bytes, int groesse) {
    // All checks come before any field changes, so a refused record leaves the object as it was.
    if (!bytes || groesse != BinaerGroesse || LeInt32(bytes + 0) != BinaerFormat) return false;
    FFormat = BinaerFormat;
    Left = LeInt32(bytes + 4);
    Right = LeInt32(bytes + 8);
    Top = LeInt32(bytes + 12);
    Bottom = LeInt32(bytes + 16);
    // Goes through SetState, so a stored byte above 127 loses its top bit.
    SetState(bytes[20]);
    return true;
}

void TWindowData::WriteBinaryToRegistry(TMyRegistry& reg, const std::string& name) {
    // The format word is set on the object itself, so after a save GetFormat returns 2.
    SetFormat(BinaerFormat);
    const TBinaerRecord record = BinaerRecord();
    reg.WriteBinaryData(name, record.data(), BinaerGroesse);
}

bool TWindowData::ReadBinaryFromRegistry(const TMyRegistry& reg, const std::string& name) {
    // A missing value or one of another size gives zero bytes, whose format word 0 is refused.
    TBinaerRecord record{};
    reg.ReadBinaryDataDef(name, record.data(), BinaerGroesse, nullptr);
    return BinaerRecordUebernehmen(record.data(), BinaerGroesse);
}

void TWindowData::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}

void TWindowData::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}

void TWindowData::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    GrenzenLesen(reg, prefix, *this);
}

void TWindowData::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    GrenzenLesen(datei, prefix, *this);
}
