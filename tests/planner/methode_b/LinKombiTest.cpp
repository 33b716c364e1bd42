// Line combinations, their lists and caches, and the statistics cache with its random replacement.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/umsteigen/LinienTabelle.h"

namespace {

// Builds a combination whose lines sit at positions 1 .. n in the given order, with Anzahl set to
// their count, so a test can state a combination in one call.
TLinienKombination Kombi(std::initializer_list<std::string> linien, int wert = 0, int dauer = 0,
                         char art = 0) {
    TLinienKombination k;
    int i = 1;
    for (const std::string& l : linien) k.SetLinie(i++, l);
    k.Anzahl = static_cast<int>(linien.size());
    k.Wert = wert;
    k.Dauer = dauer;
    k.Art = art;
    return k;
}

// A seeded random source for the life of the object; counts the draws.
class ZufallStellen {
public:
    explicit ZufallStellen(unsigned saat) : gen_(saat) {
        // ZufallSetzen hands back the source it replaces, which the destructor puts back. The
        // lambda captures this, so no draw may happen after the object is gone. Each draw maps the
        // generator to 0 .. bereich - 1, so bereich must be above zero because it is the divisor.
        alt_ = ZufallSetzen([this](int bereich) {
            ++Ziehungen;
            return static_cast<int>(gen_() % static_cast<unsigned>(bereich));
        });
    }
    // Restoring here keeps the seeded source from leaking into later tests.
    ~ZufallStellen() { ZufallSetzen(std::move(alt_)); }
    int Ziehungen = 0;

private:
    std::mt19937 gen_;
    TZufallsFunktion alt_;
};

// LINIEN.TAB with the lines L1 .. L60; each has one transfer line T<n> with headways 10, 20, 30, 40.
class Statistik : public ::testing::Test {
protected:
    // Fahrzeit and Gewicht are 100 + n and 200 + n, so line L7 is expected with Wert1 107 and
    // Wert2 207 in the cache tests below.
    void SetUp() override {
        for (int n = 1; n <= 60; ++n) {
            auto e = std::make_unique<TLinTabEintrag>();
            e->Linie = "L" + std::to_string(n);
            e->Fahrzeit = 100 + n;
            e->Gewicht = 200 + n;
            e->UmstLinien.Hinzufugen("T" + std::to_string(n), 11, 5, TTakte{10, 20, 30, 40},
                                     TStundenMasken{});
            tabelle.Add(std::move(e));
        }
        tabelle.IndexAufbauen();
        umgebung.LinienTabelle = &tabelle;
    }

    // Fetches L1 .. L55 into a fresh cache under the given seed. The cache holds 50, so the last
    // five fetches each replace a drawn entry, and the returned names depend only on the seed.
    std::vector<std::string> Durchlauf(unsigned saat) {
        ZufallStellen zufall(saat);
        TStatistiken cache;
        int pos = -1;
        for (int n = 1; n <= 55; ++n) cache.Holen(umgebung, "L" + std::to_string(n), 1, pos);
        std::vector<std::string> namen;
        for (int i = 0; i < cache.Count(); ++i) namen.push_back(cache.Items(i)->Linie);
        return namen;
    }

    TLinienTabelle tabelle;
    TPlanerUmgebung umgebung;
};

}  // namespace

// Setting position 5 on an empty combination pads positions 1 .. 4 with empty names. A position
// past the end reads as an empty name and transport type 0.
TEST(LinienKombination, SetLinieFuelltLeereNamenAuf) {
    TLinienKombination k;
    k.SetLinie(5, "7H");
    ASSERT_EQ(k.Linien.Count(), 5);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(k.GetLinie(i), "");
    EXPECT_EQ(k.GetLinie(5), "7H");
    EXPECT_EQ(k.GetLinie(6), "");
    EXPECT_EQ(k.Verkehrsmittel(6), 0);
}

// a and b differ only in Art, so GleicheLinien ignores Art and IstGleich does not. Reversing
// {"1","2"} shows that GleicheLinien depends on the order of the lines.
TEST(LinienKombination, GleicheLinienUndIstGleich) {
    const TLinienKombination a = Kombi({"1", "2"}, 5, 30, 'A');
    const TLinienKombination b = Kombi({"1", "2"}, 5, 30, 'C');
    EXPECT_TRUE(a.GleicheLinien(b));
    EXPECT_FALSE(a.IstGleich(b));
    TLinienKombination c;
    c.Assign(a);
    EXPECT_TRUE(a.IstGleich(c));
    c.Umkehren();
    EXPECT_EQ(c.GetLinie(1), "2");
    EXPECT_FALSE(a.GleicheLinien(c));
}

