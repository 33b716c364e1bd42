// The three sort orders of a trip list, reversing and the remembered mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "survey/fahrten/QLMFahrtenliste.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"

namespace {

// Collects the line names in list order, so that a sort result reads as one vector.
std::vector<std::string> Linien(const TQLMFahrtenliste& liste) {
    std::vector<std::string> linien;
    for (int i = 0; i < liste.Count(); ++i) linien.push_back(liste.GetFahrt(i)->Linie);
    return linien;
}

// Takes pointers, so order checks compare the identity of each trip and not just equal values.
std::vector<const TQLMFahrt*> Reihenfolge(const TQLMFahrtenliste& liste) {
    std::vector<const TQLMFahrt*> r;
    for (int i = 0; i < liste.Count(); ++i) r.push_back(liste.GetFahrt(i));
    return r;
}

class QLMSortModusTest : public ::testing::TestWithParam<int> {};

// In every mode 1 to 3, line names that are whole numbers sort numerically first ("7" before
// "10"). All other names follow as text, so "10a" comes after "12". SortModus keeps the mode.
TEST_P(QLMSortModusTest, LinienGanzzahligVorText) {
    QLMGebietSetzen gebiet(1);
    TQLMFahrtenliste liste;
    for (const char* linie : {"12", "S1", "7", "10a", "10", "9"})
        QLMFahrtAnhaengen(liste, linie, 1, 700, 730);
    liste.Sortieren(GetParam());
    EXPECT_EQ(Linien(liste), (std::vector<std::string>{"7", "9", "10", "12", "10a", "S1"}));
    EXPECT_EQ(liste.SortModus, GetParam());
}

// The test names come from the mode, for example "Modus2".
INSTANTIATE_TEST_SUITE_P(Alle, QLMSortModusTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Modus" + std::to_string(info.param);
                         });

// Trips of two day kinds, two lines, both directions and several positions.
void Gemischt(TQLMFahrtenliste& liste) {
    // FPos counts down from 9 and wraps after 1, so positions do not follow append order. 16 trips
    // are built in reverse key order.
    int fpos = 9;
    for (int vtag : {2, 1})
        for (const char* linie : {"12", "7"})
            for (int richtung : {2, 1})
                for (int ab : {900, 700}) {
                    TQLMFahrt& f = QLMFahrtAnhaengen(liste, linie, vtag, ab, ab + 30);
                    f.Richtung = richtung;
                    f.FPos = fpos--;
                    if (fpos < 1) fpos = 9;
                }
}

// Mode 2 sorts by day kind, line, direction, position and departure, checked pairwise as tuples.
// Line "7" is mapped before "12" because numeric names compare numerically.
TEST(QLMFahrtenlisteSortieren, ModusZweiNachTagesartLinieRichtungPosition) {
    TQLMFahrtenliste liste;
    Gemischt(liste);
    liste.Sortieren(2);
    for (int i = 1; i < liste.Count(); ++i) {
        const TQLMFahrt& a = *liste.GetFahrt(i - 1);
        const TQLMFahrt& b = *liste.GetFahrt(i);
        const auto schluessel = [](const TQLMFahrt& f) {
            return std::make_tuple(f.VTagExt, f.Linie == "7" ? 0 : 1, f.Richtung, f.FPos, f.AbZeit);
        };
        EXPECT_LE(schluessel(a), schluessel(b)) << i;
    }
}

// A negative mode gives the exact reverse of the positive one, trip for trip by pointer, and
// SortModus keeps the sign.
TEST(QLMFahrtenlisteSortieren, NegativerModusIstDieGenaueUmkehrung) {
    TQLMFahrtenliste liste;
    Gemischt(liste);
    liste.Sortieren(2);
    auto vorwaerts = Reihenfolge(liste);
    liste.Sortieren(-2);
    auto rueckwaerts = Reihenfolge(liste);
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    EXPECT_EQ(rueckwaerts, vorwaerts);
    EXPECT_EQ(liste.SortModus, -2);
}

// Mode 0 and an unknown mode such as 7 leave the order unchanged. Both are still stored in
// SortModus.
TEST(QLMFahrtenlisteSortieren, ModusNullWirdNurGemerkt) {
    TQLMFahrtenliste liste;
    Gemischt(liste);
    const auto vorher = Reihenfolge(liste);
    liste.Sortieren(0);
    EXPECT_EQ(Reihenfolge(liste), vorher);
    EXPECT_EQ(liste.SortModus, 0);
    liste.Sortieren(7);
    EXPECT_EQ(Reihenfolge(liste), vorher);
    EXPECT_EQ(liste.SortModus, 7);
}

// Mode 3 orders by the external time-layer code shown beside each trip. LetzteFahrt returns the
// last trip, or nullptr on an empty list.
TEST(QLMFahrtenlisteSortieren, ModusDreiNachZeitschicht) {
    QLMGebietSetzen gebiet(1);
    TQLMFahrtenliste liste;
    QLMFahrtAnhaengen(liste, "7", 1, 1300, 1330);  // code 16
    QLMFahrtAnhaengen(liste, "7", 1, 600, 630);    // code 12
    QLMFahrtAnhaengen(liste, "7", 1, 2330, 2359);  // code 21
    QLMFahrtAnhaengen(liste, "7", 1, 400, 420);    // code 10
    liste.Sortieren(3);
    std::vector<int> ab;
    for (int i = 0; i < liste.Count(); ++i) ab.push_back(liste.GetFahrt(i)->AbZeit);
    EXPECT_EQ(ab, (std::vector<int>{400, 600, 1300, 2330}));
    EXPECT_EQ(liste.LetzteFahrt()->AbZeit, 2330);
    TQLMFahrtenliste leer;
    EXPECT_EQ(leer.LetzteFahrt(), nullptr);
}

}  // namespace
