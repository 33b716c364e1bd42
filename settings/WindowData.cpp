#include "settings/WindowData.h"

#include "settings/MyRegistry.h"
#include "settings/OptionsFile.h"

namespace {

void Int32Schreiben(TWindowData::TBinaerRecord& record, int offset, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i)
        record[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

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
    record[20] = static_cast<std::uint8_t>(FState & 0x7F);
    return record;
}

bool TWindowData::BinaerRecordUebernehmen(const std::uint8_t* bytes, int groesse) {
    if (!bytes || groesse != BinaerGroesse || Int32Lesen(bytes, 0) != BinaerFormat) return false;
    FFormat = BinaerFormat;
    Left = Int32Lesen(bytes, 4);
    Right = Int32Lesen(bytes, 8);
    Top = Int32Lesen(bytes, 12);
    Bottom = Int32Lesen(bytes, 16);
    SetState(bytes[20]);
    return true;
}

void TWindowData::WriteBinaryToRegistry(TMyRegistry& reg, const std::string& name) {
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
    reg.WriteInteger(prefix + kLeft, Left);
    reg.WriteInteger(prefix + kRight, Right);
    reg.WriteInteger(prefix + kTop, Top);
    reg.WriteInteger(prefix + kBottom, Bottom);
    reg.WriteInteger(prefix + kState, FState & 0x7F);
}

void TWindowData::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    datei.WriteInteger(prefix + kLeft, Left);
    datei.WriteInteger(prefix + kRight, Right);
    datei.WriteInteger(prefix + kTop, Top);
    datei.WriteInteger(prefix + kBottom, Bottom);
    datei.WriteInteger(prefix + kState, FState & 0x7F);
}

void TWindowData::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Left = reg.ReadIntegerDef(prefix + kLeft, Left);
    Right = reg.ReadIntegerDef(prefix + kRight, Right);
    Top = reg.ReadIntegerDef(prefix + kTop, Top);
    Bottom = reg.ReadIntegerDef(prefix + kBottom, Bottom);
}

void TWindowData::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Left = datei.ReadInteger(prefix + kLeft, Left);
    Right = datei.ReadInteger(prefix + kRight, Right);
    Top = datei.ReadInteger(prefix + kTop, Top);
    Bottom = datei.ReadInteger(prefix + kBottom, Bottom);
}