TEST(LinienKombination, RueckrichtungNurBeiBusUndSchiff) {
    EXPECT_TRUE(Kombi({"5H", "5R"}).HatRuckrichtung());  // an unknown line is a city bus
    EXPECT_FALSE(Kombi({"5H", "6R"}).HatRuckrichtung());
    // Two equal names without a direction letter give no return direction.
    EXPECT_FALSE(Kombi({"5", "5"}).HatRuckrichtung());
    TLinienKombination k = Kombi({"5H", "5R"});
    k.Anzahl = 1;
    EXPECT_FALSE(k.HatRuckrichtung()) << "only the first Anzahl lines count";
}

// The four combinations have Wert 9, 0, 2, 1 and Dauer 40, 90, 40, 20. After sorting, the order is
// {1} (Wert 0), {2,5} (Wert 1), {3,4} (Wert 2) and {1,2} (Wert 9), which is ascending Wert and not
// ascending Dauer.
TEST(KombiListe, SortierenKuerzenUndSuchen) {
    TLinienKombinationen kombis;
    for (const auto& k :
         {Kombi({"1", "2"}, 9, 40), Kombi({"1"}, 0, 90), Kombi({"3", "4"}, 2, 40), Kombi({"2", "5"}, 1, 20)})
        kombis.Liste.KopieAnhangen(&k);
    kombis.Sortieren();
    EXPECT_EQ(kombis.Liste.Kombination(0)->GetLinie(1), "1");
    EXPECT_EQ(kombis.Liste.Kombination(1)->GetLinie(1), "2");
    EXPECT_EQ(kombis.Liste.Kombination(2)->GetLinie(1), "3");
    EXPECT_EQ(kombis.Liste.Kombination(3)->Wert, 9);
    EXPECT_EQ(kombis.Liste.IndexGleicheLinien(Kombi({"3", "4"})), 2);
    // Finding a combination needs the lines in the same order, so {4,3} does not match {3,4}.
    EXPECT_FALSE(kombis.Liste.EnthaltGleicheLinien(Kombi({"4", "3"})));
    kombis.Liste.KurzenAuf(1);
    EXPECT_EQ(kombis.Liste.Count(), 1);
    // The 601 empty combinations let Kurzen show that it cuts the list to 500.
    for (int i = 0; i < 600; ++i) kombis.Liste.KopieAnhangen();
    kombis.Kurzen();
    EXPECT_EQ(kombis.Liste.Count(), 500);
}

TEST(KombiListe, SortierenNachSchluesselnGibtDieReihenfolgeDerVergleichsfunktion) {
    // The list's sort reads the keys once and runs the system's quicksort over them: the same order as
    // the quicksort over the combinations with KombiVergleich, which leaves equal combinations in an order
    // of its own. Drawn lists, from few distinct values (many equal ones) to many, with negative values.
    struct TFall {
        int anzahl;   // combinations
        int bereich;  // values drawn from 0 .. bereich - 1
    };
    for (const TFall fall :
         {TFall{2, 2}, TFall{17, 2}, TFall{64, 3}, TFall{300, 5}, TFall{1499, 40}, TFall{900, 4000}}) {
        for (unsigned saat = 1; saat <= 5; ++saat) {
            std::mt19937 gen(saat);
            std::uniform_int_distribution<int> wert(0, fall.bereich - 1);
            std::array<TKombiListe, 2> listen;
            for (int i = 0; i < fall.anzahl; ++i) {
                TLinienKombination k =
                    Kombi({"L" + std::to_string(i)}, wert(gen) - fall.bereich / 2, wert(gen));
                k.Anzahl = 1 + wert(gen) % 3;
                // Both lists get the same copies in the same order, so any difference can only
                // come from the two sorts.
                for (TKombiListe& liste : listen) liste.KopieAnhangen(&k);
            }
            listen[0].Sort(KombiVergleich);
            listen[1].NachKombiVergleichSortieren();
            std::array<std::vector<std::string>, 2> folge;
            for (std::size_t l = 0; l < 2; ++l)
                for (int i = 0; i < listen[l].Count(); ++i)
                    folge[l].push_back(listen[l].Kombination(i)->GetLinie(1));
            EXPECT_EQ(folge[0], folge[1])
                << fall.anzahl << " Kombinationen, Werte bis " << fall.bereich << ", Saat " << saat;
        }
    }
}

