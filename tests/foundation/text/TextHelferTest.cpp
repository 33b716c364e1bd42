// Small text helpers.
#include <gtest/gtest.h>

#include <limits>

#include "foundation/text/TextHelfer.h"

// Small differences come back exactly as the first minus the second. At the ends of the int range
// the plain difference would overflow (max minus -1 wraps negative), so only the sign is checked
// there.
TEST(TextHelfer, GanzzahlVergleichHaeltDasVorzeichenAuchBeiUeberlauf) {
    EXPECT_EQ(GanzzahlVergleich(7, 3), 4);
    EXPECT_EQ(GanzzahlVergleich(3, 7), -4);
    EXPECT_EQ(GanzzahlVergleich(5, 5), 0);
    EXPECT_GT(GanzzahlVergleich(std::numeric_limits<int>::max(), -1), 0);
    EXPECT_LT(GanzzahlVergleich(std::numeric_limits<int>::min(), 1), 0);
}

TEST(TextHelfer, ZahlAmEnde) {
    // The number is the run of digits at the very end of the text. Leading zeros drop out, a minus
    // sign is not part of it, and a text not ending in a digit gives -1.
    EXPECT_EQ(ZahlAmEnde("HALT_12"), 12);
    EXPECT_EQ(ZahlAmEnde("abc007"), 7);
    EXPECT_EQ(ZahlAmEnde("42"), 42);
    EXPECT_EQ(ZahlAmEnde("-5"), 5);
    EXPECT_EQ(ZahlAmEnde("12a"), -1);
    EXPECT_EQ(ZahlAmEnde(""), -1);
    // 2147483647 is the largest int. One more, or twenty digits, gives -1 instead of a wrapped
    // value.
    EXPECT_EQ(ZahlAmEnde("x2147483647"), 2147483647);
    EXPECT_EQ(ZahlAmEnde("x2147483648"), -1);
    EXPECT_EQ(ZahlAmEnde("x99999999999999999999"), -1);
}

TEST(TextHelfer, TextErsetzenSuchtErsatzNichtErneut) {
    // Inserted text is never searched again, so replacing a with aa ends after three hits. Matches
    // do not overlap, so aaaa with aa gives two replacements.
    EXPECT_EQ(TextErsetzen("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(TextErsetzen("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(TextErsetzen("aaaa", "aa", "b"), "bb");
    // The plain version is case sensitive, and an empty pattern leaves the text as it is.
    EXPECT_EQ(TextErsetzen("Abc abc", "abc", "x"), "Abc x");
    EXPECT_EQ(TextErsetzen("abc", "", "x"), "abc");
    EXPECT_EQ(TextErsetzen("abc", "b", ""), "ac");
}

TEST(TextHelfer, TextErsetzenOhneGrossKleinNurAsciiBuchstaben) {
    // Case is ignored only for ASCII letters, so ärger does not match Ärger. The replacement goes
    // in exactly as given.
    EXPECT_EQ(TextErsetzenOhneGrossKlein("Montag MONTAG montag", "montag", "Mo"), "Mo Mo Mo");
    EXPECT_EQ(TextErsetzenOhneGrossKlein("Ärger ärger", "ärger", "x"), "Ärger x");
    EXPECT_EQ(TextErsetzenOhneGrossKlein("xAx", "a", "aa"), "xaax");
    EXPECT_EQ(TextErsetzenOhneGrossKlein("abc", "", "x"), "abc");
}

TEST(TextHelfer, BackslashAnhaengen) {
    // An empty path stays empty and a path ending in a colon gets no backslash. A path already
    // ending in one does not get a second.
    EXPECT_EQ(BackslashAnhaengen(""), "");
    EXPECT_EQ(BackslashAnhaengen("LISTEN"), "LISTEN\\");
    EXPECT_EQ(BackslashAnhaengen("LISTEN\\"), "LISTEN\\");
    EXPECT_EQ(BackslashAnhaengen("C:"), "C:");
}

TEST(TextHelfer, TextVorProzent) {
    // Everything before the first percent sign is kept, including the space just before it.
    EXPECT_EQ(TextVorProzent("Wert % Kommentar"), "Wert ");
    EXPECT_EQ(TextVorProzent("ohne"), "ohne");
    EXPECT_EQ(TextVorProzent("%alles"), "");
}

TEST(TextHelfer, ZahlMitNullenUndZweiStellig) {
    // The width counts digits only, and the minus goes in front of the padding. Int min, whose
    // magnitude does not fit in an int, still pads its ten digits to twelve.
    EXPECT_EQ(ZahlMitNullen(-7, 3), "-007");
    EXPECT_EQ(ZahlMitNullen(7, 3), "007");
    EXPECT_EQ(ZahlMitNullen(12345, 3), "12345");
    EXPECT_EQ(ZahlMitNullen(5, 0), "5");
    EXPECT_EQ(ZahlMitNullen(std::numeric_limits<int>::min(), 12), "-002147483648");
    EXPECT_EQ(ZweiStellig(7), "07");
    EXPECT_EQ(ZweiStellig(0), "00");
    EXPECT_EQ(ZweiStellig(10), "10");
    EXPECT_EQ(ZweiStellig(123), "123");
}

TEST(TextHelfer, IstDHID) {
    struct Fall {
        const char* Text;
        bool Erwartet;
    };
    // Taken together, the cases require two to five colons, none at the start or end, and the
    // first and last colon not side by side. Neighbouring colons between them are allowed.
    const Fall faelle[] = {
        {"de:02000:10950:1:3", true},
        {"de:12", false},    // one colon
        {"de::1", false},    // first and last colon adjacent
        {":de:1:2", false},  // leading colon
        {"de:1:2:", false},  // trailing colon
        {"a:b:c", true},
        {"a:b", false},
        {"a::", false},
        {"12345", false},          // no colon
        {"d:e:f:g:h:i:j", false},  // six colons
        {"d:e:f:g:h:i", true},     // five colons
        {"de:1::2", true},         // first and last colon apart
    };
    for (const Fall& f : faelle) EXPECT_EQ(IstDHID(f.Text), f.Erwartet) << f.Text;
}
