// Stepping a travel day: a day type without date moves only by its direction; a dated day that the
// calendar does not know becomes a day type without date.
#include <gtest/gtest.h>

#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "shell/anfrage/TagWeiterschalten.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

struct TTagesartSchritt {
    const char* Name;
    int Von;
    int Tage;
    int Nach;
    int Folgenacht;
};

class TagesartSchritt : public ::testing::TestWithParam<TTagesartSchritt> {};

}  // namespace

TEST_P(TagesartSchritt, SchaltetDieTagesartUndIhreNaechte) {
    const TTagesartSchritt& f = GetParam();
    TFahrttag tag;
    tag.NurTagesart = true;
    tag.VTag = f.Von;
    tag.VTagVornacht = 9;
    tag.VTagFolgenacht = 9;
    tag.Sondertage[0].SetWert(2, TSondertagesatz::kGilt);
    tag.Sondertage[1].SetWert(3, TSondertagesatz::kGiltNicht);
    tag.SondertagAntworten[0].Add(4);
    TPlanerUmgebung umgebung;
    EXPECT_TRUE(TagWeiterschalten(tag, f.Tage, umgebung));
    EXPECT_TRUE(tag.NurTagesart);
    EXPECT_EQ(tag.VTag, f.Nach);
    EXPECT_EQ(tag.VTagVornacht, f.Nach);
    EXPECT_EQ(tag.VTagFolgenacht, f.Folgenacht);
    EXPECT_EQ(tag.Sondertage[0].SondertagWert(2), TSondertagesatz::kUndefiniert);
    EXPECT_EQ(tag.Sondertage[1].SondertagWert(3), TSondertagesatz::kUndefiniert);
    EXPECT_EQ(tag.SondertagAntworten[0].Count(), 0);
    EXPECT_EQ(tag.Datum, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrttag, TagesartSchritt,
    ::testing::Values(TTagesartSchritt{"vor_1_2", 1, 1, 2, 3}, TTagesartSchritt{"vor_2_3", 2, 1, 3, 1},
                      TTagesartSchritt{"vor_3_1", 3, 1, 1, 1}, TTagesartSchritt{"vor_5_1", 5, 1, 1, 1},
                      TTagesartSchritt{"zurueck_1_3", 1, -1, 3, 1}, TTagesartSchritt{"zurueck_3_2", 3, -1, 2, 3},
                      TTagesartSchritt{"zurueck_2_1", 2, -1, 1, 1}, TTagesartSchritt{"zurueck_0_1", 0, -1, 1, 1},
                      // With Shift (a week) a day type still moves by one.
                      TTagesartSchritt{"woche_vor_1_2", 1, 7, 2, 3}, TTagesartSchritt{"woche_zurueck_3_2", 3, -7, 2, 3}),
    [](const ::testing::TestParamInfo<TTagesartSchritt>& info) { return std::string(info.param.Name); });

// A dated day stepped onto a date the calendar does not have (here: no calendar at all) takes the day
// types of the weekday and becomes a day type without date; the next step then moves the day type and
// leaves the date alone.
TEST(Fahrttag, DatumOhneKalenderzeileWirdZurTagesart) {
    TFahrttag tag;
    tag.NurTagesart = false;
    tag.Datum = DatumKodieren(2026, 12, 23);  // a Wednesday
    tag.VTag = tag.VTagVornacht = tag.VTagFolgenacht = 1;
    tag.Sondertage[0].SetWert(2, TSondertagesatz::kGilt);
    TPlanerUmgebung umgebung;
    EXPECT_FALSE(TagWeiterschalten(tag, 7, umgebung));
    EXPECT_EQ(tag.Datum, DatumKodieren(2026, 12, 30));
    EXPECT_EQ(tag.FolgeDatum, tag.Datum + 1);
    EXPECT_TRUE(tag.NurTagesart);
    EXPECT_EQ(TWochentagsVTage({tag.VTagVornacht, tag.VTag, tag.VTagFolgenacht}), WochentagsVTage(tag.Datum));
    EXPECT_EQ(tag.Sondertage[0].SondertagWert(2), TSondertagesatz::kUndefiniert);

    // Wednesday's Monday-Friday type steps on to Saturday; the date stays.
    EXPECT_TRUE(TagWeiterschalten(tag, 1, umgebung));
    EXPECT_EQ(tag.Datum, DatumKodieren(2026, 12, 30));
    EXPECT_EQ(tag.VTag, 2);
    EXPECT_TRUE(tag.NurTagesart);
}
