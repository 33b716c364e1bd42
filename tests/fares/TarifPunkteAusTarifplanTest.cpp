// A leg's tariff points from the tariff plan of its line: the block that covers the stop sequence (strict
// blocks refuse a leg that skips a row, loose ones make the skipped rows points between stops), the values
// of every point, the part routes with their corrections at the ends of the leg, plans of type 9, and the
// inserted points worth showing.
#include <gtest/gtest.h>

#include <vector>

#include "fares/TarifPunkte.h"
#include "tests/fares/TarifPunkteTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

constexpr int kPseudo = 40;  // the fare-stage pseudo stop of these tests

TIntegerList Folge(std::initializer_list<std::int32_t> h) {
    return TIntegerList(h);
}

class TarifplanTest : public ::testing::Test {
protected:
    TarifplanTest() : FAlteZahlgrenze(ErsteZahlgrenzeHSt) { ErsteZahlgrenzeHSt = kPseudo; }
    ~TarifplanTest() override { ErsteZahlgrenzeHSt = FAlteZahlgrenze; }

    TLinienPlan& Plan(const std::vector<TTestZeile>& zeilen, int vtag = 8) {
        PlanFuellen(plan, zeilen, vtag);
        plan.Geltungszeit = "J26";
        return plan;
    }
    // Stops 1 to 5 in a block of running numbers from lauf on, fare stages 5 at stop 2 and 6 at stop 5.
    void FuenfHaltestellen(int lauf) {
        Plan({{1, Block8(lauf, 0, {1}, {105}, {1}, {2})},
              {2, Block8(lauf + 1, 5, {1, 100}, {105, 106}, {1}, {2})},
              {3, Block8(lauf + 2, 0, {1}, {106}, {1}, {2})},
              {4, Block8(lauf + 3, 0, {1}, {106}, {1}, {2})},
              {5, Block8(lauf + 4, 6, {2}, {606}, {3}, {2, 4})}});
    }
    static std::vector<int> Haltestellen(const TTarifPunkte& p) {
        std::vector<int> h;
        for (int i = 0; i < p.Count(); ++i) h.push_back(p.Items(i)->Nummer);
        return h;
    }
    static std::vector<std::pair<int, int>> Teilstrecken(const TTarifPunkte& p) {
        std::vector<std::pair<int, int>> t;
        for (int i = 0; i < p.Count(); ++i)
            t.emplace_back(p.Items(i)->Teilstrecke1, p.Items(i)->Teilstrecke2);
        return t;
    }

    std::unique_ptr<THaltestellen> haltestellen = TestHaltestellen({"A", "B", "C", "D", "E", "F"});
    TLinienPlan plan{haltestellen.get()};
    TTarifPunkte punkte;

private:
    std::int32_t FAlteZahlgrenze;
};

using TPunktPaare = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(TarifplanTest, PunkteMitIhrenWerten) {
    FuenfHaltestellen(1);
    plan.ZugeordneteHStNummer[3] = 6;  // the shown stop of row 3
    plan.SetFett(2, true);
    THStTeilstrecken weg;
    punkte.Abfahrtszeit = 700;  // cleared by the fill
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({2, 6, 4}), false, &weg));
    EXPECT_EQ(punkte.Tarifart, 8);
    EXPECT_EQ(punkte.Fahrplanperiode, "J26");
    EXPECT_EQ(punkte.Abfahrtszeit, -1);
    EXPECT_EQ(Haltestellen(punkte), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(punkte.Items(1)->AnzeigeNummer, 6);
    EXPECT_EQ(punkte.Items(0)->Reserve, 1) << "the bold flag of the row";
    EXPECT_EQ(punkte.Items(1)->Reserve, 0);
    const TTarifPunkt& b = *punkte.Items(0);
    EXPECT_EQ(b.Zahlgrenze, 5);
    EXPECT_EQ(b.Tarifbereiche, (TTarifWerte{2, {1, 100, -1, -1}}));
    EXPECT_EQ(b.Tarifzonen, (TTarifWerte{2, {105, 106, -1, -1}}));
    EXPECT_EQ(b.Tarifringe, (TTarifWerte{1, {1, -1, -1, -1}}));
    EXPECT_EQ(b.Kreise, (TTarifWerte{1, {2, -1, -1, -1}}));
    // The whole tariff route with its part routes: the stretch before fare stage 5 is part route 4.
    EXPECT_EQ(weg.Haltestellen.GetSpaceText(), "1 2 3 4 5");
    TPunktPaare paare;
    for (int i = 0; i < weg.Nummern.Count(); ++i)
        paare.emplace_back(weg.Nummern.Get(i).A, weg.Nummern.Get(i).B);
    EXPECT_EQ(paare, (TPunktPaare{{4, -1}, {5, 4}, {5, -1}, {5, -1}, {5, -1}}));
}

