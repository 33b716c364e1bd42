// hhmm times: arithmetic, reading typed times, texts and date-time values.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"

TEST(Uhrzeit, MinutenRechnung) {
    // 1345 is 13 * 60 + 45 = 825; the sign covers the whole value (-130 gives -90), and hours
    // above 24 are kept.
    EXPECT_EQ(HHMMZuMinuten(1345), 825);
    EXPECT_EQ(HHMMZuMinuten(-130), -90);
    EXPECT_EQ(HHMMZuMinuten(2510), 1510);
    EXPECT_EQ(MinutenZuHHMM(825), 1345);
    EXPECT_EQ(MinutenZuHHMM(-90), -130);
    EXPECT_EQ(MinutenZuHHMM(1510), 2510);
    // Differences and sums work in minutes: 1310 - 1250 is 790 - 770 = 20, and 2350 + 20 is 1450
    // minutes, i.e. 2410.
    EXPECT_EQ(HHMMDifferenz(100, 130), -30);
    EXPECT_EQ(HHMMDifferenz(1310, 1250), 20);
    EXPECT_EQ(HHMMSumme(2350, 20), 2410);
    EXPECT_EQ(HHMMSumme(800, 130), 930);
}

TEST(Uhrzeit, UhrzeitLesenTabelle) {
    struct Fall {
        const char* Text;
        int Wert;
        // 0 means read, 1 means no usable number, 2 means a bad decimal part.
        int Fehler;
    };
    const Fall faelle[] = {
        {"8", 800, 0},
        {"815", 815, 0},
        {"8.15", 815, 0},
        {"12:30:15", 1230, 0},
        {"1,5", 130, 0},
        {",5", 30, 0},
        {"1,", 100, 0},
        {"abc", 0, 1},
        {"1,x", 0, 2},
        {"1275", 1315, 0},
        {"99", 9900, 0},
        {"0,25", 15, 0},
        {"-1,5", 130, 0},
        {"", 0, 1},
        {"12", 1200, 0},
        {"7:05", 705, 0},
        {"1,5,3", 0, 2},
        {"12345", 12345, 0},       // five digits without the seconds shape
        {"1:23:45:6", 123456, 0},  // digits not two fewer than the characters
        {"8:15 Uhr", 815, 0},
        {"23:59:59", 2359, 0},
        {"1,inf", 0, 2},
        {"nan,5", 0, 2},
    };
    for (const Fall& f : faelle) {
        int fehler = -1;
        EXPECT_EQ(UhrzeitLesen(f.Text, fehler), f.Wert) << f.Text;
        EXPECT_EQ(fehler, f.Fehler) << f.Text;
    }
}

TEST(Uhrzeit, MinutenUeber59InDenZiffern) {
    // Only minute digits above 59 count; seconds (12:30:75) and decimal hours (8,75) are not
    // checked.
    for (const char* text : {"25:99", "875", "8.60", "1275", "-7.61", "12:60:00"})
        EXPECT_TRUE(UhrzeitMinutenUeber59(text)) << text;
    // Whole hours, minutes up to 59, seconds, decimal hours and texts without digits.
    for (const char* text : {"8", "99", "8.59", "2900", "12:30:75", "8,75", "1,99", "", "abc"})
        EXPECT_FALSE(UhrzeitMinutenUeber59(text)) << text;
}

TEST(Uhrzeit, UhrzeitLesenZuLangeZahlIstKonvertierungsfehler) {
    int fehler = 0;
    // Eleven digits overflow 32 bits and raise EConvertError instead of giving an error code.
    EXPECT_THROW(UhrzeitLesen("99999999999", fehler), EConvertError);
    EXPECT_THROW(UhrzeitLesenDef("12:34:56:78:90:12", 0), EConvertError);
    EXPECT_EQ(UhrzeitLesen("21474836", fehler), 21474836);  // no upper bound below 32 bits
    // A decimal entry too large for 32 bits is a bad decimal number, never a wrapped value.
    EXPECT_EQ(UhrzeitLesen("1,5e20", fehler), 0);
    EXPECT_EQ(fehler, 2);
}

TEST(Uhrzeit, UhrzeitLesenDef) {
    // On error code 1 or 2 the given default is returned in place of 0.
    EXPECT_EQ(UhrzeitLesenDef("abc", 1234), 1234);
    EXPECT_EQ(UhrzeitLesenDef("1,x", -1), -1);
    EXPECT_EQ(UhrzeitLesenDef("930", -1), 930);
}

TEST(Uhrzeit, Texte) {
    // Hours are not padded and minutes always have two digits, so -30 reads as "-0.30" and
    // "-0:30".
    EXPECT_EQ(HHMMZuPunktText(705), "7.05");
    EXPECT_EQ(HHMMZuPunktText(2510), "25.10");
    EXPECT_EQ(HHMMZuPunktText(-30), "-0.30");
    EXPECT_EQ(HHMMZuText(705), "7:05");
    EXPECT_EQ(HHMMZuText(2510), "25:10");
    EXPECT_EQ(HHMMZuText(-30), "-0:30");
    EXPECT_EQ(HHMMZuText(0), "0:00");
}

TEST(Uhrzeit, DatumZeitWerte) {
    // Seconds and milliseconds are cut off, not rounded, and the date part is ignored.
    EXPECT_EQ(ZeitZuHHMM(DatumKodieren(2024, 3, 31) + ZeitKodieren(13, 45, 59, 999)), 1345);
    EXPECT_EQ(ZeitZuHHMM(0.5), 1200);
    // DatumZeitZuHHMM counts whole days as 24 hours: 1 day + 2/24 gives 26:00.
    EXPECT_EQ(DatumZeitZuHHMM(1.0 + 2.0 / 24.0), 2600);
    EXPECT_EQ(DatumZeitZuHHMM(ZeitKodieren(0, 45)), 45);
    EXPECT_EQ(DatumZeitZuHHMM(65536.0 + 0.25), 600);  // the days count as a 16-bit number
    EXPECT_DOUBLE_EQ(HHMMZuZeit(1200), 0.5);
    // Hours wrap modulo 24: 25:30 equals 1:30, and 72:30 equals 0:30.
    EXPECT_DOUBLE_EQ(HHMMZuZeit(2530), HHMMZuZeit(130));
    EXPECT_DOUBLE_EQ(HHMMZuZeit(7230), HHMMZuZeit(30));
    for (int hhmm : {0, 1, 59, 100, 1345, 2359}) EXPECT_EQ(ZeitZuHHMM(HHMMZuZeit(hhmm)), hhmm) << hhmm;
    // Minutes of 60 or more, and negative values, are refused.
    EXPECT_THROW(HHMMZuZeit(1260), EConvertError);
    EXPECT_THROW(HHMMZuZeit(-5), EConvertError);
}
