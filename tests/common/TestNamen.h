#pragma once
// Readable names of parametrised test cases: GoogleTest allows only letters, digits and '_' in them.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

// "Fall" + the two-digit case index + "_" + the text's letters and digits, every other run of characters
// one '_', cut to maxLaenge characters of text ("Fall03_III_iii_UUU"). The index keeps names unique.
inline std::string TestFallName(std::size_t index, std::string_view text, std::size_t maxLaenge = 32) {
    std::string name = "Fall" + std::string(index < 10 ? "0" : "") + std::to_string(index);
    std::string teil;
    bool trenner = true;
    for (const char c : text) {
        if (teil.size() >= maxLaenge) break;
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
            if (trenner) teil += '_';
            teil += c;
            trenner = false;
        } else {
            trenner = true;
        }
    }
    return name + teil;
}
