#pragma once
// The stopping-point letter kept in bits 9 to 13 of a line timetable's 16-bit stop attribute word:
// bits 9 to 12 hold the letter number 1 to 15 (0 = no letter), bit 13 marks a capital ('A' to 'O'),
// else a small letter ('a' to 'o').
#include <cstdint>

constexpr std::uint16_t HaltepunktNummerMaske = 0x1E00;  // bits 9 to 12
constexpr std::uint16_t HaltepunktGrossBit = 0x2000;     // bit 13
constexpr std::uint16_t HaltepunktMaske = HaltepunktNummerMaske | HaltepunktGrossBit;

// The letter of the word, or 0 when it has none.
char HaltepunktBuchstabe(std::uint16_t wort);

// The bits of a letter: (letter code and 15) at bit 9, plus bit 13 for a capital; 0 for none or '-'.
std::uint16_t HaltepunktBuchstabeBits(char buchstabe);

// The next letter in the cycle none, 'a'..'o', 'A'..'O', none; all bits but 9 to 13 are kept.
std::uint16_t HaltepunktBuchstabeWeiter(std::uint16_t wort);

// The same cycle backwards: none gives 'O', 'A' gives 'o', 'a' gives none.
std::uint16_t HaltepunktBuchstabeZurueck(std::uint16_t wort);
