#pragma once
// TWindowData: the remembered placement of one window (its last normal bounds and its state), kept in
// the settings between runs.
//
// Two stored forms:
//   - the binary record of the window placements: one 24-byte value (format word 2, Left, Right, Top,
//     Bottom as little-endian int32, the state byte, three zero bytes); a stored record is taken over
//     only when its format word is 2;
//   - the per-key form of the list editors: prefix + "_Bounds_Left", "_Bounds_Right", "_Bounds_Top",
//     "_Bounds_Bottom" and "_State" as integers; the state is written but not read back.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/druck/FormGeometrie.h"

class TMyRegistry;
class TOptionsFile;

class TWindowData {
public:
    // Window states.
    static constexpr std::uint8_t StateNormal = 0;
    static constexpr std::uint8_t StateMinimiert = 1;
    static constexpr std::uint8_t StateMaximiert = 2;
    // Size of the binary record and the format word a stored record must carry.
    static constexpr int BinaerGroesse = 24;
    static constexpr std::int32_t BinaerFormat = 2;
    using TBinaerRecord = std::array<std::uint8_t, BinaerGroesse>;

    TWindowData() = default;

    // The last bounds in the normal (not maximised) state, in screen pixels; all 0 = nothing remembered.
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Top = 0;
    std::int32_t Bottom = 0;

    // Bounds all 0, state 0, format word 0.
    void Clear();
    TFormRechteck GetBounds() const { return {Left, Top, Right, Bottom}; }
    void SetBounds(const TFormRechteck& bounds);
    std::uint8_t GetState() const { return FState; }
    // Keeps the low 7 bits.
    void SetState(std::uint8_t state) { FState = static_cast<std::uint8_t>(state & 0x7F); }
    std::int32_t GetFormat() const { return FFormat; }
    // The settings set 2 before the binary record is written.
    void SetFormat(std::int32_t format) { FFormat = format; }

    // The binary record of the current values.
    TBinaerRecord BinaerRecord() const;
    // Takes over all of a stored record (format word, bounds, state) when it holds exactly 24 bytes and
    // its format word is 2; otherwise nothing changes and the result is false.
    bool BinaerRecordUebernehmen(const std::uint8_t* bytes, int groesse);
    // The binary record as the registry value of that name (format word set to 2 first) / read back by
    // the rule above; a missing value or one of another form leaves the record as it was.
    void WriteBinaryToRegistry(TMyRegistry& reg, const std::string& name);
    bool ReadBinaryFromRegistry(const TMyRegistry& reg, const std::string& name);

    // The per-key form: the four bounds and the state (low 7 bits) as integers.
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    // Reads the four bounds with the current values as defaults; the state is not read back.
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);

    // Copies bounds, state and format word.
    void Assign(const TWindowData& andere) { *this = andere; }

private:
    std::int32_t FFormat = 0;
    std::uint8_t FState = StateNormal;
};
