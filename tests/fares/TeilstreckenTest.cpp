// Part routes of a tariff route: the pairs that the fare-stage markers give, their completion (the
// placeholder numbered from its neighbours, the stops that end a run at a fare stage), and the position of a
// tariff point in a route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fares/Teilstrecken.h"
#include "tests/common/TestNamen.h"
#include "timetable/haltestellen/TarifPunkt.h"

namespace {

using TPaare = std::vector<TTeilstreckenPaar>;

TTeilstreckenNummern AusMarken(const std::vector<int>& marken) {
    TTeilstreckenNummern n;
    for (int m : marken) n.Hinzufugen(m);
    return n;
}

TPaare Paare(const TTeilstreckenNummern& n) {
    TPaare p;
    for (int i = 0; i < n.Count(); ++i) p.push_back(n.Get(i));
    return p;
}

struct TFall {
    const char* Name;
    std::vector<int> Marken;
    TPaare Vorher;   // the pairs the markers give
    TPaare Nachher;  // after Vervollstaendigen
};

class TeilstreckenFaelle : public testing::TestWithParam<TFall> {};

}  // namespace

void PrintTo(const TTeilstreckenPaar& p, std::ostream* os) {
    *os << "(" << p.A << "," << p.B << ")";
}

TEST_P(TeilstreckenFaelle, PaareUndVervollstaendigung) {
    const TFall& f = GetParam();
    TTeilstreckenNummern n = AusMarken(f.Marken);
    EXPECT_EQ(Paare(n), f.Vorher);
    n.Vervollstaendigen();
    EXPECT_EQ(Paare(n), f.Nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Marken, TeilstreckenFaelle,
    testing::Values(
        // b = 7 does not follow a = 5: the placeholder keeps 100; the last run ends without a fare stage.
        TFall{"PlatzhalterBleibt",
              {0, 0, 5, 0, 0, 7, 0},
              {{100, -1}, {100, -1}, {5, 100}, {5, -1}, {5, -1}, {7, 5}, {7, -1}},
              {{100, -1}, {100, -1}, {5, 100}, {5, -1}, {5, -1}, {7, 5}, {7, -1}}},
        // a = 5, b = 6: the stretch before the first fare stage is part route 4.
        TFall{"PlatzhalterWirdVier",
              {0, 0, 5, 0, 6, 0},
              {{100, -1}, {100, -1}, {5, 100}, {5, -1}, {6, 5}, {6, -1}},
              {{4, -1}, {4, -1}, {5, 4}, {5, -1}, {6, 5}, {6, -1}}},
        // A run that ends at a fare stage: its last stop was reached on part route 5.
        TFall{"LaufEndetAnZahlgrenze", {5, 0, 6}, {{5, -1}, {5, -1}, {6, 5}}, {{5, -1}, {5, -1}, {5, -1}}},
        // Numbers falling along the route: the placeholder takes the number above.
        TFall{"FallendeNummern",
              {0, 7, 0, 6, 0},
              {{100, -1}, {7, 100}, {7, -1}, {6, 7}, {6, -1}},
              {{8, -1}, {7, 8}, {7, -1}, {6, 7}, {6, -1}}},
        // Only one number after the placeholder: the one below it.
        TFall{"NurEineNummer",
              {0, 0, 3, 0},
              {{100, -1}, {100, -1}, {3, 100}, {3, -1}},
              {{2, -1}, {2, -1}, {3, 2}, {3, -1}}},
        // The number the placeholder would take is in use: it stays.
        TFall{"NummerSchonBelegt",
              {0, 5, 0, 4, 0, 6, 0},
              {{100, -1}, {5, 100}, {5, -1}, {4, 5}, {4, -1}, {6, 4}, {6, -1}},
              {{100, -1}, {5, 100}, {5, -1}, {4, 5}, {4, -1}, {6, 4}, {6, -1}}},
        // Stops without fare-stage data part the runs; a fare stage right after them starts afresh.
        TFall{"OhneDatenTeiltLaeufe",
              {3, 0, -1, 4, 0},
              {{3, -1}, {3, -1}, {-1, -1}, {4, -1}, {4, -1}},
              {{3, -1}, {3, -1}, {-1, -1}, {4, -1}, {4, -1}}},
        // After a stop without data the stretch has no number; numbered from the start, nothing is completed.
        TFall{"NummeriertVonAnfang",
              {3, -1, 0, 4},
              {{3, -1}, {-1, -1}, {100, -1}, {4, 100}},
              {{3, -1}, {-1, -1}, {100, -1}, {100, -1}}},
        // After the first number a stop without data: no second number tells the direction, the placeholder
        // stays; the run before the gap ends at its fare stage.
        TFall{"LueckeNachErsterNummer",
              {0, 5, -1},
              {{100, -1}, {5, 100}, {-1, -1}},
              {{100, -1}, {100, -1}, {-1, -1}}},
        // Only number 1 after the placeholder: the one below it is 0.
        TFall{"NullAlsNummer",
              {0, 1, 0, 0},
              {{100, -1}, {1, 100}, {1, -1}, {1, -1}},
              {{0, -1}, {1, 0}, {1, -1}, {1, -1}}},
        // Two fare-stage stops in a row keep the part route they end.
        TFall{"DoppelteZahlgrenze",
              {5, 6, 6, 0},
              {{5, -1}, {6, 5}, {6, 5}, {6, -1}},
              {{5, -1}, {6, 5}, {6, 5}, {6, -1}}}),
    [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.Name); });

