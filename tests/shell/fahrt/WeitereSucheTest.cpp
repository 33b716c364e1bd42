// The further searches of the result window: the time rules of "&Früher" and "&Später", the return and
// onward journeys and the increase of the minimum transfer time.
#include <gtest/gtest.h>

#include <string>

#include "planner/anfrage/Fahrtwunsch.h"
#include "shell/fahrt/WeitereSuche.h"
#include "timetable/haltestellen/Ort.h"

namespace {

// One "&Früher" or "&Später" case: the search code, the request's first time, the time taken from
// the results (-1 where none is given) and the expected time.
struct ZeitFall {
    const char* name;
    int code;
    std::int32_t ersteZeit;
    std::int32_t suchZeit;
    std::int32_t erwartet;
    std::uint8_t zeitArt;  // the time kind afterwards (the request starts with departure)
};

class ZeitRegelTest : public ::testing::TestWithParam<ZeitFall> {};

TEST_P(ZeitRegelTest, ErsteZeitUndZeitart) {
    const ZeitFall& f = GetParam();
    TFahrtwunsch wunsch;
    wunsch.Zeit1 = f.ersteZeit;
    // Zeit2 starts at 2300 so the test can see it pulled to the same value as Zeit1.
    wunsch.Zeit2 = 2300;
    TWeitereSuche suche;
    suche.Code = f.code;
    suche.SuchZeit = f.suchZeit;
    // WeitereSucheUebernehmen returns the code it carried out, here unchanged.
    EXPECT_EQ(WeitereSucheUebernehmen(wunsch, suche), f.code);
    EXPECT_EQ(wunsch.Zeit1, f.erwartet);
    EXPECT_EQ(wunsch.Zeit2, f.erwartet) << "no time range after a further search";
    EXPECT_EQ(wunsch.ZeitArt, f.zeitArt);
}

constexpr std::uint8_t ab = TFahrtwunsch::ZeitArtAbfahrt;
constexpr std::uint8_t an = TFahrtwunsch::ZeitArtAnkunft;

// Without a result time "&Früher" goes back one hour (810 to 710) but not below 1 (30, 100 and 101
// all give 1); with a result time it searches one minute before it by arrival (900 to 859, 2400 to
// 2359). "&Später" without a result time adds one hour, capped at 2859 (830 to 930, 2759, 2800 and
// 2810 to 2859); with a result time it searches one minute after it by departure, carrying into
// the next hour (759 to 800).
INSTANTIATE_TEST_SUITE_P(
    FrueherSpaeter, ZeitRegelTest,
    ::testing::Values(ZeitFall{"FrueherLeer0030", SucheFrueher, 30, -1, 1, ab},
                      ZeitFall{"FrueherLeer0100", SucheFrueher, 100, -1, 1, ab},
                      ZeitFall{"FrueherLeer0101", SucheFrueher, 101, -1, 1, ab},
                      ZeitFall{"FrueherLeer0810", SucheFrueher, 810, -1, 710, ab},
                      ZeitFall{"FrueherAnkunft0900", SucheFrueher, 810, 900, 859, an},
                      ZeitFall{"FrueherAnkunft2400", SucheFrueher, 810, 2400, 2359, an},
                      ZeitFall{"SpaeterLeer2810", SucheSpaeter, 2810, -1, 2859, ab},
                      ZeitFall{"SpaeterLeer2800", SucheSpaeter, 2800, -1, 2859, ab},
                      ZeitFall{"SpaeterLeer2759", SucheSpaeter, 2759, -1, 2859, ab},
                      ZeitFall{"SpaeterLeer0830", SucheSpaeter, 830, -1, 930, ab},
                      ZeitFall{"SpaeterAbfahrt0759", SucheSpaeter, 600, 759, 800, ab},
                      ZeitFall{"SpaeterAbfahrt2359", SucheSpaeter, 600, 2359, 2400, ab}),
    [](const ::testing::TestParamInfo<ZeitFall>& info) { return std::string(info.param.name); });

// After an arrival search "&Später" starts one minute after the result time (815 to 816) and
// switches back to a departure search.
TEST(ZeitRegelAnkunftTest, SpaeterNachAnkunftssucheSuchtWiederNachAbfahrt) {
    TFahrtwunsch wunsch;
    wunsch.Zeit1 = 800;
    wunsch.ZeitArt = an;
    TWeitereSuche suche;
    suche.Code = SucheSpaeter;
    suche.SuchZeit = 815;
    WeitereSucheUebernehmen(wunsch, suche);
    EXPECT_EQ(wunsch.Zeit1, 816);
    EXPECT_EQ(wunsch.ZeitArt, ab);
}

// Turns a place into a stop of category 1 numbered nr, named "H" and the number.
void Haltestelle(TOrt& ort, std::int32_t nr) {
    ort.Clear();
    ort.Kategorie = 1;
    ort.Nummer = nr;
    ort.SetName("H" + std::to_string(nr));
}

// A request from stop 2 to 29 at 8.00; the window's search holds the same two stops and 17.00 as
// an arrival time.
class RueckWeiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haltestelle(*wunsch.Start, 2);
        Haltestelle(*wunsch.Ziel, 29);
        wunsch.Zeit1 = 800;
        Haltestelle(start, 2);
        Haltestelle(ziel, 29);
        suche.Start = &start;
        suche.Ziel = &ziel;
        suche.SuchZeit = 1700;
        suche.SuchZeitart = an;  // a time typed with a leading "-"
    }
    TFahrtwunsch wunsch;
    TOrt start, ziel, weiter;
    TWeitereSuche suche;
};

