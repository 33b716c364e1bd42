/*
 * Keeps a window's bounds, state and record format, and stores them in two ways. As named values,
 * the bounds and state are written through shared template helpers for the registry and the
 * options file, and only the bounds are read back. As one fixed-size binary record in the
 * registry, the format word is written, and BinaerRecordUebernehmen later requires it and refuses
 * records of another size or format.
 */
#include "settings/WindowData.h"

#include "settings/EinstellungsWerte.h"

namespace {

// Little-endian: the lowest byte goes to the lowest offset, so -2 becomes FE FF FF FF. The caller
// must keep offset+4 within the record.
void Int32Schreiben(TWindowData::TBinaerRecord& record, int offset, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i)
        record[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

// Reverses Int32Schreiben. Going through uint32 lets negative values round-trip: FE FF FF FF reads
// back as -2.
std::int32_t Int32Lesen(const std::uint8_t* bytes, int offset) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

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
    TBinaerRecord record{};
    Int32Schreiben(record, 0, FFormat);
    Int32Schreiben(record, 4, Left);
    Int32Schreiben(record, 8, Right);
    Int32Schreiben(record, 12, Top);
    Int32Schreiben(record, 16, Bottom);
    // Layout: format at 0, Left at 4, Right at 8, Top at 12 and Bottom at 16, four bytes each,
    // then the state byte at 20 with its top bit cleared; for example, 0x83 is stored as 0x03.
    record[20] = static_cast<std::uint8_t>(FState & 0x7F);
    return record;
}

bool TWindowData::BinaerRecordUebernehmen(const std::uint8_t* bytes, int groesse) {
    // Any failed check returns false before a member changes, so the window keeps its previous
    // data.
    if (!bytes || groesse != BinaerGroesse || Int32Lesen(bytes, 0) != BinaerFormat) return false;
    FFormat = BinaerFormat;
    Left = Int32Lesen(bytes, 4);
    Right = Int32Lesen(bytes, 8);
    Top = Int32Lesen(bytes, 12);
    Bottom = Int32Lesen(bytes, 16);
    // The state byte is passed to SetState as stored, without the mask applied when writing.
    SetState(bytes[20]);
    return true;
}

void TWindowData::WriteBinaryToRegistry(TMyRegistry& reg, const std::string& name) {
    // The format is set before the record is built, so the record carries the value that
    // ReadBinaryFromRegistry checks.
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
