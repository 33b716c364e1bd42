// The coefficient file: every cell read, the known values in place, a missing cell or file refused.
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Fehler.h"
#include "survey/sbq/SBQKoeffizienten.h"
#include "tests/common/TempOrdner.h"

namespace {

TEST(SBQKoeffizienten, VorgabeDateiVollstaendigGelesen) {
    TempOrdner tmp;
    tmp.Schreiben("SBQKoeffizienten.csv", SBQKoeffizientenVorgabeText());
    const TSBQKoeffizienten k = SBQKoeffizientenLaden(tmp.Text() + "SBQKoeffizienten.csv");
    EXPECT_DOUBLE_EQ(k.KMZ[0].G[2], 1.29);  // local, F/H/W, layer 1, third hour
    EXPECT_DOUBLE_EQ(k.KMZ[0].C[3], 0.42);
    EXPECT_DOUBLE_EQ(k.KMZ[0].G[5], 0.9);   // layer 2 starts at cell 4
    EXPECT_DOUBLE_EQ(k.KMZ[3].G[0], 1.41);  // regional, summer
    EXPECT_DOUBLE_EQ(k.KMZ[1].G[0], 1.0);   // placeholder
    EXPECT_DOUBLE_EQ(k.YVT.G[2], 1.75);
    EXPECT_DOUBLE_EQ(k.YVT.G[59], 2.5);  // YVT layer 8, last hour
    EXPECT_DOUBLE_EQ(k.YVT.C[58], 0.06);
    EXPECT_DOUBLE_EQ(k.YVT.G[57], 1.0);
}

TEST(SBQKoeffizienten, FehlendeZelleNenntDateiUndZelle) {
    TempOrdner tmp;
    std::string text = SBQKoeffizientenVorgabeText();
    const std::string zeile = "KMZ;R-FHW;3;2;1,00;1,00\r\n";
    const auto pos = text.find(zeile);
    ASSERT_NE(pos, std::string::npos);
    text.erase(pos, zeile.size());
    tmp.Schreiben("SBQKoeffizienten.csv", text);
    try {
        SBQKoeffizientenLaden(tmp.Text() + "SBQKoeffizienten.csv");
        FAIL() << "keine Ausnahme";
    } catch (const EQdException& e) {
        EXPECT_NE(e.Message.find("SBQKoeffizienten.csv"), std::string::npos) << e.Message;
        EXPECT_NE(e.Message.find("KMZ R-FHW, Zeitschicht 3, Stunde 2"), std::string::npos) << e.Message;
    }
    EXPECT_THROW(SBQKoeffizientenLaden(tmp.Text() + "fehlt.csv"), EInOutError);
}

}  // namespace
