// The generator's network shaped like a rail feed: the same seed gives the same network, another seed
// another one, and the network has the traits of a real rail feed that the planner's speed depends on
// (many stop patterns, long lines, few trips, lines of one route both ways, hubs).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/tools/BeispielNetzText.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

int Fahrten(const TBeispielLinie& l, char richtung) {
    return static_cast<int>(std::count_if(l.Sonderfahrten.begin(), l.Sonderfahrten.end(),
                                          [&](const TBeispielSonderfahrt& f) {
                                              return f.VTag == 1 && f.Richtung == richtung;
                                          }));
}

}  // namespace

TEST(BahnNetz, GleicheSaatGleichesNetzAndereSaatAnderes) {
    const std::string eins = BeispielNetzText(BahnNetz(300, 7));
    EXPECT_EQ(BeispielNetzText(BahnNetz(300, 7)), eins);
    EXPECT_NE(BeispielNetzText(BahnNetz(300, 8)), eins);
    EXPECT_NE(BeispielNetzText(BahnNetz(301, 7)), eins);
    EXPECT_THROW(BahnNetz(0, 1), std::invalid_argument);
    EXPECT_THROW(BahnNetz(40000, 1), std::invalid_argument);
}

TEST(BahnNetz, SiehtAusWieEinBahnfeed) {
    const TBeispielNetz netz = BahnNetz(2000, 1);
    ASSERT_EQ(netz.Linien.size(), 2000u);
    int bahnhoefe = 0;
    for (const TBeispielHaltestelle& h : netz.Haltestellen)
        if (!h.Name.empty() && h.Name[0] != '^') ++bahnhoefe;
    EXPECT_GE(bahnhoefe, 1000);
    EXPECT_LE(bahnhoefe, 3000);

    std::set<std::vector<int>> muster;
    int einmal = 0, beideRichtungen = 0, eineRichtung = 0, langeLinien = 0, taktLinien = 0;
    for (const TBeispielLinie& l : netz.Linien) {
        ASSERT_GE(l.Route.size(), 2u) << l.Name;
        ASSERT_EQ(l.Fahrzeiten.size() + 1, l.Route.size()) << l.Name;
        EXPECT_LE(l.Name.size(), 4u);
        EXPECT_EQ(l.VMittel, vmRBahn);
        // A line calls at a station once; its trips end by 31:59, the last time a plan holds.
        EXPECT_EQ(std::set<int>(l.Route.begin(), l.Route.end()).size(), l.Route.size()) << l.Name;
        int dauer = 0;
        for (int m : l.Fahrzeiten) {
            EXPECT_GT(m, 0) << l.Name;
            dauer += m;
        }
        for (const TBeispielSonderfahrt& f : l.Sonderfahrten) {
            EXPECT_GE(f.Abfahrt, 5 * 60) << l.Name;
            EXPECT_LE(f.Abfahrt + dauer, 31 * 60 + 59) << l.Name;
            EXPECT_EQ(f.Fussnote, 0);
        }
        EXPECT_TRUE(l.Takte[1].empty() && l.Takte[2].empty() && l.Takte[3].empty());
        muster.insert(l.Route);
        const int hin = Fahrten(l, 'H'), rueck = Fahrten(l, 'R');
        EXPECT_GE(hin, 1) << l.Name;
        (rueck > 0 ? beideRichtungen : eineRichtung)++;
        if (hin == 1) ++einmal;
        if (hin >= 5) ++taktLinien;
        if (l.Route.size() >= 15) ++langeLinien;
    }
    // One line per stop pattern: nearly every line has a pattern of its own.
    EXPECT_GE(muster.size(), 1900u);
    // Few trips: more than half the lines run once a day; some every hour.
    EXPECT_GT(einmal, 1000);
    EXPECT_GT(taktLinien, 100);
    // Most lines one way only, a good part both ways.
    EXPECT_GT(eineRichtung, 1000);
    EXPECT_GT(beideRichtungen, 400);
    EXPECT_GT(langeLinien, 400);

    // Lines share stretches (the same two neighbouring stops in a row on several lines), and hubs have
    // many lines.
    std::map<std::pair<int, int>, int> abschnitte;
    for (const TBeispielLinie& l : netz.Linien)
        for (std::size_t i = 0; i + 1 < l.Route.size(); ++i)
            ++abschnitte[{std::min(l.Route[i], l.Route[i + 1]), std::max(l.Route[i], l.Route[i + 1])}];
    const auto geteilt = std::count_if(abschnitte.begin(), abschnitte.end(),
                                       [](const auto& a) { return a.second >= 2; });
    EXPECT_GT(geteilt * 2, static_cast<long>(abschnitte.size()));
    std::size_t meisteLinien = 0;
    for (const TBeispielHaltestelle& h : netz.Haltestellen) meisteLinien = std::max(meisteLinien, h.Linien.size());
    EXPECT_GE(meisteLinien, 30u);
}