// The working set of a pass, emptied for the next pass, is the one a new working set is.
TEST(LinienKombinationen, LeerenGibtDenZustandEinerNeuen) {
    // Every field that the working set carries is set away from its default before Leeren, so each
    // comparison below checks a real reset.
    TLinienKombinationen k;
    k.Liste.KopieAnhangen()->SetLinie(1, "5H");
    k.Gefunden = 7;
    k.Takte.Add(std::make_unique<TLinienTakt>());
    k.Vertauscht = k.MitNachtbus = k.Abbruch = k.PrufAbbruch = true;
    k.Sackgassen.KopieAnhangen()->SetLinie(1, "6R");
    k.Leeren();
    const TLinienKombinationen neu;
    EXPECT_EQ(k.Liste.Count(), neu.Liste.Count());
    EXPECT_EQ(k.Gefunden, neu.Gefunden);
    EXPECT_EQ(k.Takte.Count(), neu.Takte.Count());
    EXPECT_EQ(k.Vertauscht, neu.Vertauscht);
    EXPECT_EQ(k.MitNachtbus, neu.MitNachtbus);
    EXPECT_EQ(k.Abbruch, neu.Abbruch);
    EXPECT_EQ(k.PrufAbbruch, neu.PrufAbbruch);
    EXPECT_EQ(k.Sackgassen.Count(), neu.Sackgassen.Count());
}

TEST(KombiListe, FreigebenWennBehaeltDieUebrigenInIhrerReihenfolge) {
    TKombiListe liste;
    for (const char* linie : {"1", "2", "3", "4", "5", "6"}) {
        const TLinienKombination k = Kombi({linie});
        liste.KopieAnhangen(&k);
    }
    std::vector<int> gesehen;
    // Positions are the original indices, and removing an entry does not shift them. "2" goes at
    // position 1, while positions 4 and 5 are still "5" and "6", leaving "1", "3" and "4".
    liste.FreigebenWenn([&](const TLinienKombination& k, int position) {
        gesehen.push_back(position);
        return k.GetLinie(1) == "2" || position >= 4;
    });
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.Kombination(0)->GetLinie(1), "1");
    EXPECT_EQ(liste.Kombination(1)->GetLinie(1), "3");
    EXPECT_EQ(liste.Kombination(2)->GetLinie(1), "4");
}

TEST_F(Statistik, HolenLaedtUndTrifftDenCache) {
    TStatistiken cache;
    int pos = -1;
    // The third argument picks the headway. Index 2 gives 30 from 10, 20, 30, 40 for T7 and for an
    // unknown line, and index 0 gives 10 for T8. A hit or a load returns 0 and sets pos to the
    // entry.
    EXPECT_EQ(cache.Holen(umgebung, "L7", 2, pos), 0);
    EXPECT_EQ(pos, 0);
    const TStatistik& s = *cache.Items(0);
    EXPECT_EQ(s.Wert1, 107);
    EXPECT_EQ(s.Wert2, 207);
    EXPECT_EQ(s.Takte.Takt("T7"), 30);
    EXPECT_EQ(s.Takte.Takt("X"), 30);
    EXPECT_EQ(cache.Holen(umgebung, "L8", 0, pos), 0);
    EXPECT_EQ(cache.Items(1)->Takte.Takt("T8"), 10);
    // A line already cached keeps its slot, so pos comes back as 0 again.
    EXPECT_EQ(cache.Holen(umgebung, "L7", 0, pos), 0);
    EXPECT_EQ(pos, 0);
    // An unknown line returns KeinEintrag, resets pos to -1 and adds no entry.
    EXPECT_EQ(cache.Holen(umgebung, "L99", 0, pos), TStatistiken::KeinEintrag);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(cache.Count(), 2);
}

