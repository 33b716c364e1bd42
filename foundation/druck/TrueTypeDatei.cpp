#include "foundation/druck/TrueTypeDatei.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t kTrueType = 0x00010000;
constexpr std::uint32_t kApple = 0x74727565;     // "true"
constexpr std::uint32_t kOpenType = 0x4F54544F;  // "OTTO"
constexpr std::uint32_t kPruefsummeDatei = 0xB1B0AFBA;
constexpr std::size_t kKopf = 12;
constexpr std::size_t kEintrag = 16;
constexpr std::size_t kHeadPruefsumme = 8;  // offset of checkSumAdjustment in the "head" table

std::uint32_t Be32(const std::string& s, std::size_t p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[p])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[p + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[p + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[p + 3]));
}

// The sum of the big-endian 32-bit words of the bytes from p on (n bytes, the last word filled with zeros),
// leaving out the word at `ohne` (an absolute position, or none).
std::uint32_t Pruefsumme(const std::string& s, std::size_t p, std::size_t n,
                         std::size_t ohne = std::string::npos) {
    std::uint32_t summe = 0;
    for (std::size_t i = 0; i < n; i += 4) {
        if (p + i == ohne) continue;
        std::uint32_t wort = 0;
        for (std::size_t k = 0; k < 4; ++k)
            wort = wort << 8 | (i + k < n ? static_cast<unsigned char>(s[p + i + k]) : 0u);
        summe += wort;
    }
    return summe;
}

// The table of the directory entry at e lies within the file and sums to its check sum (the "head" table
// without its adjustment word).
bool TabelleIntakt(const std::string& inhalt, std::size_t e) {
    const std::string_view kennung(inhalt.data() + e, 4);
    const std::uint32_t summe = Be32(inhalt, e + 4);
    const std::size_t stelle = Be32(inhalt, e + 8);
    const std::size_t laenge = Be32(inhalt, e + 12);
    if (stelle > inhalt.size() || laenge > inhalt.size() - stelle) return false;
    std::size_t ohne = std::string::npos;
    if (kennung == "head") {
        if (laenge < kHeadPruefsumme + 4) return false;
        ohne = stelle + kHeadPruefsumme;
    }
    return Pruefsumme(inhalt, stelle, laenge, ohne) == summe;
}

// The tables every font needs are there, and the outlines as TrueType glyphs or as CFF.
bool NoetigeTabellenDa(const std::vector<std::string_view>& vorhanden) {
    const auto hat = [&](std::string_view k) {
        return std::find(vorhanden.begin(), vorhanden.end(), k) != vorhanden.end();
    };
    for (std::string_view noetig : {"cmap", "head", "hhea", "hmtx", "maxp", "name"})
        if (!hat(noetig)) return false;
    return (hat("glyf") && hat("loca")) || hat("CFF ");
}

}  // namespace

std::string TrueTypeFehler(const std::string& inhalt) {
    const std::string keine = "ist keine TrueType-Schrift";
    const std::string beschaedigt = "ist beschädigt";
    if (inhalt.size() < kKopf) return keine;
    const std::uint32_t art = Be32(inhalt, 0);
    if (art != kTrueType && art != kApple && art != kOpenType) return keine;
    const std::size_t anzahl = static_cast<std::size_t>(static_cast<unsigned char>(inhalt[4]) << 8 |
                                                        static_cast<unsigned char>(inhalt[5]));
    if (anzahl == 0 || kKopf + anzahl * kEintrag > inhalt.size()) return beschaedigt;

    std::vector<std::string_view> vorhanden;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::size_t e = kKopf + i * kEintrag;
        if (!TabelleIntakt(inhalt, e)) return beschaedigt;
        vorhanden.emplace_back(inhalt.data() + e, 4);
    }
    if (!NoetigeTabellenDa(vorhanden)) return beschaedigt;
    // The whole file, with the head table's adjustment, sums to the format's constant.
    if (Pruefsumme(inhalt, 0, inhalt.size()) != kPruefsummeDatei) return beschaedigt;
    return {};
}
