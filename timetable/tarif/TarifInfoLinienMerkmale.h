#pragma once
// The line features of the tariff information file (M lines of TARIFINF.LST): "M<d>?,<line>,<line>,"
// gives every listed line the feature bit of the digit d.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

// Feature bits.
inline constexpr std::uint8_t MerkmalNiederflur = 1;  // digit 0: low-floor line
inline constexpr std::uint8_t MerkmalZiffer2 = 2;     // digit 2: stored only
inline constexpr std::uint8_t MerkmalFahrrad = 4;     // digit 1: bicycles can be taken along
inline constexpr std::uint8_t MerkmalZiffer3 = 8;     // digit 3: stored only
inline constexpr std::uint8_t MerkmalWLAN = 16;       // digit 4: WLAN in the vehicles

class TLinienMerkmal {
public:
    std::string Linie;
    std::uint8_t Merkmale = 0;
};

class TLinienMerkmale : public TMyList<TLinienMerkmal> {
public:
    // The bit of an M line's digit: 0 -> 1, 1 -> 4, 2 -> 2, 3 -> 8, 4 -> 16, 5..7 -> none.
    static std::uint8_t MerkmalBit(int ziffer);

    // Frees all entries and reads the M lines: the second character a digit 0..7, the fourth a ",", at
    // least 6 characters and a "," at the end; other M lines are ignored. After the first four characters
    // come line names, each ended by ","; each name gets the digit's bit, one entry per name in the order
    // of first appearance. File errors raise EInOutError naming the file.
    void LoadFromFile(const std::string& dateiName);

    // The feature bits of the line (exact name), 0 if it has no entry.
    std::uint8_t Merkmale(const std::string& linie) const;
    // True when the line has all the given bits (so always for no bits).
    bool HatMerkmal(const std::string& linie, std::uint8_t bits) const;

private:
    TLinienMerkmal* Suchen(const std::string& linie) const;
};