TEST_F(Statistik, Die51ZeileErsetztEinenZufaelligenEintrag) {
    ZufallStellen zufall(4711);
    TStatistiken cache;
    int pos = -1;
    // Filling the 50 slots draws no random number.
    for (int n = 1; n <= 50; ++n) ASSERT_EQ(cache.Holen(umgebung, "L" + std::to_string(n), 1, pos), 0);
    EXPECT_EQ(cache.Count(), 50);
    EXPECT_EQ(zufall.Ziehungen, 0);
    // The 51st line costs exactly one draw and reuses the drawn slot. Its transfer list holds only
    // T51, and exactly one of L1 .. L50 is gone.
    ASSERT_EQ(cache.Holen(umgebung, "L51", 1, pos), 0);
    EXPECT_EQ(cache.Count(), 50);
    EXPECT_EQ(zufall.Ziehungen, 1);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(cache.Items(pos)->Linie, "L51");
    EXPECT_EQ(cache.Items(pos)->Wert1, 151);
    EXPECT_EQ(cache.Items(pos)->Takte.Count(), 1) << "the reused entry starts empty";
    int fehlend = 0;
    for (int n = 1; n <= 50; ++n) {
        bool da = false;
        for (int i = 0; i < cache.Count(); ++i) da = da || cache.Items(i)->Linie == "L" + std::to_string(n);
        fehlend += da ? 0 : 1;
    }
    EXPECT_EQ(fehlend, 1);
    // A cached line is never loaded again.
    const int vorher = pos;
    ASSERT_EQ(cache.Holen(umgebung, "L51", 1, pos), 0);
    EXPECT_EQ(pos, vorher);
    EXPECT_EQ(zufall.Ziehungen, 1);
}

TEST_F(Statistik, GleicheSaatGleichesErgebnis) {
    // The same seed gives the same surviving lines, and for these two seeds the survivors differ.
    EXPECT_EQ(Durchlauf(99), Durchlauf(99));
    EXPECT_NE(Durchlauf(99), Durchlauf(12345));
}

TEST(AlteKombinationen, TrefferNurBeiGefuelltemPassUndGleichenKenndaten) {
    TAlteKombinationenListe cache;
    TAKKenndaten schluessel;
    schluessel.StartSatz = 3;
    schluessel.Grenzen = {700, 800, 900, 1000};
    TKombiListe liste;
    const TLinienKombination k = Kombi({"1", "2"});
    liste.KopieAnhangen(&k);
    // Storing pass 2 makes room for passes 1 and 2, so Count is 2 while pass 1 holds nothing. The
    // stored flag comes back through zuWenig.
    cache.Speichern(2, liste, true, schluessel);
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_FALSE(cache.Vorhanden(1, schluessel)) << "pass 1 is empty";
    EXPECT_TRUE(cache.Vorhanden(2, schluessel));
    TKombiListe geholt;
    bool zuWenig = false;
    cache.Holen(2, geholt, zuWenig);
    EXPECT_EQ(geholt.Count(), 1);
    EXPECT_TRUE(zuWenig);

    TAKKenndaten anders;
    anders.Assign(schluessel);
    // MitVMittel is part of the key, so changing it misses.
    anders.Sonderwunsche.MitVMittel[3] = false;
    EXPECT_FALSE(cache.Vorhanden(2, anders));
    anders.Sonderwunsche.MitVMittel[3] = true;
    anders.Sonderwunsche.MaxAuslassen = 9;  // not part of the key
    EXPECT_TRUE(cache.Vorhanden(2, anders));
    anders.Sonderwunsche.SicherheitProzent = 80;
    // SicherheitProzent is part of the key. Storing under a new key empties every pass, leaving
    // one slot and losing pass 2.
    cache.Speichern(1, liste, false, anders);
    EXPECT_EQ(cache.Count(), 1) << "different keys empty every pass";
    EXPECT_FALSE(cache.Vorhanden(2, anders));
}

TEST(FertigeKombinationen, Kenndaten) {
    TFertigeKombinationen fertig;
    TOrt start, ziel;
    start.Kategorie = 2;
    start.Satznummer = 17;
    TSonderwunsche wunsche;
    // Kenndaten is set with no destination. A default TOrt still matches, because a missing place
    // counts as zeros, while an added blocked line does not match. Clear resets the key to zero.
    fertig.Kenndaten.Setzen(&start, nullptr, wunsche);
    EXPECT_TRUE(fertig.Kenndaten.Passt(&start, nullptr, wunsche));
    EXPECT_TRUE(fertig.Kenndaten.Passt(&start, &ziel, wunsche)) << "a missing place is zeros";
    wunsche.SperrLinien.Add("5");
    EXPECT_FALSE(fertig.Kenndaten.Passt(&start, nullptr, wunsche));
    fertig.Clear();
    EXPECT_EQ(fertig.Kenndaten.StartSatz, 0);
}
