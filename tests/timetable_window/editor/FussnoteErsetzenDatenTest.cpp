// The footnote replacement: empty fields count as 0, the replacement must be a footnote and differ from
// the search value; the first refusal names its field.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "timetable_window/editor/FussnoteErsetzenDaten.h"

namespace {

struct TFall {
    const char* Suche;
    const char* Ersatz;
    bool Ok;
    int SuchFussnote;
    int ErsatzFussnote;
    const char* Meldung;
};

class FussnoteErsetzenTest : public ::testing::TestWithParam<TFall> {};

TEST_P(FussnoteErsetzenTest, PrueftInDerReihenfolge) {
    const TFall& f = GetParam();
    ModalAntworter antworter(mrOk);
    TFussnoteErsetzenDaten d;
    // The starting values 11 and 12 show whether a refusal left the data alone: every refused case
    // expects both unchanged, and every accepted case expects both new values.
    d.SuchFussnote = 11;
    d.ErsatzFussnote = 12;
    EXPECT_EQ(FussnoteErsetzenUebernehmen(f.Suche, f.Ersatz, d), f.Ok);
    EXPECT_EQ(d.SuchFussnote, f.SuchFussnote);
    EXPECT_EQ(d.ErsatzFussnote, f.ErsatzFussnote);
    if (f.Ok) {
        EXPECT_TRUE(antworter.Anfragen.empty());
    } else {
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
    }
}

// Empty fields become 0 before the equality test, so "" against "" and "0" against "" are refused
// as equal. Fields that are no integer are reported search field first, so "x" against "y" names
// only the search field. Only the replacement gets the range test, as 32768 and -1 show.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FussnoteErsetzenTest,
    ::testing::Values(TFall{"5", "5", false, 11, 12, "Suchen-Fußnote und Ersetzen-Fußnote sind gleich."},
                      TFall{"", "7", true, 0, 7, ""}, TFall{"7", "", true, 7, 0, ""},
                      TFall{"", "", false, 11, 12, "Suchen-Fußnote und Ersetzen-Fußnote sind gleich."},
                      TFall{"0", "", false, 11, 12, "Suchen-Fußnote und Ersetzen-Fußnote sind gleich."},
                      // The search value has no range test.
                      TFall{"40000", "3", true, 40000, 3, ""}, TFall{"-2", "3", true, -2, 3, ""},
                      TFall{"3", "32768", false, 11, 12, "32768 ist keine gültige Fußnote."},
                      TFall{"3", "-1", false, 11, 12, "-1 ist keine gültige Fußnote."},
                      TFall{"x", "y", false, 11, 12,
                            "Ungültige Eingabe für Suchen-Fußnote:\r\r'x' ist keine ganze Zahl."},
                      TFall{"4", "y", false, 11, 12,
                            "Ungültige Eingabe für Ersetzen-Fußnote:\r\r'y' ist keine ganze Zahl."}),
    [](const auto& info) {
        // The test name joins both inputs with an underscore, so cases that share one field still
        // get names of their own.
        return TestFallName(info.index, std::string(info.param.Suche) + "_" + info.param.Ersatz);
    });

}  // namespace
