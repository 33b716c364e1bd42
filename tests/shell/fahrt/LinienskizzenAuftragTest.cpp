// The order the result window hands to the line sketch, for journeys of the fixture.
#include <gtest/gtest.h>

#include <string>

#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "tests/shell/FahrtenFixture.h"

namespace {

TLinienskizzenAuftrag AuftragFuer(TFahrt& fahrt) {
    TAnzeigeFahrt anzeige{TAnzeigeFahrtUmgebung()};
    anzeige.AusFahrt(fahrt, nullptr);
    return LinienskizzenAuftragBilden(anzeige, nullptr, nullptr, nullptr);
}

}  // namespace

// Line 5 on one trip through the via stop 3: the sketch draws both legs, and its subtitle names the ride's
// line once; a change to another trip names it twice.
TEST(LinienskizzenAuftragTest, EineFahrtDurchDieUeberHaltestelleNenntIhreLinieEinmal) {
    auto f = FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 810, 845}});
    f->UberHSt = 3;
    TLinienskizzenAuftrag a = AuftragFuer(*f);
    ASSERT_EQ(a.Teile.size(), 2u);
    for (const std::string& untertitel : a.Untertitel) {
        EXPECT_EQ(untertitel.rfind("Abfahrt 7.50, Ankunft 8.45, ", 0), 0u) << untertitel;
        EXPECT_EQ(untertitel.find(" – "), std::string::npos) << untertitel;
    }
    f->TeilFahrten.GetItem(1)->TFFahrtNr = 2;
    a = AuftragFuer(*f);
    for (const std::string& untertitel : a.Untertitel)
        EXPECT_NE(untertitel.find(" – "), std::string::npos) << untertitel;
}
