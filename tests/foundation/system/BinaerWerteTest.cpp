/*
 * Checks the little-endian 16- and 32-bit integer helpers against tables of values and their
 * bytes: appending to a string, writing into a buffer and reading back, including the sign limits.
 */
#include "foundation/system/BinaerWerte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The pointer views the string's own bytes, so it is valid only while that string lives.
const std::uint8_t* BytesVon(const std::string& s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

}  // namespace

TEST(BinaerWerte, Int16LowByteFirstWithSign) {
    // Cases with a zero byte give their length, since a string made from a plain literal stops at
    // its first NUL.
    const struct {
        std::int32_t Wert;
        std::string Bytes;
    } faelle[] = {{0, std::string("\x00\x00", 2)},
                  {0x1234, "\x34\x12"},
                  {-1, "\xFF\xFF"},
                  {-2, "\xFE\xFF"},
                  {32767, "\xFF\x7F"},
                  {-32768, std::string("\x00\x80", 2)}};
    for (const auto& f : faelle) {
        std::string angehaengt;
        LeInt16Anhaengen(angehaengt, f.Wert);
        EXPECT_EQ(angehaengt, f.Bytes) << f.Wert;
        // Prefilled with 0xAA so that any byte the setter leaves unwritten fails the comparison.
        std::uint8_t gesetzt[2] = {0xAA, 0xAA};
        LeInt16Setzen(gesetzt, f.Wert);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(gesetzt), 2), f.Bytes) << f.Wert;
        EXPECT_EQ(LeInt16(BytesVon(f.Bytes)), f.Wert);
    }
}

TEST(BinaerWerte, Int32LowByteFirstWithSign) {
    const struct {
        std::int32_t Wert;
        std::string Bytes;
    } faelle[] = {{0x12345678, "\x78\x56\x34\x12"},
                  {-1, "\xFF\xFF\xFF\xFF"},
                  {std::numeric_limits<std::int32_t>::min(), std::string("\x00\x00\x00\x80", 4)},
                  {std::numeric_limits<std::int32_t>::max(), "\xFF\xFF\xFF\x7F"}};
    for (const auto& f : faelle) {
        // Starts non-empty: appending must keep what is there, e.g. 0x12345678 gives "x" then 78
        // 56 34 12.
        std::string angehaengt = "x";
        LeInt32Anhaengen(angehaengt, f.Wert);
        EXPECT_EQ(angehaengt, "x" + f.Bytes) << f.Wert;
        EXPECT_EQ(LeInt32(BytesVon(f.Bytes)), f.Wert);
    }
}
