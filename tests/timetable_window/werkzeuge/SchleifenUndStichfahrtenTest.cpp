// Loop and branch trips: the classes of stop sequences, the merging of routes per line and the report,
// on small stores written with the system's own writer.
#include <gtest/gtest.h>

#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable_window/werkzeuge/SchleifenUndStichfahrten.h"

TEST(SchleifenUndStichfahrten, FahrtwegArten) {
    enum : std::int32_t { A = 1, B, C, D };
    struct TFall {
        std::vector<std::int32_t> Folge;
        int Art;
    };
    for (const TFall& fall :
         {TFall{{A, B, C, B, A}, 4}, TFall{{A, B, C, D, B, A}, 3}, TFall{{A, B, C, D, A}, 2},
          TFall{{A, B, C}, 1}, TFall{{A, B, A, B}, 0}, TFall{{A}, 0}, TFall{{A, B, A}, 4},
          TFall{{A, B, C, A}, 2}, TFall{{A, B, B, A}, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(fall.Folge));
        EXPECT_EQ(FahrtwegArt(fall.Folge), fall.Art);
    }
}

TEST(SchleifenUndStichfahrten, EnthalteneFahrtwegeVerschmelzen) {
    TSSFFahrtwege wege;
    wege.Aufnehmen({2, 3});
    wege.Aufnehmen({1, 2, 3, 2, 1});  // contains the first: takes it over with its class
    ASSERT_EQ(wege.Count(), 1);
    EXPECT_EQ(wege.Items(0)->Art, 4);
    wege.Aufnehmen({1, 2, 3});  // part of the longer one: dropped
    EXPECT_EQ(wege.Count(), 1);
    wege.Aufnehmen({5, 6});
    EXPECT_EQ(wege.Count(), 2);
}

namespace {

// A plan of the key whose single trip runs over the stops in order (one minute apart).
std::unique_ptr<TLinienPlan> Rundfahrt(const std::string& linie, int vtag, const std::vector<int>& stops) {
    std::vector<TTestPlanZeile> zeilen;
    for (std::size_t i = 0; i < stops.size(); ++i) zeilen.push_back({stops[i], {700 + static_cast<int>(i)}});
    return FahrplanTestSystem::Plan(linie, vtag, zeilen);
}

}  // namespace

TEST(SchleifenUndStichfahrten, DurchsuchenUndBericht) {
    FahrplanTestSystem system;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(Rundfahrt("1H", 1, {1, 2, 3}));
    plaene.push_back(Rundfahrt("1R", 1, {3, 2, 1}));
    plaene.push_back(Rundfahrt("2H", 1, {1, 2, 3, 4, 1}));
    plaene.push_back(Rundfahrt("3H", 2, {1, 2, 3, 4, 2, 1}));
    plaene.push_back(Rundfahrt("4H", 3, {1, 2, 3, 2, 1}));
    auto xxx = Rundfahrt("5H", 1, {1, 2, 1, 2});
    xxx->Geltungszeit = "XXX";
    plaene.push_back(std::move(xxx));
    auto aus = Rundfahrt("6H", 1, {1, 2, 1, 2});
    aus->SetFahrtAktiv(1, false);
    plaene.push_back(std::move(aus));
    plaene.push_back(Rundfahrt("7H", 8, {1, 2, 1, 2}));  // not a type 1 to 3
    // A stop of two rows (arrival and departure) counts once.
    plaene.push_back(Rundfahrt("8H", 1, {1, 2, 2, 3}));
    system.Speichern(std::move(plaene));

    TSSFLinien linien;
    std::vector<std::string> meldungen;
    linien.Durchsuchen(*Gesamtfahrplan, [&](const std::string& t) { meldungen.push_back(t); });
    ASSERT_EQ(linien.Count(), 6);  // 1, 2, 3, 4, 6 (its trip deactivated), 8
    EXPECT_EQ(linien.Finden("1")->Count(), 2);
    EXPECT_EQ(linien.Finden("6")->Count(), 0);
    EXPECT_EQ(linien.Finden("8")->Items(0)->Haltestellen, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(linien.IndexOf("5"), -1);
    EXPECT_EQ(meldungen.front(), "Linie: 1H");
    EXPECT_EQ(linien.Bericht(),
              "6 Fahrtwege auf 6 Linien gefunden:\r3 normale\r1 ringförmig (2 ...)\r"
              "1 lolliförmig (3 ...)\r1 jojoförmig (4 ...)\r0 andere");
    // No plan stays pinned.
    for (int i = 0; i < Gesamtfahrplan->Cache.Count(); ++i)
        EXPECT_EQ(Gesamtfahrplan->Cache.Sperre(Gesamtfahrplan->Cache.GetPlan(i).get()), 0);
}

TEST(SchleifenUndStichfahrten, BerichtNenntHoechstensZehnLinien) {
    FahrplanTestSystem system;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    for (int i = 1; i <= 12; ++i) plaene.push_back(Rundfahrt(std::to_string(i) + "H", 1, {1, 2, 3, 1}));
    system.Speichern(std::move(plaene));
    TSSFLinien linien;
    linien.Durchsuchen(*Gesamtfahrplan, nullptr);
    EXPECT_EQ(linien.Bericht(),
              "12 Fahrtwege auf 12 Linien gefunden:\r0 normale\r12 ringförmig (1 2 3 4 5 6 7 8 9 "
              "10 ...)\r0 lolliförmig ( ...)\r0 jojoförmig ( ...)\r0 andere");
}
