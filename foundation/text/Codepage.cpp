#include "foundation/text/Codepage.h"

#include <array>
#include <cstdint>

namespace {

struct TPaar {
    std::uint8_t Oem;
    std::uint8_t Ansi;
};

// The letters that differ between code page 850 and Windows-1252, in the order of the DOS code page.
constexpr TPaar kPaare[] = {
    {0x80, 0xC7},  // Ç
    {0x81, 0xFC},  // ü
    {0x82, 0xE9},  // é
    {0x83, 0xE2},  // â
    {0x84, 0xE4},  // ä
    {0x85, 0xE0},  // à
    {0x86, 0xE5},  // å
    {0x87, 0xE7},  // ç
    {0x8A, 0xE8},  // è
    {0x8D, 0xEC},  // ì
    {0x8E, 0xC4},  // Ä
    {0x8F, 0xC5},  // Å
    {0x90, 0xC9},  // É
    {0x91, 0xE6},  // æ
    {0x92, 0xC6},  // Æ
    {0x94, 0xF6},  // ö
    {0x95, 0xF2},  // ò
    {0x97, 0xF9},  // ù
    {0x99, 0xD6},  // Ö
    {0x9A, 0xDC},  // Ü
    {0x9B, 0xF8},  // ø
    {0x9D, 0xD8},  // Ø
    {0xA0, 0xE1},  // á
    {0xA2, 0xF3},  // ó
    {0xA4, 0xF1},  // ñ
    {0xA5, 0xD1},  // Ñ
    {0xE1, 0xDF},  // ß
    {0xF8, 0xB0},  // °
    {0xFF, 0xA0},  // no-break space
};

using TTabelle = std::array<std::uint8_t, 256>;

constexpr TTabelle TabelleBauen(bool zuAnsi) {
    TTabelle tabelle{};
    for (int i = 0; i < 256; ++i) tabelle[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    for (const TPaar& p : kPaare) {
        if (zuAnsi)
            tabelle[p.Oem] = p.Ansi;
        else
            tabelle[p.Ansi] = p.Oem;
    }
    return tabelle;
}

constexpr TTabelle kOemZuAnsi = TabelleBauen(true);
constexpr TTabelle kAnsiZuOem = TabelleBauen(false);

std::string Umsetzen(const std::string& text, const TTabelle& tabelle) {
    std::string ergebnis = text;
    for (char& c : ergebnis) c = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
    return ergebnis;
}

}  // namespace

std::string OemZuAnsi(const std::string& text) {
    return Umsetzen(text, kOemZuAnsi);
}

std::string AnsiZuOem(const std::string& text) {
    return Umsetzen(text, kAnsiZuOem);
}
