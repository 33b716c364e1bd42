// The footnote fields of the editing dialogs: empty is no footnote, a number must lie within 0 to 32767,
// and what "Keine Fußnote" and the footnote chooser read from a field.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "timetable_window/editor/FussnoteEingabePruefen.h"

namespace {

// One case of reading a footnote field: the text typed, whether it is accepted, the number
// expected afterwards and the expected error text.
struct TFall {
    const char* Text;
    bool Ok;
    int Nummer;           // the number taken (-99: left alone)
    const char* Meldung;  // empty: no message
};

class FussnoteTextLesenTest : public ::testing::TestWithParam<TFall> {};

TEST_P(FussnoteTextLesenTest, LiestOderLehntMitMeldungAb) {
    const TFall& f = GetParam();
    // The responder answers every modal question with mrOk and records it, so a refusal can be
    // checked to show exactly one error message with only an OK button.
    ModalAntworter antworter(mrOk);
    int nummer = -99;
    EXPECT_EQ(FussnoteTextLesen(f.Text, "Fußnote", nummer), f.Ok);
    EXPECT_EQ(nummer, f.Nummer);
    if (*f.Meldung == 0) {
        EXPECT_TRUE(antworter.Anfragen.empty());
    } else {
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK));
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    }
}

// Empty reads as 0 and 32767 is the largest number accepted. 32768 and negative numbers get the
// range message, while text that is no integer, including digits too long for an int, gets the
// "keine ganze Zahl" message with the field name "Fußnote".
INSTANTIATE_TEST_SUITE_P(
    Faelle, FussnoteTextLesenTest,
    ::testing::Values(TFall{"", true, 0, ""}, TFall{"0", true, 0, ""}, TFall{"7", true, 7, ""},
                      TFall{"32767", true, 32767, ""},
                      TFall{"32768", false, -99, "32768 ist keine gültige Fußnote."},
                      TFall{"-1", false, -99, "-1 ist keine gültige Fußnote."},
                      TFall{"40000", false, -99, "40000 ist keine gültige Fußnote."},
                      TFall{"12a", false, -99,
                            "Ungültige Eingabe für Fußnote:\r\r'12a' ist keine ganze Zahl."},
                      TFall{"99999999999", false, -99,
                            "Ungültige Eingabe für Fußnote:\r\r'99999999999' ist keine ganze Zahl."}),
    [](const auto& info) { return TestFallName(info.index, info.param.Text); });

// "Keine Fußnote" is offered unless the field is empty or exactly "0". "00" is offered although
// its value is zero, so the test goes by the text, not by its value.
TEST(FussnoteFeld, KeineFussnoteNurBeiEinerNummer) {
    EXPECT_FALSE(FussnoteLoeschbar(""));
    EXPECT_FALSE(FussnoteLoeschbar("0"));
    EXPECT_TRUE(FussnoteLoeschbar("00"));
    EXPECT_TRUE(FussnoteLoeschbar("5"));
    EXPECT_TRUE(FussnoteLoeschbar("x"));
}

// The chooser reads a field without any message. Anything that is not an integer gives 0, and a
// negative number passes through unchanged.
TEST(FussnoteFeld, DieAuswahlLiestNullBeiKeinerZahl) {
    EXPECT_EQ(FussnoteAusFeld("12"), 12);
    EXPECT_EQ(FussnoteAusFeld(""), 0);
    EXPECT_EQ(FussnoteAusFeld("zwölf"), 0);
    EXPECT_EQ(FussnoteAusFeld("-4"), -4);
}

}  // namespace
