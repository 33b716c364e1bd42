// The system's quicksort and its bounded form: before the bound, the bounded sort leaves every entry where
// the whole sort leaves it, equal keys included (which of two equal entries comes first is the quicksort's
// own order, so the entries carry their first position to tell them apart).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "foundation/listen/QuickSort.h"

namespace {

using TSortEintrag = std::pair<int, int>;  // key, first position

std::vector<TSortEintrag> Zufallsliste(std::mt19937& zufall, int anzahl, int schluessel) {
    std::uniform_int_distribution<int> wert(0, schluessel - 1);
    std::vector<TSortEintrag> liste;
    for (int i = 0; i < anzahl; ++i) liste.emplace_back(wert(zufall), i);
    return liste;
}

void Sortieren(std::vector<TSortEintrag>& liste, int grenze) {
    QuickSortAnfang(
        liste.data(), 0, static_cast<int>(liste.size()) - 1, grenze,
        [](const TSortEintrag& e, const TSortEintrag& p) { return e.first < p.first; },
        [](const TSortEintrag& e, const TSortEintrag& p) { return e.first > p.first; });
}

TEST(QuickSort, GanzSortiertNachSchluesseln) {
    std::mt19937 zufall(7);
    for (int anzahl : {0, 1, 2, 3, 17, 400}) {
        std::vector<TSortEintrag> liste = Zufallsliste(zufall, anzahl, 5);
        QuickSortBereich(
            liste.data(), 0, anzahl - 1, [](const TSortEintrag& e, const TSortEintrag& p) { return e.first < p.first; },
            [](const TSortEintrag& e, const TSortEintrag& p) { return e.first > p.first; });
        EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end(),
                                   [](const TSortEintrag& a, const TSortEintrag& b) { return a.first < b.first; }))
            << anzahl;
    }
}

TEST(QuickSort, StrengWieDieGebundeneSortierung) {
    // Over a strict weak order the sort without bounds on its runs leaves every entry where the bounded
    // one does, whole and cut: few keys (long runs of equal ones), many keys, keys that are all equal, a
    // front sorted already, two entries.
    std::mt19937 zufall(41);
    for (int runde = 0; runde < 400; ++runde) {
        const int anzahl = runde % 4 == 3 ? 2 : 1 + runde % 50 * 19;
        const int schluessel = std::vector<int>{1, 3, 40, 1000}[static_cast<std::size_t>(runde % 4)];
        std::vector<TSortEintrag> liste = Zufallsliste(zufall, anzahl, schluessel);
        if (runde % 5 == 1) {
            const int vorne = anzahl * 2 / 3;
            std::vector<TSortEintrag> v(liste.begin(), liste.begin() + vorne);
            Sortieren(v, vorne);
            std::copy(v.begin(), v.end(), liste.begin());
        }
        for (int grenze : {anzahl, anzahl * 2 / 3, 1}) {
            std::vector<TSortEintrag> gebunden = liste;
            Sortieren(gebunden, grenze);
            std::vector<TSortEintrag> streng = liste;
            QuickSortAnfangStreng(
                streng.data(), 0, anzahl - 1, grenze,
                [](const TSortEintrag& e, const TSortEintrag& p) { return e.first < p.first; },
                [](const TSortEintrag& e, const TSortEintrag& p) { return e.first > p.first; });
            ASSERT_EQ(streng, gebunden) << "Runde " << runde << ", Grenze " << grenze;
        }
    }
}

TEST(QuickSort, AnfangWieDieGanzeSortierung) {
    // Few keys (many equal ones), many keys, a list sorted at its front as a cut list is when it refills.
    std::mt19937 zufall(19);
    for (int runde = 0; runde < 300; ++runde) {
        const int anzahl = 1 + runde % 60 * 25;
        const int schluessel = runde % 3 == 0 ? 4 : (runde % 3 == 1 ? 1000 : 40);
        std::vector<TSortEintrag> liste = Zufallsliste(zufall, anzahl, schluessel);
        if (runde % 2 == 1) {
            const int vorne = anzahl / 3;
            std::vector<TSortEintrag> v(liste.begin(), liste.begin() + vorne);
            Sortieren(v, vorne);
            std::copy(v.begin(), v.end(), liste.begin());
        }
        std::vector<TSortEintrag> ganz = liste;
        Sortieren(ganz, anzahl);
        for (int grenze : {0, 1, anzahl / 3, anzahl - 1, anzahl}) {
            std::vector<TSortEintrag> anfang = liste;
            Sortieren(anfang, grenze);
            ASSERT_TRUE(std::equal(anfang.begin(), anfang.begin() + grenze, ganz.begin()))
                << "Runde " << runde << ", Grenze " << grenze;
            std::vector<TSortEintrag> rest(anfang.begin() + grenze, anfang.end());
            std::vector<TSortEintrag> restGanz(ganz.begin() + grenze, ganz.end());
            std::sort(rest.begin(), rest.end());
            std::sort(restGanz.begin(), restGanz.end());
            ASSERT_EQ(rest, restGanz) << "Runde " << runde << ", Grenze " << grenze;
        }
    }
}

}  // namespace
