// The generator's network shaped like a city's tram network: the same size gives the same network, and
// the network has the traits the planner's fixed cost per search is measured on (about 130 stops for 8
// lines, trams every 10 minutes from 05:00 to 01:00 both ways, lines crossing in the centre).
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

bool IstHaltestelle(const TBeispielHaltestelle& h) {
    return !h.Name.empty() && h.Name[0] != '^';
}

}  // namespace

TEST(TramNetz, GleicheGroesseGleichesNetz) {
    EXPECT_EQ(BeispielNetzText(TramNetz(8)), BeispielNetzText(TramNetz(8)));
    EXPECT_NE(BeispielNetzText(TramNetz(9)), BeispielNetzText(TramNetz(8)));
    EXPECT_THROW(TramNetz(1), std::invalid_argument);
    EXPECT_THROW(TramNetz(101), std::invalid_argument);
    // Every size allowed makes a network whose lines are well formed.
    for (int n : {2, 3, 4, 5, 100}) {
        const TBeispielNetz netz = TramNetz(n);
        ASSERT_EQ(netz.Linien.size(), static_cast<std::size_t>(n));
        for (const TBeispielLinie& l : netz.Linien) {
            ASSERT_EQ(l.Fahrzeiten.size() + 1, l.Route.size()) << n << " " << l.Name;
            EXPECT_EQ(std::set<int>(l.Route.begin(), l.Route.end()).size(), l.Route.size())
                << n << " " << l.Name;
        }
    }
}

TEST(TramNetz, SiehtAusWieEinStrassenbahnnetz) {
    const TBeispielNetz netz = TramNetz(8);
    ASSERT_EQ(netz.Linien.size(), 8u);
    const auto haltestellen =
        std::count_if(netz.Haltestellen.begin(), netz.Haltestellen.end(), IstHaltestelle);
    EXPECT_EQ(haltestellen, 129);
    std::set<std::string> namen;
    for (const TBeispielHaltestelle& h : netz.Haltestellen)
        if (IstHaltestelle(h)) {
            EXPECT_TRUE(namen.insert(h.Name).second) << h.Name;
        }

    const int markt = netz.Nummer("Rabenwald Markt");
    int durchDenMarkt = 0;
    for (const TBeispielLinie& l : netz.Linien) {
        EXPECT_EQ(l.VMittel, vmStrassenbahn);
        // Six branch and three trunk stops at either end, and the centre: the central stop between the
        // two ring stops, or the ring stops on the way round.
        EXPECT_GE(l.Route.size(), 21u) << l.Name;
        EXPECT_LE(l.Route.size(), 22u) << l.Name;
        int dauer = 0;
        for (int m : l.Fahrzeiten) {
            EXPECT_GE(m, 1) << l.Name;
            EXPECT_LE(m, 3) << l.Name;
            dauer += m;
        }
        EXPECT_GE(dauer, 25) << l.Name;
        EXPECT_LE(dauer, 60) << l.Name;
        // Monday to Friday every 10 minutes from 05:00, the last trips after midnight up to 01:00, both
        // ways (the return trips shifted by a few minutes).
        ASSERT_EQ(l.Takte[1].size(), 1u) << l.Name;
        EXPECT_EQ(l.Takte[1][0].Abstand, 10);
        EXPECT_GE(l.Takte[1][0].Von, 5 * 60);
        EXPECT_LT(l.Takte[1][0].Von, 5 * 60 + 10);
        EXPECT_EQ(l.Takte[1][0].Bis, 25 * 60);
        EXPECT_GT(l.RueckVersatz, 0);
        EXPECT_LT(l.RueckVersatz, 10);
        EXPECT_FALSE(l.Takte[2].empty());
        EXPECT_FALSE(l.Takte[3].empty());
        EXPECT_TRUE(l.Sonderfahrten.empty());
        if (std::find(l.Route.begin(), l.Route.end(), markt) != l.Route.end()) ++durchDenMarkt;
    }
    // Most lines meet at the central stop; the others cross them on the inner ring.
    EXPECT_GE(durchDenMarkt, 5);
    EXPECT_LT(durchDenMarkt, 8);
    // Transfers: stops where lines cross or share a trunk; no line is on its own.
    std::map<std::size_t, int> nachLinien;
    for (const TBeispielHaltestelle& h : netz.Haltestellen)
        if (IstHaltestelle(h)) ++nachLinien[h.Linien.size()];
    EXPECT_EQ(nachLinien[0], 0);
    int umstieg = 0;
    for (const auto& [linien, anzahl] : nachLinien)
        if (linien >= 2) umstieg += anzahl;
    EXPECT_GE(umstieg, 30);
    EXPECT_EQ(netz.Haltestellen[static_cast<std::size_t>(markt)].Linien.size(),
              static_cast<std::size_t>(durchDenMarkt));
    for (const TBeispielLinie& l : netz.Linien) {
        const auto umsteigen = std::count_if(l.Route.begin(), l.Route.end(), [&](int nr) {
            return netz.Haltestellen[static_cast<std::size_t>(nr)].Linien.size() >= 2;
        });
        EXPECT_GE(umsteigen, 3) << l.Name;
    }
}
