// Two programs on one store: two store objects on one folder, each with its own index, cache and streams,
// as two running programs have them. What the first saves, the second reads again before it writes (its
// write keeps the first one's plans), shows when it opens a plan, and tells by the stored record of a key
// (the stand) when a plan it read was changed meanwhile; the first program's own saves tell it nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// A plan of two stops and one trip at the time.
std::unique_ptr<TLinienPlan> ZweiProgrammePlan(const std::string& linie, int zeit) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = 1;
    plan->SetHStAnz(2);
    plan->SetFahrtenAnzahl(1);
    plan->SetZeit(1, 1, zeit);
    plan->SetZeit(1, 2, zeit + 5);
    plan->HStNummer[1] = 1;
    plan->HStNummer[2] = 2;
    return plan;
}

bool ZweiProgrammeSchreiben(TGesamtfahrplan& g, const std::string& linie, int zeit) {
    auto plan = ZweiProgrammePlan(linie, zeit);
    return g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); });
}

// The first time of the key's plan as the store reads it; -1 when it has none.
int ZweiProgrammeZeit(TGesamtfahrplan& g, const std::string& linie) {
    TLinienPlan plan(nullptr);
    return g.LinienPlanLesen(linie, 1, plan) ? plan.GetZeit(1, 1) : -1;
}

// What the first program does while the second has the store open: the key it changes, and the first
// time of each of the lines 1H to 5H afterwards (-1: no plan).
struct TFremdeAenderung {
    const char* Name;
    std::function<void(TGesamtfahrplan&)> Aendern;
    std::string Betroffen;
    std::vector<int> Danach;
};

void PrintTo(const TFremdeAenderung& fall, std::ostream* os) {
    *os << fall.Name;
}

// 1H, 2H and 3H are stored in this order, back to back.
const std::vector<TFremdeAenderung> kFremdeAenderungen = {
    {"ein Plan in der Mitte ersetzt",
     [](TGesamtfahrplan& g) { ASSERT_TRUE(ZweiProgrammeSchreiben(g, "2H", 905)); },
     "2H",
     {800, 905, 1000, -1, 1200}},
    // The new record of the last plan ends up where the old one was: the index stays byte for byte.
    {"letzter gleich lang ersetzt",
     [](TGesamtfahrplan& g) { ASSERT_TRUE(ZweiProgrammeSchreiben(g, "3H", 1005)); },
     "3H",
     {800, 900, 1005, -1, 1200}},
    {"ein Plan hinzugefuegt",
     [](TGesamtfahrplan& g) { ASSERT_TRUE(ZweiProgrammeSchreiben(g, "4H", 1100)); },
     "4H",
     {800, 900, 1000, 1100, 1200}},
    {"ein Plan geloescht",
     [](TGesamtfahrplan& g) { ASSERT_TRUE(g.SchreibKlammer([&] { return g.DeleteLFP("1H", 1); })); },
     "1H",
     {-1, 900, 1000, -1, 1200}},
};

class GesamtfahrplanZweiProgramme : public ::testing::TestWithParam<TFremdeAenderung> {
protected:
    void SetUp() override {
        erstes.Erzeugen(ordner.Text());
        for (const auto& [linie, zeit] : {std::pair<const char*, int>{"1H", 800}, {"2H", 900}, {"3H", 1000}})
            ASSERT_TRUE(ZweiProgrammeSchreiben(erstes, linie, zeit));
        zweites.OrdnerOeffnen(ordner.Text());
    }

    TempOrdner ordner{TempOrdner::ImSpeicher{}};
    TGesamtfahrplan erstes{nullptr};
    TGesamtfahrplan zweites{nullptr};
};

}  // namespace

