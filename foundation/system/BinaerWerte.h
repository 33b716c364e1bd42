#pragma once
// Little-endian integers of the binary files and records: decoded from and encoded into a
// byte buffer whose size the caller has already checked.
#include <cstdint>
#include <string>

inline std::int16_t LeInt16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

inline std::int32_t LeInt32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 |
                                     static_cast<std::uint32_t>(p[3]) << 24);
}

// Writes the low 16 bits of wert at p.
inline void LeInt16Setzen(std::uint8_t* p, std::int32_t wert) {
    const auto w = static_cast<std::uint16_t>(wert);
    p[0] = static_cast<std::uint8_t>(w & 0xFF);
    p[1] = static_cast<std::uint8_t>(w >> 8);
}

// Appends the low 16 bits of wert.
inline void LeInt16Anhaengen(std::string& ziel, std::int32_t wert) {
    const auto w = static_cast<std::uint16_t>(wert);
    ziel.push_back(static_cast<char>(w & 0xFF));
    ziel.push_back(static_cast<char>(w >> 8));
}

inline void LeInt32Anhaengen(std::string& ziel, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) ziel.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Writes wert at p.
inline void LeInt32Setzen(std::uint8_t* p, std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}
