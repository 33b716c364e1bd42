// The chaining's table of kept answers: every key added once, found again with its value however often
// the table grew meanwhile, keys that differ in one of their three numbers kept apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "planner/verkettung/SchluesselTabelle.h"

namespace {

std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> SchluesselTeile(const TZahlenSchluessel& s) {
    return {s.A, s.B, s.C};
}

}  // namespace

TEST(SchluesselTabelle, JederSchluesselEinmalUndUeberDasWachsenHinweg) {
    TSchluesselTabelle<int> tabelle;
    std::map<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>, int> erwartet;
    // Keys as the chaining makes them (time and line, rows, stops), many of them alike but for one
    // number, some far apart; each asked twice, the second time after the table grew.
    int nr = 0;
    for (int runde = 0; runde < 2; ++runde) {
        for (std::uint64_t zeit = 600; zeit < 640; ++zeit) {
            for (std::uint64_t zeile = 1; zeile <= 12; ++zeile) {
                for (const std::uint64_t c : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1} << 63}) {
                    const TZahlenSchluessel s{(zeit << 32) | 7, (zeile << 32) | (zeile << 1), c};
                    const auto [wert, neu] = tabelle.Holen(s);
                    const auto [platz, frisch] = erwartet.try_emplace(SchluesselTeile(s), nr);
                    ASSERT_EQ(neu, frisch) << zeit << " " << zeile << " " << c;
                    if (neu) {
                        EXPECT_EQ(*wert, 0) << "a new value starts value-initialised";
                        *wert = nr++;
                    }
                    EXPECT_EQ(*wert, platz->second) << zeit << " " << zeile << " " << c;
                }
            }
        }
        EXPECT_EQ(tabelle.Anzahl(), erwartet.size());
    }
    EXPECT_EQ(nr, 40 * 12 * 3);
    // A key whose numbers are all zero is a key like any other.
    const auto [null, neu] = tabelle.Holen({});
    EXPECT_TRUE(neu);
    *null = -5;
    EXPECT_EQ(*tabelle.Holen({}).first, -5);
    EXPECT_FALSE(tabelle.Holen({}).second);
}