TEST_P(GesamtfahrplanZweiProgramme, DasZweiteBautAufDemStandDesErsten) {
    const TFremdeAenderung& fall = GetParam();
    const std::string unberuehrt = fall.Betroffen == "2H" ? "3H" : "2H";
    const TPlanStand gelesen = zweites.GespeicherterStand(fall.Betroffen, 1);
    const TPlanStand unberuehrtGelesen = zweites.GespeicherterStand(unberuehrt, 1);
    EXPECT_EQ(gelesen.Gespeichert, fall.Betroffen != "4H");
    const std::string indexVorher = ordner.Lesen("ALLE-LFP.IND");

    fall.Aendern(erstes);
    if (fall.Betroffen == "3H") {
        ASSERT_EQ(ordner.Lesen("ALLE-LFP.IND"), indexVorher) << "the case it stands for";
    }
    // The first program's own save tells it nothing.
    EXPECT_FALSE(erstes.FremdGeaendert());
    EXPECT_FALSE(erstes.FremdeAenderungenLaden());
    EXPECT_EQ(zweites.FremdGeaendert(), fall.Betroffen != "3H");

    // In its write bracket the second program sees the key changed and the other key as it read it, and
    // its write keeps what the first one saved.
    TPlanStand imSchreiben;
    TPlanStand unberuehrtImSchreiben;
    auto eigener = ZweiProgrammePlan("5H", 1200);
    ASSERT_TRUE(zweites.SchreibKlammer([&] {
        imSchreiben = zweites.GespeicherterStand(fall.Betroffen, 1);
        unberuehrtImSchreiben = zweites.GespeicherterStand(unberuehrt, 1);
        return zweites.LinienPlanSchreiben(*eigener);
    }));
    EXPECT_NE(imSchreiben, gelesen);
    EXPECT_EQ(imSchreiben, erstes.GespeicherterStand(fall.Betroffen, 1));
    EXPECT_EQ(unberuehrtImSchreiben, unberuehrtGelesen);

    TGesamtfahrplan drittes(nullptr);
    drittes.OrdnerOeffnen(ordner.Text());
    std::vector<int> zeiten;
    for (const char* linie : {"1H", "2H", "3H", "4H", "5H"})
        zeiten.push_back(ZweiProgrammeZeit(drittes, linie));
    EXPECT_EQ(zeiten, fall.Danach);
    EXPECT_EQ(drittes.Index.Count(), 5 - static_cast<int>(std::count(zeiten.begin(), zeiten.end(), -1)));
}

TEST_P(GesamtfahrplanZweiProgramme, DasZweiteZeigtBeimOeffnenWasDasErsteGespeichertHat) {
    const TFremdeAenderung& fall = GetParam();
    const int vorher = ZweiProgrammeZeit(zweites, fall.Betroffen);
    fall.Aendern(erstes);
    // Until it looks, the second program reads the files as it opened them.
    EXPECT_EQ(ZweiProgrammeZeit(zweites, fall.Betroffen), vorher);
    EXPECT_TRUE(zweites.FremdeAenderungenLaden());
    EXPECT_TRUE(zweites.GetStreamOffen());
    const std::vector<std::string> linien = {"1H", "2H", "3H", "4H"};
    for (std::size_t i = 0; i < linien.size(); ++i)
        EXPECT_EQ(ZweiProgrammeZeit(zweites, linien[i]), fall.Danach[i]) << linien[i];
    EXPECT_EQ(zweites.GespeicherterStand(fall.Betroffen, 1), erstes.GespeicherterStand(fall.Betroffen, 1));
    EXPECT_FALSE(zweites.FremdeAenderungenLaden());
}

INSTANTIATE_TEST_SUITE_P(Faelle, GesamtfahrplanZweiProgramme, ::testing::ValuesIn(kFremdeAenderungen),
                         [](const ::testing::TestParamInfo<TFremdeAenderung>& info) {
                             return TestFallName(info.index, info.param.Name);
                         });

TEST(GesamtfahrplanZweiProgrammeEigenes, EigeneSpeicherungenAendernDenStandNurUmDasGeschriebene) {
    TempOrdner ordner{TempOrdner::ImSpeicher{}};
    TGesamtfahrplan g(nullptr);
    g.Erzeugen(ordner.Text());
    EXPECT_FALSE(g.GespeicherterStand("1H", 1).Gespeichert);
    ASSERT_TRUE(ZweiProgrammeSchreiben(g, "1H", 800));
    ASSERT_TRUE(ZweiProgrammeSchreiben(g, "2H", 900));
    const TPlanStand erster = g.GespeicherterStand("1H", 1);
    EXPECT_TRUE(erster.Gespeichert);
    EXPECT_EQ(erster.Linie, "1H");
    // Rewriting 1H moves it behind 2H when the gap is removed; its record's bytes stay what they were.
    ASSERT_TRUE(ZweiProgrammeSchreiben(g, "1H", 800));
    EXPECT_EQ(g.GespeicherterStand("1H", 1), erster);
    EXPECT_FALSE(g.FremdGeaendert());
    ASSERT_TRUE(ZweiProgrammeSchreiben(g, "1H", 805));
    EXPECT_NE(g.GespeicherterStand("1H", 1), erster);
    EXPECT_FALSE(g.FremdGeaendert());
    EXPECT_FALSE(g.FremdeAenderungenLaden());
}
