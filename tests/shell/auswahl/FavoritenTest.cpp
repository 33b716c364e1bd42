// Menu texts of favourite stops and their accelerators.
#include <gtest/gtest.h>

#include "settings/programm/MeineHaltestellen.h"
#include "shell/auswahl/Favoriten.h"
#include "tests/shell/ShellTestSystem.h"

namespace {

// One case of the menu text test. Darstellung picks the layout, Uber is a via stop (0 for none),
// and Name becomes the test name suffix.
struct TMenuTextFall {
    const char* Name;
    int Darstellung;
    int Uber;
    const char* Beschreibung;
    const char* Erwartet;
};

class FavoritMenuTextTest : public ::testing::TestWithParam<TMenuTextFall> {
protected:
    ShellTestSystem system;
};

TEST_P(FavoritMenuTextTest, TextJeDarstellung) {
    TMeineHaltestelle f;
    // Stop 2 is "Markt" and stop 4 is "Marktplatz" in the test system's stop list, as the expected
    // texts show.
    f.Nummer = 2;
    f.UberNummer = GetParam().Uber;
    f.Darstellung = GetParam().Darstellung;
    f.Beschreibung = GetParam().Beschreibung;
    EXPECT_EQ(FavoritMenuText(f, system.haltestellen), GetParam().Erwartet);
}

// Layout 1 with an empty description gives an empty text. Layout 3 falls back to the stop alone.
// The via stop goes wherever the stop name sits.
INSTANTIATE_TEST_SUITE_P(
    Arten, FavoritMenuTextTest,
    ::testing::Values(TMenuTextFall{"NurHaltestelle", 0, 0, "Arbeit", "Markt"},
                      TMenuTextFall{"NurBeschreibung", 1, 0, "Arbeit", "'Arbeit'"},
                      TMenuTextFall{"NurBeschreibungLeer", 1, 0, "", ""},
                      TMenuTextFall{"HaltestelleBeschreibung", 2, 0, "Arbeit", "Markt  ('Arbeit')"},
                      TMenuTextFall{"HaltestelleOhneBeschreibung", 2, 0, "", "Markt"},
                      TMenuTextFall{"BeschreibungHaltestelle", 3, 0, "Arbeit", "'Arbeit'  (Markt)"},
                      TMenuTextFall{"BeschreibungFehltFaelltZurueck", 3, 0, "", "Markt"},
                      TMenuTextFall{"UeberHaltestelle", 2, 4, "Arbeit", "Markt über Marktplatz  ('Arbeit')"},
                      TMenuTextFall{"UeberInBeschreibungZuerst", 3, 4, "Arbeit",
                                    "'Arbeit'  (Markt über Marktplatz)"}),
    [](const ::testing::TestParamInfo<TMenuTextFall>& info) { return std::string(info.param.Name); });

// A default favourite has no stop number, so its text is empty even with a description.
TEST(Favoriten, OhneNummerLeererText) {
    ShellTestSystem system;
    TMeineHaltestelle f;
    f.Beschreibung = "x";
    EXPECT_EQ(FavoritMenuText(f, system.haltestellen), "");
}

TEST(Favoriten, Beschleuniger) {
    EXPECT_EQ(FavoritMenuPraefix(1), "&1  ");
    EXPECT_EQ(FavoritMenuPraefix(9), "&9  ");
    // Digits 1 to 9 come first, then letters: 10 maps to A and 35 maps to Z. That makes 9 + 26 =
    // 35 accelerators, so 36 gets no prefix.
    EXPECT_EQ(FavoritMenuPraefix(10), "&A  ");
    EXPECT_EQ(FavoritMenuPraefix(35), "&Z  ");
    EXPECT_EQ(FavoritMenuPraefix(36), "");
}

TEST(Favoriten, NummerAusDemNamen) {
    EXPECT_EQ(FavoritMenuName(12), "PopupItemMeineHStNr12");
    EXPECT_EQ(FavoritNummerAusName(FavoritMenuName(12)), 12);
    // A name without a trailing number reads as 0.
    EXPECT_EQ(FavoritNummerAusName("PopupItemMeineHStNr"), 0);
}

}  // namespace
