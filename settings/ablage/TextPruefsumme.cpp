#include "settings/ablage/TextPruefsumme.h"

std::int32_t TextPruefsumme(std::string_view text) {
    // 64-bit while summing: the start value of a very long text exceeds 32 bits until the first
    // character resets it; afterwards the value stays below the bound plus one square (255 * 255).
    std::int64_t wert = static_cast<std::int64_t>(text.size()) * TextPruefsummeFaktor / TextPruefsummeTeiler;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t a =
            static_cast<std::int64_t>(static_cast<unsigned char>(text[i])) - TextPruefsummeVersatz;
        if (wert > TextPruefsummeGrenze || wert < -TextPruefsummeGrenze) wert = 0;
        wert += (i % 2 == 0) ? a * a : a;
    }
    return static_cast<std::int32_t>(wert);
}
