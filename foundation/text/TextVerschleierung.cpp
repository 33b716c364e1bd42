/*
 * Both directions reverse the text and shift every byte by the same amount with opposite sign, so
 * TextEntschleiern(TextVerschleiern(t)) returns t for any byte string.
 */
#include "foundation/text/TextVerschleierung.h"

#include <algorithm>

namespace {

std::string UmgekehrtVerschoben(const std::string& text, int versatz) {
    std::string ergebnis(text.rbegin(), text.rend());
    std::transform(ergebnis.begin(), ergebnis.end(), ergebnis.begin(), [versatz](char c) {
        // Adding 256 keeps the sum positive for the negative shift: byte 10 gives 243.
        return static_cast<char>((static_cast<unsigned char>(c) + versatz + 256) % 256);
    });
    return ergebnis;
}

}  // namespace

std::string TextVerschleiern(const std::string& text) {
    return UmgekehrtVerschoben(text, TextVerschleierungsVersatz);
}

std::string TextEntschleiern(const std::string& text) {
    return UmgekehrtVerschoben(text, -TextVerschleierungsVersatz);
}
