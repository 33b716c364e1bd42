#include "foundation/text/Zeichenklassen.h"

#include <gtest/gtest.h>

// Both classes look at ASCII only, whatever the machine's locale: superscript digits and umlauts are
// neither digits nor changed by upper-casing.
TEST(Zeichenklassen, NurAsciiZiffernUndBuchstaben) {
    EXPECT_TRUE(IstZiffer('0'));
    EXPECT_TRUE(IstZiffer('9'));
    for (const char c : {'/', ':', 'a', ' ', '²', '¹', '½'}) EXPECT_FALSE(IstZiffer(c)) << c;

    EXPECT_EQ(AsciiGross('a'), 'A');
    EXPECT_EQ(AsciiGross('z'), 'Z');
    for (const char c : {'A', '@', '[', '`', '{', '5', 'ä', 'ö', 'ü', 'ß', 'é'}) EXPECT_EQ(AsciiGross(c), c) << c;
}