TEST(Teilstrecken, GetAusserhalbUndZaehlen) {
    TTeilstreckenNummern n;
    EXPECT_TRUE(n.IsEmpty());
    n.Add(4, 2);
    n.NummernA.Add(9);  // unequal lists: the smaller count counts
    EXPECT_EQ(n.Count(), 1);
    EXPECT_EQ(n.Get(0), (TTeilstreckenPaar{4, 2}));
    EXPECT_EQ(n.Get(1), (TTeilstreckenPaar{-1, -1}));
    EXPECT_EQ(n.Get(-1), (TTeilstreckenPaar{-1, -1}));
    TTeilstreckenNummern kopie;
    kopie.Assign(n);
    EXPECT_EQ(kopie.NummernA.Count(), 2);
    n.Clear();
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_EQ(kopie.Get(0), (TTeilstreckenPaar{4, 2}));
}

TEST(Teilstrecken, PositionSuchtHaltestelleMitPassenderTeilstrecke) {
    THStTeilstrecken strecke;
    // Stop 7 twice: once in part route 1, once (on the way back) in part route 3.
    for (auto [h, a, b] : {std::tuple{7, 1, -1}, {8, 2, 1}, {9, 3, 2}, {7, 3, -1}}) {
        strecke.Haltestellen.Add(h);
        strecke.Nummern.Add(a, b);
    }
    TTarifPunkt p;
    p.Teilstrecke1 = 3;
    EXPECT_EQ(strecke.Position(7, p), 3);
    p.Teilstrecke1 = 1;
    EXPECT_EQ(strecke.Position(7, p), 0);
    // Teilstrecke2 is tried too, and B of a pair counts.
    p.Teilstrecke1 = -1;
    p.Teilstrecke2 = 2;
    EXPECT_EQ(strecke.Position(9, p), 2);
    EXPECT_EQ(strecke.Position(8, p), 1);
    // No part route, or another stop: not found.
    p.Teilstrecke2 = -1;
    EXPECT_EQ(strecke.Position(7, p), -1);
    p.Teilstrecke1 = 5;
    EXPECT_EQ(strecke.Position(7, p), -1);
    EXPECT_EQ(strecke.Count(), 4);
    THStTeilstrecken kopie;
    kopie.Assign(strecke);
    strecke.Clear();
    EXPECT_EQ(strecke.Count(), 0);
    EXPECT_EQ(kopie.Count(), 4);
}