TEST_F(TarifplanTest, TeilstreckenMitKorrekturenAnDenEnden) {
    FuenfHaltestellen(1);
    // Boarding at fare stage 2: the part route 4 that ends there is not travelled.
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({2, 3}), false, nullptr));
    EXPECT_EQ(Teilstrecken(punkte), (TPunktPaare{{5, -1}, {5, -1}}));
    // Alighting at fare stage 2: the leg stays in part route 4.
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({1, 2}), false, nullptr));
    EXPECT_EQ(Teilstrecken(punkte), (TPunktPaare{{4, -1}, {4, -1}}));
    // Across the fare stage: both part routes.
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({1, 2, 3}), false, nullptr));
    EXPECT_EQ(Teilstrecken(punkte), (TPunktPaare{{4, -1}, {5, 4}, {5, -1}}));
}

TEST_F(TarifplanTest, StrengerBlockVerweigertUebersprungeneZeile) {
    FuenfHaltestellen(1);
    punkte.Tarifart = 8;
    EXPECT_FALSE(punkte.AusTarifplanErmitteln(plan, Folge({1, 3}), false, nullptr));
    EXPECT_EQ(punkte.Count(), 0);
    EXPECT_EQ(punkte.Tarifart, 0);
    // In the other direction the route does not run either.
    EXPECT_FALSE(punkte.AusTarifplanErmitteln(plan, Folge({3, 2}), false, nullptr));
}

TEST_F(TarifplanTest, LockererBlockMachtUebersprungeneZeileZumZwischenpunkt) {
    FuenfHaltestellen(1000);
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({1, 3}), false, nullptr));
    EXPECT_EQ(Haltestellen(punkte), (std::vector<int>{1, kPseudo, 3}));
    EXPECT_EQ(punkte.Items(1)->AnzeigeNummer, kPseudo);
    // The skipped row still gives its tariff data.
    EXPECT_EQ(punkte.Items(1)->Zahlgrenze, 5);
    EXPECT_EQ(punkte.Items(1)->Tarifzonen.Anzahl, 2);
}

TEST_F(TarifplanTest, ZahlgrenzenZeilenWerdenImStrengenBlockMitgezaehlt) {
    Plan({{1, Block8(1, 0, {}, {105})},
          {kPseudo, Block8(2, 3, {}, {105, 106})},
          {2, Block8(3, 0, {}, {106})}});
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({1, 2}), false, nullptr));
    EXPECT_EQ(Haltestellen(punkte), (std::vector<int>{1, kPseudo, 2}));
    EXPECT_EQ(punkte.Items(1)->Zahlgrenze, 3);
}

TEST_F(TarifplanTest, ErsterPassenderBlockGewinnt) {
    // Block 1 runs 1-2-3, block 2 runs 4-2-3 and 3-5; the first block covering the leg gives the values.
    Plan({{1, Verbunden(Block8(1, 0, {}, {101}), Block8(-1, -1, {}, {}))},
          {2, Verbunden(Block8(2, 0, {}, {102}), Block8(2, 0, {}, {202}))},
          {3, Verbunden(Block8(3, 0, {}, {103}), Block8(3, 0, {}, {203}))},
          {4, Verbunden(Block8(-1, -1, {}, {}), Block8(1, 0, {}, {204}))}});
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({2, 3}), false, nullptr));
    EXPECT_EQ(punkte.Items(0)->Tarifzonen.Werte[0], 102);
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({4, 2}), false, nullptr));
    EXPECT_EQ(Haltestellen(punkte), (std::vector<int>{4, 2}));
    EXPECT_EQ(punkte.Items(1)->Tarifzonen.Werte[0], 202);
}

