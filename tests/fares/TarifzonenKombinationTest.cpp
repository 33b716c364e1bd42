// Zone combinations of season tickets: the validity-area code and text of a combination for every row of
// the code table (also the ring codes of the later fare periods), the codes that cover it, its rings and
// sort key, equality, the list without repeats and its order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fares/TarifzonenKombination.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/text/Namenstabellen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/TestNamen.h"
#include "timetable/GlobaleObjekte.h"

namespace {

std::unique_ptr<TTarifzonenKombination> Kombination(std::initializer_list<std::int32_t> zonen) {
    return std::make_unique<TTarifzonenKombination>(zonen);
}

struct TGeltungsFall {
    std::vector<std::int32_t> Zonen;
    int Periode;
    int Code;
    std::string Text;
};

class GeltungsbereichTest : public testing::TestWithParam<TGeltungsFall> {
protected:
    GeltungsbereichTest() { GlobaleObjekteAnlegen(); }
    ~GeltungsbereichTest() override { GlobaleObjekteFreigeben(); }
};

}  // namespace

TEST_P(GeltungsbereichTest, CodeUndText) {
    const TGeltungsFall& f = GetParam();
    GrundEinstellungen->TarifPeriode = f.Periode;
    TTarifzonenKombination k;
    for (auto z : f.Zonen) k.Add(z);
    EXPECT_EQ(k.Geltungsbereich(), f.Code);
    EXPECT_EQ(k.GeltungsbereichText(), f.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Codetabelle, GeltungsbereichTest,
    testing::Values(
        // Codes 4 and 17 take the names of the table GeltungsbereichNamen, the others build their text.
        // One core zone: code 2, the text keeps the blank after the zone before " + ".
        TGeltungsFall{{105}, 13, 2, "Tarifzone 105  + 1 angrenzende Tarifzone"},
        TGeltungsFall{{605}, 13, 1, "Tarifzone 605"}, TGeltungsFall{{605, 701}, 13, 2, "Tarifzonen 605 701"},
        TGeltungsFall{{105, 605}, 13, 2, "Tarifzonen 105 605"},
        TGeltungsFall{{105, 205, 305}, 13, 3, "Tarifzonen 105 205 305"},
        TGeltungsFall{{105, 205, 305, 405}, 13, 4, "Varnholm AB"},
        TGeltungsFall{{105, 205, 305, 605}, 13, 5, "Tarifzonen 105 205 305 605"},
        TGeltungsFall{{105, 205, 305, 405, 605}, 13, 6, "Varnholm AB + Tarifzone 605"},
        // Core zones first, then the outer ones, whatever the order in the combination.
        TGeltungsFall{{605, 105, 701, 205, 305}, 13, 7, "Tarifzonen 105 205 305 605 701"},
        TGeltungsFall{{105, 205, 305, 405, 605, 701}, 13, 8, "Varnholm AB + Tarifzonen 605 701"},
        TGeltungsFall{{105, 205, 305, 605, 701, 801}, 13, 9, "Tarifzonen 105 205 305 605 701 801"},
        TGeltungsFall{{105, 205, 305, 405, 605, 701, 801}, 13, 10, "Varnholm AB + Tarifzonen 605 701 801"},
        TGeltungsFall{{105, 205, 305, 605, 701, 801, 901}, 13, 11, "Tarifzonen 105 205 305 605 701 801 901"},
        TGeltungsFall{
            {105, 205, 305, 405, 505, 605, 701, 702}, 13, 10, "Varnholm AB + Tarifzonen 605 701 702"},
        TGeltungsFall{{}, 13, 4, "Varnholm AB"},
        // Eight zones, four of them outer: five rings until period 13, then by the number of rings.
        TGeltungsFall{{105, 205, 305, 405, 605, 701, 801, 901}, 13, 14, "5 Tarifringe"},
        TGeltungsFall{{105, 205, 305, 405, 605, 701, 801, 901}, 14, 14, "Tarifringe A B C D E"},
        TGeltungsFall{{105, 106, 107, 305, 605, 606, 607, 608}, 14, 12, "Tarifringe A B C"},
        TGeltungsFall{{105, 305, 605, 701, 702, 703, 704, 705}, 14, 13, "Tarifringe A B C D"},
        TGeltungsFall{{105, 205, 305, 405, 605, 701, 1001, 1101}, 15, 15, "Tarifringe A B C D F G"},
        TGeltungsFall{{105, 305, 605, 701, 801, 1001, 1101, 1201}, 16, 17, "Gesamtnetz"},
        TGeltungsFall{{105, 305, 605, 701, 801, 1001, 1101, 1102, 1103}, 16, 16, "Tarifringe A B C D E F G"},
        // A zone without a ring: no ring count, the whole network.
        TGeltungsFall{{105, 205, 305, 405, 605, 701, 801, 5000}, 14, 17, "Gesamtnetz"}),
    [](const testing::TestParamInfo<TGeltungsFall>& info) {
        std::string text = std::to_string(info.param.Code);
        for (auto z : info.param.Zonen) text += " " + std::to_string(z);
        return TestFallName(info.index, "Code " + text + " P" + std::to_string(info.param.Periode), 48);
    });

TEST(GeltungsbereichNamenTest, OhneEinstellungenGiltDieFruehePeriode) {
    ASSERT_EQ(GrundEinstellungen, nullptr);
    EXPECT_EQ(AktuelleTarifPeriode(), -1);
    auto k = Kombination({105, 205, 305, 405, 605, 701, 801, 901});
    EXPECT_EQ(k->Geltungsbereich(), 14);
    EXPECT_EQ(k->GeltungsbereichText(), "5 Tarifringe");
}

TEST(TarifzonenKombinationTest, ZaehltKernAussenUndRinge) {
    auto k = Kombination({105, 305, 605, 701, 702});
    EXPECT_EQ(k->KernbereichAnzahl(), 2);
    EXPECT_EQ(k->AussenAnzahl(), 3);
    EXPECT_EQ(k->Ringanzahl(), 4);
    EXPECT_EQ(k->ZonenText(), "105 305 605 701 702");
    EXPECT_EQ(Kombination({0, 105})->ZonenText(), "000 105");
    EXPECT_EQ(Kombination({105, 5000})->Ringanzahl(), 0);
    EXPECT_EQ(Kombination({})->Ringanzahl(), 0);
}

TEST(TarifzonenKombinationTest, GleichNurBeiGleicherFolge) {
    auto a = Kombination({305, 401});
    EXPECT_TRUE(a->IstGleich(Kombination({305, 401}).get()));
    EXPECT_FALSE(a->IstGleich(Kombination({401, 305}).get()));
    EXPECT_FALSE(a->IstGleich(Kombination({305}).get()));
    EXPECT_FALSE(a->IstGleich(nullptr));
}

TEST(TarifzonenKombinationTest, ListeOhneGleicheUndTiefeKopie) {
    TTarifzonenKombinationen liste;
    EXPECT_TRUE(liste.HinzufugenEindeutig(Kombination({401, 305})));
    EXPECT_TRUE(liste.HinzufugenEindeutig(Kombination({305, 401})));
    EXPECT_FALSE(liste.HinzufugenEindeutig(Kombination({401, 305})));
    EXPECT_FALSE(liste.HinzufugenEindeutig(nullptr));
    ASSERT_EQ(liste.Count(), 2);

    TTarifzonenKombinationen kopie;
    kopie.HinzufugenEindeutig(Kombination({999}));
    kopie.Assign(&liste);
    ASSERT_EQ(kopie.Count(), 2);
    EXPECT_NE(kopie.Items(0), liste.Items(0));
    EXPECT_TRUE(kopie.Items(1)->IstGleich(liste.Items(1)));
    liste.Items(0)->Put(0, 111);
    EXPECT_EQ(kopie.Items(0)->Get(0), 401);

    kopie.Assign(nullptr);
    EXPECT_EQ(kopie.Count(), 0);
}

namespace {

std::vector<int> Codes(const TTarifzonenKombination& k) {
    TIntegerList liste;
    liste.Add(99);  // emptied first
    k.Zeitkartenarten(liste);
    std::vector<int> codes;
    for (int i = 0; i < liste.Count(); ++i) codes.push_back(liste[i]);
    return codes;
}

}  // namespace

TEST_F(GeltungsbereichTest, ZeitkartenartenDieDieKombinationAbdecken) {
    GrundEinstellungen->TarifPeriode = 14;
    // One core zone: code 2, then every larger area and all ring codes.
    EXPECT_EQ(Codes(*Kombination({105})),
              (std::vector<int>{2, 3, 4, 6, 8, 10, 5, 7, 9, 11, 12, 13, 14, 15, 16, 17}));
    // One outer zone: code 1 first, then 2 and the rest.
    EXPECT_EQ(Codes(*Kombination({605})),
              (std::vector<int>{1, 2, 3, 6, 8, 10, 5, 7, 9, 11, 12, 13, 14, 15, 16, 17}));
    // Two outer zones of rings C and D: codes 4 and 6 do not cover them; rings from 2 on.
    EXPECT_EQ(Codes(*Kombination({605, 701})),
              (std::vector<int>{2, 3, 8, 10, 5, 7, 9, 11, 12, 13, 14, 15, 16, 17}));
    // A zone without a ring: the list ends after the zone codes.
    EXPECT_EQ(Codes(*Kombination({105, 5000})), (std::vector<int>{2, 3, 6, 8, 10, 5, 7, 9, 11}));
    // Six rings (A B C D F G) in period 14: only codes 15 to 17 of the ring codes.
    EXPECT_EQ(Codes(*Kombination({105, 205, 305, 405, 605, 701, 1001, 1101})),
              (std::vector<int>{15, 16, 17}));
    // The whole network covers nothing else but itself and is listed once.
    EXPECT_EQ(Codes(*Kombination({105, 305, 605, 701, 801, 1001, 1101, 1201})), (std::vector<int>{17}));
}

TEST(TarifzonenKombinationTest, TarifringeMitBuchstaben) {
    TMyStringList ringe;
    ringe.Add("alt");
    EXPECT_EQ(Kombination({701, 105, 605, 702})->Tarifringe(&ringe), 3);
    EXPECT_EQ(ringe.GetSpaceText(), "A C D");
    EXPECT_EQ(Kombination({105, 5000})->Tarifringe(&ringe), 0);
    EXPECT_EQ(ringe.Count(), 0);
    EXPECT_EQ(Kombination({105})->Tarifringe(nullptr), 1);
}

TEST(TarifzonenKombinationTest, SortierwertUndSortieren) {
    // Middle digits of three-character zone texts: 105 -> 0, 215 -> 1, 391 -> 9; "000" -> 0; 1101 and 5 none.
    EXPECT_EQ(Kombination({105, 215, 391})->Sortierwert(), 10);
    EXPECT_EQ(Kombination({0, 1101, 5})->Sortierwert(), 0);
    EXPECT_EQ(Kombination({})->Sortierwert(), 0);

    TTarifzonenKombinationen liste;
    liste.HinzufugenEindeutig(Kombination({391}));  // 9
    liste.HinzufugenEindeutig(Kombination({215}));  // 1
    liste.HinzufugenEindeutig(Kombination({105}));  // 0
    liste.HinzufugenEindeutig(Kombination({321}));  // 2
    liste.Sortieren();
    std::vector<int> werte;
    for (int i = 0; i < liste.Count(); ++i) werte.push_back(liste.Items(i)->Sortierwert());
    EXPECT_EQ(werte, (std::vector<int>{0, 1, 2, 9}));

    // Equal keys are not kept in order: the quicksort's middle pivot exchanges two equal combinations.
    TTarifzonenKombinationen gleich;
    gleich.HinzufugenEindeutig(Kombination({106}));
    gleich.HinzufugenEindeutig(Kombination({105}));
    gleich.Sortieren();
    EXPECT_EQ(gleich.Items(0)->ZonenText(), "105");
    EXPECT_EQ(gleich.Items(1)->ZonenText(), "106");
}
