// ISO weeks coded as year * 1000000 + week, at the turns of the year where the week year differs.
#include <gtest/gtest.h>

#include "foundation/zeit/DatumZeit.h"
#include "shell/anfrage/Kalenderwoche.h"

namespace {

// Calendar date with its expected ISO week year and week; the week year differs from the calendar
// year around New Year.
struct WochenFall {
    const char* name;
    int jahr, monat, tag;
    int wochenJahr, woche;
};

class ISOWocheTest : public ::testing::TestWithParam<WochenFall> {};

TEST_P(ISOWocheTest, WocheUndJahr) {
    const WochenFall& f = GetParam();
    // Adding 0.75, which is 18:00, checks that the fraction of the day does not move the date into
    // another week.
    const TDateTime datum = DatumKodieren(f.jahr, f.monat, f.tag) + 0.75;  // the time of day is dropped
    EXPECT_EQ(ISOWoche(datum), WocheKodieren(f.wochenJahr, f.woche));
    // The code is spelled out here: week 1 of 2026 becomes 2026000001.
    EXPECT_EQ(ISOWoche(datum), f.wochenJahr * 1000000 + f.woche);
    EXPECT_EQ(KalenderwocheVonDatum(datum), f.woche);
}

// Monday 29.12.2025 is week 1 of 2026 because that week's Thursday is 1.1.2026. 2026 starts on a
// Thursday and so has 53 weeks, and Friday 1.1.2027 still falls in week 53 of 2026.
INSTANTIATE_TEST_SUITE_P(
    Jahreswechsel, ISOWocheTest,
    ::testing::Values(WochenFall{"Mo29Dez2025", 2025, 12, 29, 2026, 1},
                      WochenFall{"So28Dez2025", 2025, 12, 28, 2025, 52},
                      WochenFall{"Do1Jan2026", 2026, 1, 1, 2026, 1},
                      WochenFall{"Do31Dez2026", 2026, 12, 31, 2026, 53},
                      WochenFall{"Fr1Jan2027", 2027, 1, 1, 2026, 53},
                      WochenFall{"So3Jan2027", 2027, 1, 3, 2026, 53},
                      WochenFall{"Mo4Jan2027", 2027, 1, 4, 2027, 1},
                      WochenFall{"Di30Dez2025", 2025, 12, 30, 2026, 1},
                      WochenFall{"Mi31Dez2025", 2025, 12, 31, 2026, 1},
                      WochenFall{"Mo30Dez2024", 2024, 12, 30, 2025, 1},
                      WochenFall{"So1Jan2023", 2023, 1, 1, 2022, 52},
                      WochenFall{"Di10Mar2026", 2026, 3, 10, 2026, 11}),
    [](const ::testing::TestParamInfo<WochenFall>& info) { return std::string(info.param.name); });

// WocheDekodieren splits the code back into year and week through its two out parameters.
TEST(WochenKodeTest, KodierenUndDekodieren) {
    EXPECT_EQ(WocheKodieren(2026, 53), 2026000053);
    int jahr = 0, woche = 0;
    WocheDekodieren(2027000001, jahr, woche);
    EXPECT_EQ(jahr, 2027);
    EXPECT_EQ(woche, 1);
}

}  // namespace
