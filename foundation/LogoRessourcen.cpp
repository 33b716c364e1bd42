#include "foundation/LogoRessourcen.h"

namespace {

// The Windows-1252 capital of a letter (ÿ becomes Ÿ, š Š, œ Œ, ž Ž; ß and the signs stay).
char Grossbuchstabe(char zeichen) {
    const auto c = static_cast<unsigned char>(zeichen);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 0x20);
    switch (c) {
        case 0x9A:
            return static_cast<char>(0x8A);
        case 0x9C:
            return static_cast<char>(0x8C);
        case 0x9E:
            return static_cast<char>(0x8E);
        case 0xFF:
            return static_cast<char>(0x9F);
        default:
            return zeichen;
    }
}

}  // namespace

std::string LogoRessourcenName(const std::string& name, bool farbig) {
    if (name.empty() || name.front() == '<') return {};
    std::string text = name + "LOGO";
    for (char& c : text) c = Grossbuchstabe(c);
    if (farbig) text += "FARBIG";
    return text;
}
