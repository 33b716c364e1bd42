// The time dialog of a return journey: signs, the checked kind, unreadable and too late times, stays.
#include <gtest/gtest.h>

#include <string>

#include "foundation/zeit/Datum.h"
#include "shell/fahrt/RuckfahrtZeit.h"

namespace {

struct ZeitFall {
    const char* name;
    const char* text;
    bool abfahrtGewaehlt;
    std::int32_t zeit;
    int zeitart;
};

class RueckfahrtZeitTest : public ::testing::TestWithParam<ZeitFall> {};

TEST_P(RueckfahrtZeitTest, ZeitUndArt) {
    const ZeitFall& f = GetParam();
    // 1745 is the time handed in beside the text; an unreadable entry such as "abc" gives back
    // exactly this time, with no error.
    const TRuckfahrtZeit r = RueckfahrtZeitLesen(f.text, f.abfahrtGewaehlt, 1745);
    EXPECT_EQ(r.Fehler, "");
    EXPECT_EQ(r.Zeit, f.zeit);
    EXPECT_EQ(r.Zeitart, f.zeitart);
}

// A leading "-" or "+" overrides the kind selected in the dialog (0 goes with departure, 1 with
// arrival), and 29.00 is still accepted and read as 2900.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, RueckfahrtZeitTest,
    ::testing::Values(ZeitFall{"AbfahrtGewaehlt", "18.30", true, 1830, 0},
                      ZeitFall{"AnkunftGewaehlt", "18.30", false, 1830, 1},
                      ZeitFall{"MinusIstAnkunftTrotzAbfahrt", "-18.30", true, 1830, 1},
                      ZeitFall{"PlusIstAbfahrtTrotzAnkunft", "+18.30", false, 1830, 0},
                      ZeitFall{"UnlesbarIstDieAnkunftszeit", "abc", true, 1745, 0},
                      ZeitFall{"GrenzeNeunundzwanzig", "29.00", true, 2900, 0}),
    [](const ::testing::TestParamInfo<ZeitFall>& info) { return std::string(info.param.name); });

TEST(RueckfahrtZeitGrenzeTest, UeberNeunundzwanzigWirdAbgelehnt) {
    // Past 29.00 the error comes back, and EditText holds the entry without its sign, so the user
    // sees 29.01 again.
    const TRuckfahrtZeit r = RueckfahrtZeitLesen("-29.01", true, 1745);
    EXPECT_EQ(r.Fehler, "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00");
    EXPECT_EQ(r.EditText, "29.01");
}

TEST(RueckfahrtZeitGrenzeTest, MinutenUeber59WerdenAbgelehnt) {
    // ":" is read like ".", and 75 minutes fail even though 18 hours are in range.
    const TRuckfahrtZeit r = RueckfahrtZeitLesen("+18:75", false, 1745);
    EXPECT_EQ(r.Fehler, "Ungültige Uhrzeit. Gültige Werte: 0.00 bis 29.00");
    EXPECT_EQ(r.EditText, "18:75");
    EXPECT_TRUE(RueckfahrtZeitLesen("18:59", false, 1745).Fehler.empty());
}

TEST(RueckfahrtAufenthaltTest, MinutenNachDerAnkunft) {
    // 90 minutes of stay after an arrival at 17.45 give 19.15 as a departure time; empty or
    // negative input keeps 1745.
    EXPECT_EQ(RueckfahrtAufenthaltLesen("90", 1745).Zeit, 1915);
    EXPECT_EQ(RueckfahrtAufenthaltLesen("90", 1745).Zeitart, 0);
    EXPECT_EQ(RueckfahrtAufenthaltLesen("", 1745).Zeit, 1745);
    EXPECT_EQ(RueckfahrtAufenthaltLesen("-20", 1745).Zeit, 1745);
}

TEST(RueckfahrtAufenthaltTest, TageslaengeWirdUeberschritten) {
    // From an arrival at 27.45, 90 minutes would reach 29.15, past the 29.00 limit, so only the
    // error and the typed text come back.
    const TRuckfahrtZeit r = RueckfahrtAufenthaltLesen("90", 2745);
    EXPECT_EQ(r.Fehler, "Tageslänge wird überschritten.");
    EXPECT_EQ(r.EditText, "90");
}

// The day of the arrival line: a general day type by its name, a dated day by its date.
TEST(RueckfahrtTagTextTest, TagesartOderDatum) {
    // Index 2 names "Samstag"; a dated day (false) or an index beyond the seven names falls back
    // to the short date.
    const std::array<std::string, 7> namen{"", "Montag - Freitag", "Samstag", "Sonntag", "", "", ""};
    const TDateTime datum = DatumKodieren(2026, 3, 11);
    EXPECT_EQ(RueckfahrtTagText(true, 2, datum, namen), "Samstag");
    EXPECT_EQ(RueckfahrtTagText(false, 2, datum, namen), KurzDatumText(datum));
    EXPECT_EQ(RueckfahrtTagText(true, 9, datum, namen), KurzDatumText(datum));
}

}  // namespace
