/*
 * Checks ZeilenDurchgehen, which calls a callback once for each line of a text view. CR, LF and CR
 * LF each end exactly one line. A text without a final line end still yields its last line, and
 * zero bytes stay part of a line.
 */
#include "foundation/system/Zeilen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects every line handed to the callback, so that each case can be compared as a whole list.
std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    ZeilenDurchgehen(text, [&](std::string_view zeile) { zeilen.emplace_back(zeile); });
    return zeilen;
}

}  // namespace

TEST(Zeilen, JedeArtZeilenendeBeendetGenauEineZeile) {
    struct Fall {
        std::string text;
        std::vector<std::string> zeilen;
    };
    // An empty text gives no lines, and a final line end adds no empty line, as "a\r\n" giving
    // just "a" shows.
    const std::vector<Fall> faelle = {
        {"", {}},
        {"ohne Ende", {"ohne Ende"}},
        {"a\r\n", {"a"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},        // LF CR is two line ends
        {"a\r\r\nb", {"a", "", "b"}},      // CR, then CR LF
        {"a\r\n\r\n", {"a", ""}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Zeilen(f.text), f.zeilen) << f.text;
}
