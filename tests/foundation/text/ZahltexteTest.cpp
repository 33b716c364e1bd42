// Number texts in the German format, whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "foundation/text/Zahltexte.h"

// With the last argument false, trailing zeros are cut but never below two decimals, and nothing
// is cut when two or fewer were asked for. With true, all requested decimals are kept.
TEST(Zahltexte, GleitkommaZuText) {
    EXPECT_EQ(GleitkommaZuText(1.5, 4, false), "1,50");
    EXPECT_EQ(GleitkommaZuText(1.5, 4, true), "1,5000");
    EXPECT_EQ(GleitkommaZuText(1.2345, 4, false), "1,2345");
    EXPECT_EQ(GleitkommaZuText(1.2300, 4, false), "1,23");
    EXPECT_EQ(GleitkommaZuText(2.0, 3, false), "2,00");
    EXPECT_EQ(GleitkommaZuText(1.0, 1, false), "1,0");  // with 2 or fewer decimals nothing is cut
    EXPECT_EQ(GleitkommaZuText(3.0, 0, false), "3");
    EXPECT_EQ(GleitkommaZuText(-1234567.891, 2, false), "-1234567,89");
    // A negative value that rounds to zero is written without a minus sign.
    EXPECT_EQ(GleitkommaZuText(-0.001, 2, false), "0,00");
    // 0.125 and 0.375 are exact in binary, so these are true ties. Both go to the even digit: 2
    // stays, and 7 rounds up to 8.
    EXPECT_EQ(GleitkommaZuText(0.125, 2, false), "0,12");  // exact half: even digit
    EXPECT_EQ(GleitkommaZuText(0.375, 2, false), "0,38");
    EXPECT_EQ(GleitkommaZuText2(7.0), "7,00");
    EXPECT_EQ(GleitkommaZuText2(0.456), "0,46");
    // Large values are written in full, never with an exponent.
    EXPECT_EQ(GleitkommaZuText(1e20, 2, false), "100000000000000000000,00");
}

TEST(Zahltexte, UnabhaengigVomGebietsschema) {
    // Whatever locale the process runs in, the decimal separator stays the comma.
    const std::string alt = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* gebiet : {"C", "de_DE.UTF-8", "en_US.UTF-8"}) {
        // Locales the machine lacks are skipped.
        if (!std::setlocale(LC_NUMERIC, gebiet)) continue;
        EXPECT_EQ(GleitkommaZuText(1.5, 2, false), "1,50") << gebiet;
        double x = 0;
        EXPECT_TRUE(GleitkommazahlLesen("2,25", x)) << gebiet;
        EXPECT_DOUBLE_EQ(x, 2.25);
        // The decimal point is refused even under a locale that uses it.
        EXPECT_FALSE(GleitkommazahlLesen("2.25", x)) << gebiet;
    }
    // Restoring the saved locale keeps later tests unaffected.
    std::setlocale(LC_NUMERIC, alt.c_str());
}

TEST(Zahltexte, GanzeZahlLesen) {
    struct Fall {
        const char* Text;
        bool Ok;
        int Wert;
    };
    const Fall faelle[] = {
        {"42", true, 42},
        {"-42", true, -42},
        {"+7", true, 7},
        {"  12", true, 12},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.000", false, 0},
        {"12 ", false, 0},
        {"1,5", false, 0},
        {"0x10", false, 0},
        {"--1", false, 0},
        {"abc", false, 0},
    };
    // The sentinel -99 checks that a failed read leaves the output untouched. Leading spaces and
    // one sign are accepted; trailing spaces, separators, hex and out-of-range values are not.
    for (const Fall& f : faelle) {
        int zahl = -99;
        EXPECT_EQ(GanzeZahlLesen(f.Text, zahl), f.Ok) << f.Text;
        EXPECT_EQ(zahl, f.Ok ? f.Wert : -99) << f.Text;
    }
}

TEST(Zahltexte, GleitkommazahlLesen) {
    struct Fall {
        const char* Text;
        bool Ok;
        double Wert;
    };
    const Fall faelle[] = {
        {"1,5", true, 1.5},  {"-1,5", true, -1.5},  {" 2 ", true, 2.0},   {",5", true, 0.5},
        {"3,", true, 3.0},   {"1,5E3", true, 1500}, {"1e-2", true, 0.01}, {"+4", true, 4.0},
        {"1.5", false, 0},   {"1.000,5", false, 0}, {"", false, 0},       {",", false, 0},
        {"1e", false, 0},    {"inf", false, 0},     {"nan", false, 0},    {"1e999", false, 0},
        {"1,5,5", false, 0}, {"- 1", false, 0},     {"0x1p3", false, 0},
    };
    // Unlike integers, spaces are allowed on both sides here. The comma is the only decimal
    // separator and an exponent is accepted, while inf, nan, hex floats and values beyond double
    // range fail and leave the output untouched.
    for (const Fall& f : faelle) {
        double zahl = -99;
        EXPECT_EQ(GleitkommazahlLesen(f.Text, zahl), f.Ok) << f.Text;
        EXPECT_DOUBLE_EQ(zahl, f.Ok ? f.Wert : -99) << f.Text;
    }
}

// The shape of a decimal number, shared by the readers with a decimal comma and with a decimal point.
TEST(Zahltexte, IstDezimalzahl) {
    struct Fall {
        const char* Text;
        char Trenner;
        bool Ok;
    };
    const Fall faelle[] = {
        {"1", '.', true},   {"-1.5", '.', true},   {"+.5", '.', true},    {"3.", '.', true},
        {"1e5", '.', true}, {"1.5E-3", '.', true}, {"2,5e+1", ',', true}, {"", '.', false},
        {"+", '.', false},  {".", '.', false},     {"1.5", ',', false},   {"1,5", '.', false},
        {"1e", '.', false}, {"1e+", '.', false},   {"e5", '.', false},    {" 1", '.', false},
        {"1 ", '.', false}, {"1.5.5", '.', false}, {"--1", '.', false},   {"1e5.5", '.', false},
    };
    // The separator is passed in. Surrounding spaces, a second separator, a bare sign or
    // separator, and an exponent without digits or with a fraction all fail.
    for (const Fall& f : faelle) EXPECT_EQ(IstDezimalzahl(f.Text, f.Trenner), f.Ok) << f.Text;
}
