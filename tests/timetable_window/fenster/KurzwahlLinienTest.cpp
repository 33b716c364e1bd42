// The quick-dial lines as the dialog shows and reads them.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/listen/MyStringList.h"
#include "tests/common/TestNamen.h"
#include "timetable_window/fenster/KurzwahlLinien.h"

namespace {

// One reading case: the typed text and the list expected after reading it.
struct TLeseFall {
    const char* Eingabe;
    std::vector<std::string> Linien;
};

class KurzwahlLinienLesenTest : public ::testing::TestWithParam<TLeseFall> {};

TEST_P(KurzwahlLinienLesenTest, KommasUndLeerzeichenTrennenGrossGeschrieben) {
    TMyStringList linien;
    // "vorher" is in the list beforehand, but no expected list contains it, so reading replaces
    // the list rather than adding to it.
    linien.Add("vorher");
    KurzwahlLinienLesen(GetParam().Eingabe, linien);
    EXPECT_EQ(std::vector<std::string>(linien.begin(), linien.end()), GetParam().Linien);
}

// Commas and runs of spaces both separate names, and input with only separators gives an empty
// list. Letters a to z come back upper case, as "x50h" gives "X50H".
INSTANTIATE_TEST_SUITE_P(Faelle, KurzwahlLinienLesenTest,
                         ::testing::Values(TLeseFall{"112r, 113  5H", {"112R", "113", "5H"}},
                                           TLeseFall{"", {}}, TLeseFall{"  ,, ", {}},
                                           TLeseFall{"x50h,t2R", {"X50H", "T2R"}}, TLeseFall{"510", {"510"}},
                                           // Umlauts stay: only the letters a to z are raised.
                                           TLeseFall{"ä1 b2", {"ä1", "B2"}}),
                         [](const auto& info) { return TestFallName(info.index, info.param.Eingabe); });

TEST(KurzwahlLinienText, MitLeerzeichenGetrennt) {
    TMyStringList linien;
    EXPECT_EQ(KurzwahlLinienText(linien), "");
    linien.Add("112R");
    linien.Add("113");
    linien.Add("5H");
    EXPECT_EQ(KurzwahlLinienText(linien), "112R 113 5H");
    // A name containing a space is written in double quotes, so it stays one entry in the text.
    linien.Add("A B");
    EXPECT_EQ(KurzwahlLinienText(linien), "112R 113 5H \"A B\"");
}

TEST(KurzwahlLinien, AnzeigeUndLesenGebenDieListeZurueck) {
    TMyStringList linien;
    // Writing a list as text and reading that text back gives an equal list.
    linien.SetCommaText("R7H,T2,510R,N1");
    TMyStringList gelesen;
    KurzwahlLinienLesen(KurzwahlLinienText(linien), gelesen);
    EXPECT_EQ(gelesen, linien);
}

}  // namespace
