#pragma once
// Character classes of the system's texts that do not depend on the machine's locale.
#include <string>
#include <string_view>

// '0' to '9' only.
constexpr bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// 'A' to 'Z', 'a' to 'z', the umlauts and 'ß' (Windows-1252).
constexpr bool IstDeutscherBuchstabe(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
        case 'Ä':
        case 'Ö':
        case 'Ü':
        case 'ß':
        case 'ä':
        case 'ö':
        case 'ü':
            return true;
        default:
            return false;
    }
}

// 'a' to 'z' as 'A' to 'Z'; every other character (umlauts too) unchanged.
constexpr char AsciiGross(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with AsciiGross applied to every character.
inline std::string AsciiGrossText(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) c = AsciiGross(c);
    return ergebnis;
}
