/*
 * Reads, writes and steps the stopping-point letter in bits 9 to 13 of an attribute word. Stepping
 * decodes the letter with HaltepunktBuchstabe and moves it along the cycle. BuchstabeErsetzen
 * writes it back and leaves every other bit as it was.
 */
#include "timetable/grund/HaltepunktBuchstabe.h"

namespace {

constexpr int HaltepunktBitVersatz = 9;

// One step of the letter cycle; '-' (no letter shown as a dash) counts like 'o' forwards and gives 'o'
// backwards.
char NaechsterBuchstabe(char c) {
    // No letter starts the forward cycle at 'a'.
    if (c == 0) return 'a';
    if (c >= 'a' && c < 'o') return static_cast<char>(c + 1);
    if (c == 'o' || c == '-') return 'A';
    if (c >= 'A' && c < 'O') return static_cast<char>(c + 1);
    return 0;  // 'O' and anything else
}

char VorigerBuchstabe(char c) {
    if (c == 0) return 'O';
    if (c == 'A' || c == '-') return 'o';
    if (c > 'A' && c <= 'O') return static_cast<char>(c - 1);
    if (c > 'a' && c <= 'o') return static_cast<char>(c - 1);
    return 0;  // 'a' and anything else
}

std::uint16_t BuchstabeErsetzen(std::uint16_t wort, char buchstabe) {
    // Clearing the old bits first lets a letter 0 remove the letter altogether.
    return static_cast<std::uint16_t>((wort & ~HaltepunktMaske) | HaltepunktBuchstabeBits(buchstabe));
}

}  // namespace

char HaltepunktBuchstabe(std::uint16_t wort) {
    // Word 0x2600: number 3 with the capital bit set gives 'A' + 2 = 'C'.
    const int nummer = (wort & HaltepunktNummerMaske) >> HaltepunktBitVersatz;
    if (nummer == 0) return 0;
    return static_cast<char>(((wort & HaltepunktGrossBit) ? 'A' : 'a') + nummer - 1);
}

std::uint16_t HaltepunktBuchstabeBits(char buchstabe) {
    if (buchstabe == 0 || buchstabe == '-') return 0;
    const auto code = static_cast<unsigned char>(buchstabe);
    // In ASCII the low four bits of 'a'..'o' and 'A'..'O' are 1 to 15: 'c' gives 3, so 0x0600.
    std::uint16_t bits = static_cast<std::uint16_t>((code & 15u) << HaltepunktBitVersatz);
    if (buchstabe >= 'A' && buchstabe <= 'Z') bits |= HaltepunktGrossBit;
    return bits;
}

std::uint16_t HaltepunktBuchstabeWeiter(std::uint16_t wort) {
    return BuchstabeErsetzen(wort, NaechsterBuchstabe(HaltepunktBuchstabe(wort)));
}

std::uint16_t HaltepunktBuchstabeZurueck(std::uint16_t wort) {
    return BuchstabeErsetzen(wort, VorigerBuchstabe(HaltepunktBuchstabe(wort)));
}