// The return swaps the stops, takes 1700 into both times and the arrival kind from SuchZeitart.
TEST_F(RueckWeiterTest, RueckfahrtTauschtStartUndZielUndSuchtNachAnkunft) {
    suche.Code = SucheRueckfahrt;
    EXPECT_EQ(WeitereSucheUebernehmen(wunsch, suche), SucheRueckfahrt);
    EXPECT_EQ(wunsch.Start->Nummer, 29);
    EXPECT_EQ(wunsch.Ziel->Nummer, 2);
    EXPECT_EQ(wunsch.Zeit1, 1700);
    EXPECT_EQ(wunsch.Zeit2, 1700);
    EXPECT_EQ(wunsch.ZeitArt, an);
}

// The onward journey starts at the old destination 29 and runs to the given stop 40, here as a
// departure search.
TEST_F(RueckWeiterTest, WeiterfahrtBeginntAmBisherigenZiel) {
    suche.Code = SucheWeiterfahrt;
    suche.SuchZeitart = ab;
    Haltestelle(weiter, 40);
    suche.WeiterfahrtZiel = &weiter;
    EXPECT_EQ(WeitereSucheUebernehmen(wunsch, suche), SucheWeiterfahrt);
    EXPECT_EQ(wunsch.Start->Nummer, 29);
    EXPECT_EQ(wunsch.Ziel->Nummer, 40);
    EXPECT_EQ(wunsch.ZeitArt, ab);
}

// An onward journey back to the original start 2 is carried out as a return, so the returned code
// differs from the one asked for.
TEST_F(RueckWeiterTest, WeiterfahrtZumStartIstRueckfahrt) {
    suche.Code = SucheWeiterfahrt;
    Haltestelle(weiter, 2);
    suche.WeiterfahrtZiel = &weiter;
    EXPECT_EQ(WeitereSucheUebernehmen(wunsch, suche), SucheRueckfahrt);
    EXPECT_EQ(wunsch.Start->Nummer, 29);
    EXPECT_EQ(wunsch.Ziel->Nummer, 2);
}

// A start place never given a category leaves the request's start and destination as they were,
// even though the search's destination is set to 40.
TEST_F(RueckWeiterTest, OrteOhneArtLassenDieAnfrageStehen) {
    suche.Code = SucheSpaeter;
    TOrt leer;
    Haltestelle(ziel, 40);
    suche.Start = &leer;
    WeitereSucheUebernehmen(wunsch, suche);
    EXPECT_EQ(wunsch.Start->Nummer, 2);
    EXPECT_EQ(wunsch.Ziel->Nummer, 29);
}

TEST(MehrUmstZeitTest, ErhoehungMachtDenUebergangZuKurz) {
    // 7 minutes between arrival and departure where 3 applied: 5 more make it no longer fit.
    EXPECT_EQ(MehrUmstZeitErhoehung(7, 3, 0), 5);
    // Available time equal to the applied minimum of 3, with 2 already in the table, still gives
    // one more minute.
    EXPECT_EQ(MehrUmstZeitErhoehung(3, 3, 2), 1);
    // A stop set to "no transfer time" returns to its normal minimum without an increase.
    EXPECT_EQ(MehrUmstZeitErhoehung(7, 0, KeineUmsteigezeit), 0);
}

}  // namespace
