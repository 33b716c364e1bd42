// The title of a line sketch's print job, which the print dialog proposes as the PDF file's name: the lines
// shown, each once, in the order they were added.
#include "line_outputs/linienskizze/SkizzenAusgabe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TSkizzenTitelFall {
    const char* Name;
    const char* Linien;
    bool Tarifzonenplan;
    const char* Titel;
};

void PrintTo(const TSkizzenTitelFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class LinienskizzeDruckTitelTest : public testing::TestWithParam<TSkizzenTitelFall> {};

TEST_P(LinienskizzeDruckTitelTest, NenntDieLinien) {
    const TSkizzenTitelFall& fall = GetParam();
    EXPECT_EQ(LinienskizzeDruckTitel(fall.Linien, fall.Tarifzonenplan), fall.Titel);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinienskizzeDruckTitelTest,
    testing::Values(TSkizzenTitelFall{"EineLinie", "510H", false, "Linienverlauf_510H"},
                    TSkizzenTitelFall{"KommaUndLeerzeichen", "510H,520 T2R", false,
                                      "Linienverlauf_510H_520_T2R"},
                    TSkizzenTitelFall{"JedeLinieEinmal", "510H, 520,510H,,", false, "Linienverlauf_510H_520"},
                    TSkizzenTitelFall{"OhneLinien", "", false, "Linienverlauf"},
                    TSkizzenTitelFall{"Tarifzonenplan", "", true, "Tarifzonenplan"},
                    TSkizzenTitelFall{"TarifzonenplanMitLinie", "510H", true, "Tarifzonenplan_510H"}),
    [](const testing::TestParamInfo<TSkizzenTitelFall>& i) { return std::string(i.param.Name); });

}  // namespace
