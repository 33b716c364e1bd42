// The cell entry: what a typed text gives, the caption that names the cell's content, and where the entry
// window stands beside its cell.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/EditorZeitEingabeDaten.h"

namespace {

// Typed text, expected result and value; -99 is the start value, so it shows the value was not
// written.
struct TLeseFall {
    const char* Text;
    bool Ok;
    int Wert;  // -99: left alone
};

class ZeitEingabeLesenTest : public ::testing::TestWithParam<TLeseFall> {};

// A refusal leaves wert at -99 and quotes the text in one message.
TEST_P(ZeitEingabeLesenTest, GibtWertOderLehntAb) {
    const TLeseFall& f = GetParam();
    ModalAntworter antworter(mrOk);
    int wert = -99;
    EXPECT_EQ(ZeitEingabeLesen(f.Text, wert), f.Ok);
    EXPECT_EQ(wert, f.Wert);
    if (f.Ok) {
        EXPECT_TRUE(antworter.Anfragen.empty());
    } else {
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, "Ungültige Eingabe für Zeit oder Wert:\r\r'" +
                                                  std::string(f.Text) + "' ist keine ganze Zahl.");
    }
}

// A leading comma or point, a lone comma and an empty text all give -1, an empty cell. Numbers are
// taken as they are, with no time check (2599, 3201, -5). "7.30" is refused because the point
// counts only at the start, and " ,5" is refused because spaces are not trimmed.
INSTANTIATE_TEST_SUITE_P(Faelle, ZeitEingabeLesenTest,
                         ::testing::Values(TLeseFall{",5", true, -1}, TLeseFall{".7", true, -1},
                                           TLeseFall{",", true, -1}, TLeseFall{"", true, -1},
                                           TLeseFall{"2599", true, 2599}, TLeseFall{"3201", true, 3201},
                                           TLeseFall{"-5", true, -5}, TLeseFall{"12a", false, -99},
                                           TLeseFall{"7.30", false, -99}, TLeseFall{" ,5", false, -99}),
                         [](const auto& info) { return TestFallName(info.index, info.param.Text); });

// The inverse for showing a cell: -1 becomes an empty text, and any other value its digits.
TEST(ZeitEingabeText, LeerOhneWert) {
    EXPECT_EQ(ZeitEingabeText(-1), "");
    EXPECT_EQ(ZeitEingabeText(0), "0");
    EXPECT_EQ(ZeitEingabeText(745), "745");
}

struct TTitelFall {
    int VTag;
    int Datenart;
    const char* Titel;
};

class ZeitEingabeTitelTest : public ::testing::TestWithParam<TTitelFall> {};

TEST_P(ZeitEingabeTitelTest, NachTypUndDatenart) {
    EXPECT_EQ(ZeitEingabeTitel(GetParam().VTag, GetParam().Datenart), GetParam().Titel);
}

// Types 1 to 6 always give "Uhrzeit". For types 8 and 9 the data kind picks the caption: 1
// Position, 2 Zahlgrenze, 3–6 Bereich, 7–10 Zone, 11–14 Ring, 15–18 Kreis, and 0 or 19 Wert. Types
// 7, 0 and 10 give "Wert".
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeitEingabeTitelTest,
    ::testing::Values(TTitelFall{1, 0, "Uhrzeit"}, TTitelFall{3, 5, "Uhrzeit"}, TTitelFall{6, 1, "Uhrzeit"},
                      TTitelFall{8, 1, "Position"}, TTitelFall{9, 2, "Zahlgrenze"},
                      TTitelFall{8, 3, "Bereich"}, TTitelFall{9, 6, "Bereich"}, TTitelFall{8, 7, "Zone"},
                      TTitelFall{9, 10, "Zone"}, TTitelFall{8, 11, "Ring"}, TTitelFall{9, 14, "Ring"},
                      TTitelFall{8, 15, "Kreis"}, TTitelFall{9, 18, "Kreis"}, TTitelFall{8, 0, "Wert"},
                      TTitelFall{9, 19, "Wert"}, TTitelFall{7, 1, "Wert"}, TTitelFall{0, 1, "Wert"},
                      TTitelFall{10, 7, "Wert"}),
    [](const auto& info) {
        return "VTag" + std::to_string(info.param.VTag) + "_Art" + std::to_string(info.param.Datenart);
    });

// Type 9 with 20 columns: column 12 is place 2 of the second block of 10, so Zahlgrenze like
// column 2. In type 2 the same column gives "Uhrzeit".
TEST(ZeitEingabeTitel, NachDerSpalteEinesDatenplans) {
    TLinienPlan plan(nullptr);
    plan.VTag = 9;
    plan.SetHStAnz(2);
    plan.SetFahrtenAnzahl(20);
    // Blocks of 10 columns: the column's place in its block is its data kind.
    EXPECT_EQ(ZeitEingabeTitel(plan, 1), "Position");
    EXPECT_EQ(ZeitEingabeTitel(plan, 2), "Zahlgrenze");
    EXPECT_EQ(ZeitEingabeTitel(plan, 8), "Zone");
    EXPECT_EQ(ZeitEingabeTitel(plan, 12), "Zahlgrenze");
    plan.VTag = 2;
    EXPECT_EQ(ZeitEingabeTitel(plan, 8), "Uhrzeit");
}

// The first number is the cell's right edge, the second the window width, the third the cell
// width, the fourth the screen width. 1160 + 120 = 1280 still fits; 1161 would pass the screen, so
// the window moves left of the cell to 1161 − 40 − 120 = 1001.
TEST(ZeitEingabeLinks, AmRechtenRandLinksDerZelle) {
    // Room on the screen: at the cell's top right corner.
    EXPECT_EQ(ZeitEingabeLinks(500, 120, 40, 1280), 500);
    EXPECT_EQ(ZeitEingabeLinks(1160, 120, 40, 1280), 1160);
    // The right edge would pass the screen: left of the cell.
    EXPECT_EQ(ZeitEingabeLinks(1161, 120, 40, 1280), 1161 - 40 - 120);
    EXPECT_EQ(ZeitEingabeLinks(1270, 120, 40, 1280), 1110);
}

}  // namespace
