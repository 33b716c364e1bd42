// The rows of the calendar with school holidays: marks per state, week, day of the year, weekday, colours,
// the legend of the states and the row of a date.
#include <gtest/gtest.h>

#include "foundation/zeit/Datum.h"
#include "shell/anfrage/SchultageRaster.h"
#include "tests/shell/TagEingabeKalender.h"

namespace {

TEST(SchultageRasterTest, MarkenJeWert) {
    TKalenderzeilendaten zeile;
    zeile.Sondertage.SetWert(1, TSondertagesatz::kGilt);
    zeile.Sondertage.SetWert(2, TSondertagesatz::kGiltNicht);
    zeile.Sondertage.SetWert(3, TSondertagesatz::kUndefiniert);
    EXPECT_EQ(SchultagMarke(zeile, 1), " ");  // school day
    EXPECT_EQ(SchultagMarke(zeile, 2), "F");  // holidays
    EXPECT_EQ(SchultagMarke(zeile, 3), "?");
    EXPECT_EQ(SchultagMarke(zeile, 4), " ");  // beyond the line's values
}

TEST(SchultageRasterTest, ZeilenDesKalenders) {
    TagEingabeKalender k;
    const auto zeilen = k.kalender.AlleZeilenLesen();
    ASSERT_TRUE(zeilen);
    ASSERT_EQ(zeilen->Count(), 61);
    EXPECT_EQ(SchultageKopfTexte(&k.schultage),
              (std::vector<std::string>{"KW", "KT", "Tag", "Datum", "NI", "HB", "Fahrplan"}));
    EXPECT_EQ(SchultageSpaltenBreiten(&k.schultage), (std::vector<int>{24, 24, 32, 72, 32, 32, 72}));
    // Monday 2 March: week 10, day 61, Bremen undefined.
    const TKalenderzeilendaten& montag = *zeilen->Items(1);
    EXPECT_EQ(SchultageZeilenTexte(montag, &k.schultage),
              (std::vector<std::string>{"10", "61", "Mo", "02.03.2026", " ", "?", "2026"}));
    EXPECT_EQ(SchultageSchrift(montag), TKalenderSchrift::Normal);
    // Good Friday: holidays in both states, red.
    const int karfreitag = SchultageZeileVonDatum(*zeilen, DatumKodieren(2026, 4, 3));
    EXPECT_EQ(karfreitag, 34);
    const TKalenderzeilendaten& feiertag = *zeilen->Items(karfreitag - 1);
    EXPECT_EQ(SchultageZeilenTexte(feiertag, &k.schultage),
              (std::vector<std::string>{"14", "93", "Fr", "03.04.2026", "F", "F", "2026"}));
    EXPECT_EQ(SchultageSchrift(feiertag), TKalenderSchrift::Rot);
    // Saturday 7 March: "Sa" in blue.
    EXPECT_EQ(SchultageZeilenTexte(*zeilen->Items(6), &k.schultage)[2], "Sa");
    EXPECT_EQ(SchultageSchrift(*zeilen->Items(6)), TKalenderSchrift::Blau);
    EXPECT_EQ(SchultageZeilenTexte(*zeilen->Items(0), &k.schultage)[2], "So");
    // A date without line selects the first row.
    EXPECT_EQ(SchultageZeileVonDatum(*zeilen, DatumKodieren(2026, 7, 1)), 1);
}

TEST(SchultageRasterTest, Laendertext) {
    TagEingabeKalender k;
    EXPECT_EQ(LaenderText(&k.schultage), "NI = Niedersachsen, HB = Bremen");
    TAnzeigeSchultage leer;
    EXPECT_EQ(LaenderText(&leer), "Es sind keine Schultage für diese Anzeige definiert.");
    EXPECT_EQ(LaenderText(nullptr), "Es sind keine Schultage für diese Anzeige definiert.");
    EXPECT_EQ(SchultageKopfTexte(nullptr), (std::vector<std::string>{"KW", "KT", "Tag", "Datum", "Fahrplan"}));
}

}  // namespace
