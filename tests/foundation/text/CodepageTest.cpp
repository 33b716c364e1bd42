// DOS code page 850 <-> Windows-1252.
#include <gtest/gtest.h>

#include "foundation/text/Codepage.h"

// Both directions are checked on the same four letters, and each escaped byte pairs with the
// letter at the same position in the other string.
TEST(Codepage, UmlauteUndEszett) {
    EXPECT_EQ(OemZuAnsi("\x84\x94\x81\xE1"), "äöüß");
    EXPECT_EQ(AnsiZuOem("äöüß"), "\x84\x94\x81\xE1");
    // The literal is split right after the escape because the following e is a hex digit. Written
    // as one literal, the escape would run on and swallow it.
    EXPECT_EQ(OemZuAnsi("Stra\xE1"
                        "e 5\xF8"),
              "Straße 5°");
}

TEST(Codepage, GenauDieNeunundzwanzigBuchstaben) {
    // The two strings pair up position by position: element i of one is what the other direction
    // turns element i into.
    const std::string oem =
        "\x80\x81\x82\x83\x84\x85\x86\x87\x8A\x8D\x8E\x8F\x90\x91\x92\x94\x95\x97\x99\x9A"
        "\x9B\x9D\xA0\xA2\xA4\xA5\xE1\xF8\xFF";
    const std::string ansi = "ÇüéâäàåçèìÄÅÉæÆöòùÖÜøØáóñÑß°\xA0";
    // Each visible letter must take exactly one byte in the literal, or the position pairing
    // breaks. These size checks fail first when it does.
    ASSERT_EQ(oem.size(), 29u);
    ASSERT_EQ(ansi.size(), 29u);
    EXPECT_EQ(OemZuAnsi(oem), ansi);
    EXPECT_EQ(AnsiZuOem(ansi), oem);

    // Every other byte stays as it is in both directions.
    int geaendertOem = 0, geaendertAnsi = 0;
    // All 256 single bytes are converted on their own. Any byte that changes must be one of the
    // listed 29, and the counts below then prove that no other byte changes.
    for (int b = 0; b < 256; ++b) {
        const std::string zeichen(1, static_cast<char>(b));
        if (OemZuAnsi(zeichen) != zeichen) {
            ++geaendertOem;
            EXPECT_NE(oem.find(zeichen), std::string::npos) << b;
        }
        if (AnsiZuOem(zeichen) != zeichen) {
            ++geaendertAnsi;
            EXPECT_NE(ansi.find(zeichen), std::string::npos) << b;
        }
        // Bytes below 128 are also checked directly for the OEM direction.
        if (b < 128) {
            EXPECT_EQ(OemZuAnsi(zeichen), zeichen);
        }
    }
    EXPECT_EQ(geaendertOem, 29);
    EXPECT_EQ(geaendertAnsi, 29);
}

TEST(Codepage, RundreiseUeberDieBuchstaben) {
    const std::string text = "Fähre über Öresund: Çà la carte, Ñandú, Ø 5°";
    // The text mixes letters from the table with ú, which is not in it. The table letters map out
    // and back while ú is left alone both ways, so the round trip returns the input.
    EXPECT_EQ(OemZuAnsi(AnsiZuOem(text)), text);
}
