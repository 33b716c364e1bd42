// The sort keys of the journey list: a packed key compares as the full key, a value outside its field is
// refused, and the key list sorts (and cuts) exactly as the system's quicksort over the full keys, equal
// keys included, also where it falls back to the full keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "planner/fahrt/FahrtenSchluessel.h"

namespace {

// The fields of a key chain as the modes order them: L, then per mode the values; -1 ends the chain. The
// kinds: 0 locked flag, 1 time (hhmm, negated for the departure in modes 1 and 3-5), 2 count, 3 waiting
// (hhmm, either sign), 4 fingerprint.
const std::vector<std::vector<int>> Felder = {
    {},
    {0, 1, 1, 2, 2, 3, 2, 2, 4},
    {0, 1, 1, 2, 2, 3, 2, 2, 4},
    {0, 1, 1, 1, 2, 2, 3, 2, 2, 4},
    {0, 2, 1, 1, 2, 3, 2, 2, 4},
    {0, 2, 1, 1, 2, 2, 3, 2, 4},
    {0, 1, 1, 2, 2, 3, 2, 2, 4},
};

// A value of the kind from few (many equal keys) or many.
std::int64_t Wert(std::mt19937& zufall, int art, bool wenige) {
    auto zwischen = [&](std::int64_t von, std::int64_t bis) {
        return std::uniform_int_distribution<std::int64_t>(von, bis)(zufall);
    };
    switch (art) {
        case 0:
            return zwischen(0, 1);
        case 1:
            return wenige ? zwischen(0, 2) * 100 : zwischen(-2959, 4759);
        case 2:
            return wenige ? zwischen(0, 1) : zwischen(0, 127);
        case 3:
            return wenige ? 0 : zwischen(-65536, 65535);
        default:
            return wenige ? zwischen(-1, 1)
                          : zwischen(std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    }
}

TFahrtSchluessel Zufallsschluessel(std::mt19937& zufall, std::uint8_t modus, bool wenige) {
    TFahrtSchluessel s;
    const std::vector<int>& felder = Felder[modus];
    for (std::size_t i = 0; i < felder.size(); ++i) s.Werte[i] = Wert(zufall, felder[i], wenige);
    return s;
}

// The order the system's quicksort gives over the full keys.
std::vector<int> QuickSortOrdnung(const std::vector<TSchluesselEintrag>& eintraege, int behalten) {
    std::vector<int> reihenfolge;
    NachSchluesselnSortieren(eintraege, reihenfolge, behalten);
    return reihenfolge;
}

// After the key list's sort with the bound 60 (reihenfolge): its first 60 places are those the quicksort
// over the entries gives, and list and entries are cut back to them as the chaining cuts its list.
void GekuerztWieDieQuickSortierung(TSchluesselListe& liste, std::vector<TSchluesselEintrag>& eintraege,
                                   std::vector<int>& reihenfolge) {
    const std::vector<int> erwartet = QuickSortOrdnung(eintraege, 60);
    ASSERT_TRUE(std::equal(erwartet.begin(), erwartet.begin() + 60, reihenfolge.begin()));
    reihenfolge.resize(60);
    std::vector<TSchluesselEintrag> behalten;
    for (const int p : reihenfolge) behalten.push_back(eintraege[static_cast<std::size_t>(p)]);
    eintraege = behalten;
    liste.Behalten(reihenfolge);
}

}  // namespace

TEST(FahrtenSchluessel, GepacktWieDieWerte) {
    std::mt19937 zufall(29);
    for (std::uint8_t modus = 1; modus <= 6; ++modus) {
        for (int runde = 0; runde < 2000; ++runde) {
            const bool wenige = runde % 2 == 0;
            const TFahrtSchluessel a = Zufallsschluessel(zufall, modus, wenige);
            TFahrtSchluessel b = a;
            // b differs from a in one field (or none), so that every field decides some comparisons.
            const std::size_t feld = static_cast<std::size_t>(runde / 2) % (Felder[modus].size() + 1);
            if (feld < Felder[modus].size()) b.Werte[feld] = Wert(zufall, Felder[modus][feld], wenige);
            TKurzSchluessel ka, kb;
            ASSERT_TRUE(KurzSchluessel(a, modus, ka));
            ASSERT_TRUE(KurzSchluessel(b, modus, kb));
            EXPECT_EQ(ka <=> kb, a <=> b) << "Modus " << int{modus} << ", Runde " << runde;
        }
    }
}

TEST(FahrtenSchluessel, WertAusserhalbSeinesFeldesPasstNicht) {
    // Per kind the smallest and largest value that fits: one beyond either is refused.
    struct TGrenze {
        int Art;
        std::int64_t Klein, Gross;
    };
    const TGrenze grenzen[] = {
        {0, 0, 1},
        {1, -32768, 32767},
        {2, 0, 127},
        {3, -65536, 65535},
        {4, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    };
    for (std::uint8_t modus = 1; modus <= 6; ++modus) {
        const std::vector<int>& felder = Felder[modus];
        for (std::size_t feld = 0; feld < felder.size(); ++feld) {
            const TGrenze& g = grenzen[felder[feld]];
            for (const std::int64_t wert : {g.Klein, g.Gross, g.Klein - 1, g.Gross + 1}) {
                TFahrtSchluessel s;
                s.Werte[feld] = wert;
                TKurzSchluessel kurz;
                const bool passt = wert >= g.Klein && wert <= g.Gross;
                EXPECT_EQ(KurzSchluessel(s, modus, kurz), passt)
                    << "Modus " << int{modus} << ", Feld " << feld << ", Wert " << wert;
            }
        }
    }
}

TEST(FahrtenSchluessel, ListeSortiertWieDerQuickSort) {
    // Lists with many equal keys and with few, sorted whole and cut: the same order as the quicksort
    // over the full keys in every place it sorts.
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 400; ++runde) {
        const std::uint8_t modus = static_cast<std::uint8_t>(1 + runde % 6);
        const int anzahl = runde % 50 * 13;
        const bool wenige = runde % 3 != 0;
        std::vector<TSchluesselEintrag> eintraege;
        TSchluesselListe liste;
        liste.Leeren(modus);
        for (int i = 0; i < anzahl; ++i) {
            eintraege.push_back({Zufallsschluessel(zufall, modus, wenige), false});
            liste.Anhaengen(eintraege.back());
        }
        for (const int behalten : {std::numeric_limits<int>::max(), anzahl / 2, 1, 0}) {
            std::vector<int> reihenfolge;
            liste.Sortieren(reihenfolge, behalten);
            EXPECT_FALSE(liste.MitVollenSchluesseln());
            const std::vector<int> erwartet = QuickSortOrdnung(eintraege, behalten);
            const std::size_t vorne = static_cast<std::size_t>(std::min(behalten, anzahl));
            ASSERT_EQ(reihenfolge.size(), erwartet.size());
            ASSERT_TRUE(std::equal(erwartet.begin(), erwartet.begin() + static_cast<std::ptrdiff_t>(vorne),
                                   reihenfolge.begin()))
                << "Runde " << runde << ", behalten " << behalten;
        }
    }
}

TEST(FahrtenSchluessel, ListeWieDieKette) {
    // As the chaining's pass: entries appended, past 90 sorted and cut back to 60, appended again, and
    // sorted whole at the end; the key list keeps the cut entries in the cut order.
    std::mt19937 zufall(11);
    for (int runde = 0; runde < 40; ++runde) {
        const std::uint8_t modus = runde % 2 == 0 ? 1 : 2;
        std::vector<TSchluesselEintrag> eintraege;
        TSchluesselListe liste;
        liste.Leeren(modus);
        std::vector<int> reihenfolge;
        for (int i = 0; i < 400; ++i) {
            eintraege.push_back({Zufallsschluessel(zufall, modus, true), false});
            liste.Anhaengen(eintraege.back());
            if (static_cast<int>(eintraege.size()) <= 90) continue;
            liste.Sortieren(reihenfolge, 60);
            ASSERT_NO_FATAL_FAILURE(GekuerztWieDieQuickSortierung(liste, eintraege, reihenfolge))
                << "Runde " << runde << ", Eintrag " << i;
            ASSERT_EQ(liste.Anzahl(), 60);
        }
        liste.Sortieren(reihenfolge);
        EXPECT_EQ(reihenfolge, QuickSortOrdnung(eintraege, std::numeric_limits<int>::max()))
            << "Runde " << runde;
    }
}

TEST(FahrtenSchluessel, VolleSchluesselBeiFehlendemEintragOderZuGrossemWert) {
    // A missing entry compares equal to everything and a value outside its field cannot be packed: the
    // list compares the full keys, with the quicksort's order, until it is emptied.
    struct TFall {
        const char* Name;
        bool Leer;
        std::int64_t Fahrzeit;
    };
    const TFall faelle[] = {{"fehlender Eintrag", true, 0}, {"zu lange Fahrzeit", false, 40000}};
    std::mt19937 zufall(3);
    for (const TFall& fall : faelle) {
        std::vector<TSchluesselEintrag> eintraege;
        TSchluesselListe liste;
        liste.Leeren(3);
        for (int i = 0; i < 120; ++i) {
            TSchluesselEintrag e{Zufallsschluessel(zufall, 3, true), false};
            if (i == 50) {
                e.Leer = fall.Leer;
                e.Schluessel.Werte[1] = fall.Fahrzeit;
            }
            eintraege.push_back(e);
            liste.Anhaengen(e);
        }
        std::vector<int> reihenfolge;
        liste.Sortieren(reihenfolge);
        EXPECT_TRUE(liste.MitVollenSchluesseln()) << fall.Name;
        EXPECT_EQ(reihenfolge, QuickSortOrdnung(eintraege, std::numeric_limits<int>::max())) << fall.Name;
        liste.Leeren(3);
        liste.Anhaengen(eintraege.front());
        liste.Anhaengen(eintraege.back());
        liste.Sortieren(reihenfolge);
        EXPECT_FALSE(liste.MitVollenSchluesseln()) << fall.Name;
    }
}

TEST(FahrtenSchluessel, GemeinsameSchluesselWieEinzelne) {
    // As the chaining's pass appends journeys of the same legs: few keys registered once, many entries
    // appending their numbers (keys registered between the cuts too, equal keys registered twice), cut
    // and refilled; the same order as the quicksort over every entry's full key. A registered key that
    // does not pack makes the list compare the full keys.
    std::mt19937 zufall(23);
    for (int runde = 0; runde < 60; ++runde) {
        const std::uint8_t modus = static_cast<std::uint8_t>(1 + runde % 6);
        const bool unpackbar = runde % 5 == 4;
        TSchluesselListe liste;
        liste.Leeren(modus);
        std::vector<TFahrtSchluessel> schluessel;
        std::vector<int> nummern;
        auto registrieren = [&](TFahrtSchluessel s) {  // a copy: s may be an entry of schluessel
            schluessel.push_back(s);
            nummern.push_back(liste.SchluesselNr(s));
        };
        std::vector<TSchluesselEintrag> eintraege;
        std::vector<int> reihenfolge;
        for (int i = 0; i < 500; ++i) {
            if (i % 50 == 0) {
                for (int k = 0; k < 8; ++k) registrieren(Zufallsschluessel(zufall, modus, true));
                registrieren(schluessel[static_cast<std::size_t>(zufall() % schluessel.size())]);
            }
            if (unpackbar && i == 120) {
                TFahrtSchluessel s = Zufallsschluessel(zufall, modus, true);
                s.Werte[1] = 40000;  // no time field holds it
                registrieren(s);
            }
            const std::size_t k =
                unpackbar && i == 120 ? schluessel.size() - 1 : zufall() % schluessel.size();
            eintraege.push_back({schluessel[k], false});
            liste.AnhaengenNr(nummern[k]);
            if (static_cast<int>(eintraege.size()) <= 90) continue;
            liste.Sortieren(reihenfolge, 60);
            EXPECT_EQ(liste.MitVollenSchluesseln(), unpackbar && i >= 120) << "Runde " << runde << ", " << i;
            ASSERT_NO_FATAL_FAILURE(GekuerztWieDieQuickSortierung(liste, eintraege, reihenfolge))
                << "Runde " << runde << ", Eintrag " << i;
        }
        liste.Sortieren(reihenfolge);
        EXPECT_EQ(reihenfolge, QuickSortOrdnung(eintraege, std::numeric_limits<int>::max()))
            << "Runde " << runde;
    }
}
