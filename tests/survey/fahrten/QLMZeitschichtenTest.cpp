// Time layers of the three survey regions, their texts, the region of the edition and the depots of
// course numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "survey/fahrten/QLMBetriebshoefe.h"
#include "survey/fahrten/QLMZeitschichten.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"

namespace {

struct TSchichtFall {
    int Tagesart, Ab, An, Gebiet, Code;
    std::string Text;
};

class QLMZeitschichtExternTest : public ::testing::TestWithParam<TSchichtFall> {};

// QLMZeitschichtExtern takes day kind, departure, arrival and region and returns a code.
// QLMZeitschichtText turns that code into its text.
TEST_P(QLMZeitschichtExternTest, CodeUndText) {
    const TSchichtFall& f = GetParam();
    const int code = QLMZeitschichtExtern(f.Tagesart, f.Ab, f.An, f.Gebiet);
    EXPECT_EQ(code, f.Code);
    EXPECT_EQ(QLMZeitschichtText(code), f.Text);
}

// The same times give different codes by region, and bands end at different hours for each day
// kind. Each case is traced by the middle time of Ab and An.
INSTANTIATE_TEST_SUITE_P(
    Alle, QLMZeitschichtExternTest,
    ::testing::Values(
        // Middle time 0500 lies in the second band in regions 1 and 2.
        TSchichtFall{1, 430, 530, 1, 12, "MF0509"}, TSchichtFall{1, 430, 530, 2, 12, "MF0509"},
        TSchichtFall{1, 430, 528, 1, 10, "MF0000"},  // middle 0459
        // 2000 and 2015: 2007.5 rounds to the even minute 2008.
        TSchichtFall{1, 2000, 2015, 1, 21, "MF1925"}, TSchichtFall{1, 2000, 2015, 2, 22, "MF2025"},
        TSchichtFall{1, 2000, 2015, 3, 15, "MF0913_1921"},
        // Middle time 2800 in region 3: Sunday and Monday-Friday differ (Sunday's last band ends at 2700).
        TSchichtFall{3, 2700, 2900, 3, 40, "SO0000"}, TSchichtFall{1, 2700, 2900, 3, 11, "MF0006_2129"},
        TSchichtFall{3, 2600, 2800, 3, 41, "SO0009_2129"},  // 2700 included
        // Day kinds 4 to 6 count as Monday to Friday; others give 0.
        TSchichtFall{5, 800, 900, 1, 12, "MF0509"}, TSchichtFall{7, 800, 900, 1, 0, "XX0000"},
        TSchichtFall{1, 800, 900, 4, 0, "XX0000"},
        // Band bounds are included; the rest code above the last band.
        TSchichtFall{2, 1500, 1500, 1, 32, "SA0515"}, TSchichtFall{2, 1501, 1501, 1, 35, "SA1525"},
        TSchichtFall{2, 2501, 2501, 1, 30, "SA0000"}, TSchichtFall{2, 1600, 1600, 2, 33, "SA0516"},
        TSchichtFall{2, 2900, 2900, 3, 31, "SA0008_2129"}, TSchichtFall{2, 2901, 2901, 3, 30, "SA0000"},
        TSchichtFall{3, 2500, 2500, 2, 42, "SO0525"}, TSchichtFall{3, 1200, 1200, 3, 43, "SO0921"},
        TSchichtFall{1, 600, 600, 3, 11, "MF0006_2129"}, TSchichtFall{1, 1901, 1901, 3, 15, "MF0913_1921"},
        TSchichtFall{1, 2901, 2901, 3, 10, "MF0000"}, TSchichtFall{1, 1700, 1700, 1, 18, "MF1519"},
        TSchichtFall{1, 2030, 2030, 2, 22, "MF2025"}, TSchichtFall{1, 1930, 1930, 2, 19, "MF1520"}),
    [](const ::testing::TestParamInfo<TSchichtFall>& info) {
        // TestFallName builds a unique name from the case index and its day kind, times and
        // region.
        const TSchichtFall& f = info.param;
        return TestFallName(info.index, "T" + std::to_string(f.Tagesart) + " " + std::to_string(f.Ab) + " " +
                                            std::to_string(f.An) + " G" + std::to_string(f.Gebiet));
    });

// QLMZeitschichtIntern takes no region. Here day kind 4 gives 0, while the external function
// treats 4 to 6 as Monday to Friday. Day kind 2 at 2600 lies above the last band.
TEST(QLMZeitschichtIntern, BaenderJeTagesart) {
    EXPECT_EQ(QLMZeitschichtIntern(1, 400, 400), 110);
    EXPECT_EQ(QLMZeitschichtIntern(1, 500, 500), 111);
    EXPECT_EQ(QLMZeitschichtIntern(1, 1900, 1900), 114);
    EXPECT_EQ(QLMZeitschichtIntern(1, 2000, 2000), 116);
    EXPECT_EQ(QLMZeitschichtIntern(2, 1200, 1200), 121);
    EXPECT_EQ(QLMZeitschichtIntern(2, 1700, 1700), 124);
    EXPECT_EQ(QLMZeitschichtIntern(2, 2600, 2600), 120);
    EXPECT_EQ(QLMZeitschichtIntern(3, 1500, 1500), 132);
    EXPECT_EQ(QLMZeitschichtIntern(3, 2400, 2400), 134);
    EXPECT_EQ(QLMZeitschichtIntern(4, 1000, 1000), 0);
    EXPECT_EQ(QLMZeitschichtText(114), "MF1519");
    EXPECT_EQ(QLMZeitschichtText(134), "SO1925");
}

TEST(QLMZeitschichtText, UnbekannteCodes) {
    EXPECT_EQ(QLMZeitschichtText(0), "XX0000");
    EXPECT_EQ(QLMZeitschichtText(17), "??????");
    EXPECT_EQ(QLMZeitschichtText(-1), "??????");
    EXPECT_EQ(QLMZeitschichtText(136), "??????");
}

// QLMGebiet reads the edition flags of the given or global version data. With both
// OberkarstAusgabe and DrevenstadtAusgabe set it returns 2. With no flag set, or a null pointer,
// it returns 1.
TEST(QLMGebiet, AusgabeDerVersionsdaten) {
    for (int gebiet : {1, 2, 3}) {
        QLMGebietSetzen g(gebiet);
        EXPECT_EQ(QLMGebiet(), gebiet);
    }
    {
        QLMGebietSetzen g(0);
        EXPECT_EQ(QLMGebiet(), 1);
    }
    TVersionsdaten beide;
    beide.OberkarstAusgabe = 1;
    beide.DrevenstadtAusgabe = 1;
    EXPECT_EQ(QLMGebiet(&beide), 2);  // tested in this order
    EXPECT_EQ(QLMGebiet(nullptr), 1);
}

// Both trip methods read the region from the global version data when they are called. Region 2 at
// 2000–2015 gives code 22, the same as in the external case list.
TEST(QLMFahrtZeitschicht, NachGebietDerAusgabe) {
    TQLMFahrt f;
    f.VTagExt = 1;
    f.AbZeit = 2000;
    f.AnZeit = 2015;
    QLMGebietSetzen g(2);
    EXPECT_EQ(f.ZeitschichtExtern(), 22);
    EXPECT_EQ(f.ZeitschichtIntern(), 116);
}

// The file is named here in a different letter case, yet three rows are still expected. The row
// with the damaged bound "x" is counted but matches nothing. Ranges include both ends, the first
// range that holds the number wins, and empty or non-numeric courses give "?".
TEST(QLMBetriebshof, BereicheDerTabelleInDateireihenfolge) {
    TempOrdner tmp;
    tmp.Schreiben(
        "Betriebshoefe.csv",
        "% Betriebshöfe der Kurse\r\nVON;BIS;NAME\r\n100;199;Nordhof\r\n150;299;Südhof\r\nx;5;Kaputt\r\n");
    TQLMBetriebshoefe hoefe;
    hoefe.Laden(tmp.Text() + "betriebshoefe.CSV");
    ASSERT_EQ(hoefe.Count(), 3);
    EXPECT_EQ(QLMBetriebshof("120", hoefe), "Nordhof");
    EXPECT_EQ(QLMBetriebshof("150", hoefe), "Nordhof");  // the first range that holds it
    EXPECT_EQ(QLMBetriebshof("299", hoefe), "Südhof");
    EXPECT_EQ(QLMBetriebshof("300", hoefe), "?");
    EXPECT_EQ(QLMBetriebshof("3", hoefe), "?");  // the row with a damaged bound holds nothing
    EXPECT_EQ(QLMBetriebshof("A12", hoefe), "?");
    EXPECT_EQ(QLMBetriebshof("", hoefe), "?");
}

// A missing file throws nothing. It leaves the table empty, so every lookup gives "?".
TEST(QLMBetriebshof, OhneDateiImmerFragezeichen) {
    TempOrdner tmp;
    TQLMBetriebshoefe hoefe;
    hoefe.Laden(tmp.Text() + "Betriebshoefe.csv");
    EXPECT_EQ(hoefe.Count(), 0);
    EXPECT_EQ(QLMBetriebshof("120", hoefe), "?");
}

}  // namespace