TEST_F(TarifplanTest, SpaetesterAnfangGewinnt) {
    // A loop that passes stop 2 twice; the leg 2-4 starts at the second pass.
    Plan({{1, Block8(1000, 0, {}, {101})},
          {2, Block8(1001, 0, {}, {102})},
          {3, Block8(1002, 0, {}, {103})},
          {2, Block8(1003, 0, {}, {112})},
          {4, Block8(1004, 0, {}, {104})}});
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({2, 4}), false, nullptr));
    EXPECT_EQ(Haltestellen(punkte), (std::vector<int>{2, 4}));
    EXPECT_EQ(punkte.Items(0)->Tarifzonen.Werte[0], 112);
}

TEST_F(TarifplanTest, KuerzenLaesstUnbekannteHaltestellenAnDenEndenWeg) {
    FuenfHaltestellen(1);
    EXPECT_FALSE(punkte.AusTarifplanErmitteln(plan, Folge({6, 2, 3, 6}), false, nullptr));
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({6, 2, 3, 6}), true, nullptr));
    EXPECT_EQ(Haltestellen(punkte), (std::vector<int>{2, 3}));
}

TEST_F(TarifplanTest, PlanOhneSpaltenUndUnvollstaendigerBlock) {
    Plan({{1, {}}, {2, {}}});
    ASSERT_EQ(plan.GetFahrtenAnzahl(), 0);
    EXPECT_FALSE(punkte.AusTarifplanErmitteln(plan, Folge({1, 2}), false, nullptr));
    EXPECT_EQ(punkte.Count(), 0);
    // A block of one column: running numbers only, no fare-stage data.
    Plan({{1, {1}}, {2, {2}}});
    THStTeilstrecken weg;
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({1, 2}), false, &weg));
    EXPECT_EQ(punkte.Items(0)->Zahlgrenze, -1);
    EXPECT_EQ(punkte.Items(1)->Tarifzonen.Anzahl, 0);
    EXPECT_EQ(weg.Nummern.Get(1), (TTeilstreckenPaar{-1, -1}));
}

TEST_F(TarifplanTest, PlanDesTyps9) {
    // Blocks of 10: running number, marker, four areas, four zones.
    Plan({{1, {1, 0, 1, 2, 3, 4, 105, 106, 107, 108}}, {2, {2, 7, 5, -1, -1, -1, 509, -1, -1, -1}}}, 9);
    ASSERT_TRUE(punkte.AusTarifplanErmitteln(plan, Folge({1, 2}), false, nullptr));
    EXPECT_EQ(punkte.Tarifart, 9);
    EXPECT_EQ(punkte.Items(0)->Tarifbereiche, (TTarifWerte{4, {1, 2, 3, 4}}));
    EXPECT_EQ(punkte.Items(0)->Tarifzonen, (TTarifWerte{4, {105, 106, 107, 108}}));
    EXPECT_EQ(punkte.Items(0)->Tarifringe.Anzahl, 0);
    EXPECT_EQ(punkte.Items(1)->Zahlgrenze, 7);
    EXPECT_EQ(punkte.Items(1)->Tarifzonen.Werte[0], 509);
}

// ---- inserted points worth showing ----

TEST_F(TarifplanTest, TarifgrenzpunkteVor) {
    // Stop 1 in zone 101, then three points between stops, then stop 2 in zone 102.
    auto r = Route({{.Hst = 1, .Zonen = {101}},
                    {.Hst = kPseudo, .Zonen = {101, 103}},
                    {.Hst = kPseudo, .Zonen = {101, 102, 103}},
                    {.Hst = kPseudo, .Zonen = {102}},
                    {.Hst = 2, .Zonen = {102}}});
    TIntegerList liste;
    liste.Add(77);
    // The point with zones 101 and 103 tells something; the one with all three zones covers both
    // neighbours, the last one repeats stop 2's zone.
    ASSERT_TRUE(r->TarifgrenzpunkteVor(4, liste));
    EXPECT_EQ(liste.GetSpaceText(), "1");
    // Without points between stops nothing is worth showing.
    auto ohne = Route({{.Hst = 1, .Zonen = {101}}, {.Hst = 2, .Zonen = {102}}});
    EXPECT_FALSE(ohne->TarifgrenzpunkteVor(1, liste));
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_FALSE(r->TarifgrenzpunkteVor(0, liste));
}
