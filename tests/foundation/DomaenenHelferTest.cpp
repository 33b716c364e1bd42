// The domain helpers without data: time and duration texts, time bands, traffic-day types, search keys,
// number texts and lists, timetable-period order, logo resource names and the logos the program draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/druck/LogoRessourcen.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/SpeicherTauschen.h"
#include "foundation/listen/Zahlenliste.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/text/Suchtext.h"
#include "foundation/zeit/VTagZusatztyp.h"
#include "foundation/zeit/Zeitbaender.h"
#include "foundation/zeit/Zeittexte.h"
#include "timetable/kalender/FahrplanperiodenVergleich.h"

namespace {

// Times come as hhmm. Without behalten a time past midnight loses 24 hours once (2510 gives 1.10,
// 4830 gives 24.30); with it the hour stays. The dot form has no leading zero in the hour, the
// other form two digits and a colon; a minus sign stays in front.
TEST(DomaenenHelfer, UhrzeitZuText) {
    struct Fall {
        int hhmm;
        bool behalten;
        const char* punkt;
        const char* din;
    };
    const Fall faelle[] = {
        {705, false, "7.05", "07:05"},    {2510, false, "1.10", "01:10"}, {2510, true, "25.10", "25:10"},
        {4830, false, "24.30", "24:30"},  {0, false, "0.00", "00:00"},    {2359, false, "23.59", "23:59"},
        {-705, false, "-7.05", "-07:05"}, {1200, true, "12.00", "12:00"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(UhrzeitZuText(f.hhmm, f.behalten, false), f.punkt) << f.hhmm;
        EXPECT_EQ(UhrzeitZuText(f.hhmm, f.behalten, true), f.din) << f.hhmm;
    }
}

TEST(DomaenenHelfer, DauerZuText) {
    struct Fall {
        int hhmm;
        const char* text;
    };
    // Zero minutes are left out (200 is "2 h"), minutes alone below 10 get a leading blank (" 5
    // min") but not after hours, and 2505 loses 24 hours as a time does, giving "1 h 5 min".
    const Fall faelle[] = {
        {125, "1 h 25 min"}, {200, "2 h"},   {45, "45 min"},   {5, " 5 min"},  {-125, "-1 h 25 min"},
        {2505, "1 h 5 min"}, {10, "10 min"}, {-30, "-30 min"}, {1000, "10 h"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(DauerZuText(f.hhmm), f.text) << f.hhmm;
}

TEST(DomaenenHelfer, Verkehrszeitband) {
    struct Fall {
        int hhmm;
        int band;
    };
    // The bands follow plain number ranges: 0 for 600 to 899 and 1600 to 1899, 2 for 2300 to 2499
    // and for 0 to 99, 3 for 2500 to 2929 and for 100 to 529, and 1 for everything else, negative
    // values included.
    const Fall faelle[] = {
        {559, 1},  {600, 0},  {899, 0},  {900, 1},  {1599, 1}, {1600, 0}, {1899, 0}, {1900, 1},
        {2299, 1}, {2300, 2}, {2459, 2}, {2499, 2}, {2500, 3}, {2929, 3}, {2930, 1}, {3000, 1},
        {0, 2},    {99, 2},   {100, 3},  {529, 3},  {530, 1},  {-5, 1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Verkehrszeitband(f.hhmm), f.band) << f.hhmm;
}

TEST(DomaenenHelfer, VerkehrstagUndZusatztyp) {
    // VTagZuZusatztyp turns 1, 2, 3 into 4, 5, 6 and keeps every other value here; ZusatztypZuVTag
    // turns 4, 5, 6 back into 1, 2, 3 and keeps the rest, so 1 to 3 survive a round trip.
    const int vtage[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    const int zusatz[] = {0, 4, 5, 6, 4, 5, 6, 7, -1};
    const int zurueck[] = {0, 1, 2, 3, 1, 2, 3, 7, -1};
    for (std::size_t i = 0; i < std::size(vtage); ++i) {
        EXPECT_EQ(VTagZuZusatztyp(vtage[i]), zusatz[i]) << vtage[i];
        EXPECT_EQ(ZusatztypZuVTag(vtage[i]), zurueck[i]) << vtage[i];
    }
}

TEST(DomaenenHelfer, SuchtextNormalisieren) {
    // Letters are made capital, ß becomes a single S, and the dash and the comma become blanks, so
    // "Nord, Süd" keeps two blanks between the words.
    EXPECT_EQ(SuchtextNormalisieren("Straße-Nord, Süd"), "STRASE NORD  SÜD");
    EXPECT_EQ(SuchtextNormalisieren("áâåæçéñóø"), "AAAACENOO");
    EXPECT_EQ(SuchtextNormalisieren("äöü ÄÖÜ"), "ÄÖÜ ÄÖÜ");
    // Other accented letters and signs stay as they are.
    EXPECT_EQ(SuchtextNormalisieren("èà ã (1)"), "èà ã (1)");
    EXPECT_EQ(SuchtextNormalisieren(""), "");
}

TEST(DomaenenHelfer, LinksAuffuellen) {
    // Pads with blanks on the left up to the width; a longer text comes back as it is.
    EXPECT_EQ(LinksAuffuellen("12", 5), "   12");
    EXPECT_EQ(LinksAuffuellen("123456", 5), "123456");
    EXPECT_EQ(LinksAuffuellen("", 0), "");
    std::string lang(254, ' ');
    lang.back() = 'x';
    // 254 is the widest padding; at 255 the text comes back unpadded.
    EXPECT_EQ(LinksAuffuellen("x", 254), lang);
    EXPECT_EQ(LinksAuffuellen("x", 255), "x");
}

TEST(DomaenenHelfer, ZiffernZuZahl) {
    struct Fall {
        const char* text;
        int zahl;
        int fehler;
    };
    // Every digit is collected and everything else skipped, so "1.000" is 1000; a minus counts
    // only as the first sign ("a-45" is 45), and text without digits gives 0 with fehler 1. fehler
    // starts at -7 to show it is written in each case.
    const Fall faelle[] = {
        {"12a3", 123, 0}, {"-45", -45, 0}, {"a-45", 45, 0},    {"-", 0, 1},  {"abc", 0, 1},
        {"", 0, 1},       {"7", 7, 0},     {"1.000", 1000, 0}, {"-x", 0, 1},
    };
    for (const Fall& f : faelle) {
        int fehler = -7;
        EXPECT_EQ(ZiffernZuZahl(f.text, fehler), f.zahl) << f.text;
        EXPECT_EQ(fehler, f.fehler) << f.text;
    }
    int fehler = 0;
    // A number too large gives EConvertError instead of a result.
    EXPECT_THROW(ZiffernZuZahl("Nr. 99999999999", fehler), EConvertError);
}

TEST(DomaenenHelfer, PraefixUndNummerTrennen) {
    struct Fall {
        const char* text;
        const char* praefix;
        const char* rest;
    };
    // The prefix is everything before the first digit, blanks included ("N 7 x" gives "N ");
    // without a digit the whole text is prefix. Both outputs start as "alt" to show that they are
    // overwritten.
    const Fall faelle[] = {
        {"SEV12A", "SEV", "12A"}, {"123", "", "123"}, {"Bus", "Bus", ""}, {"", "", ""},
        {"N 7 x", "N ", "7 x"},
    };
    for (const Fall& f : faelle) {
        std::string praefix = "alt", rest = "alt";
        PraefixUndNummerTrennen(f.text, praefix, rest);
        EXPECT_EQ(praefix, f.praefix) << f.text;
        EXPECT_EQ(rest, f.rest) << f.text;
    }
}

TEST(DomaenenHelfer, SpeicherTauschen) {
    std::int32_t a[3] = {1, 2, 3};
    std::int32_t b[3] = {7, 8, 9};
    // The size is in bytes: sizeof a covers all three values; a size of 0 leaves both arrays
    // unchanged.
    SpeicherTauschen(a, b, sizeof a);
    EXPECT_EQ(std::vector<std::int32_t>(a, a + 3), (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_EQ(std::vector<std::int32_t>(b, b + 3), (std::vector<std::int32_t>{1, 2, 3}));
    SpeicherTauschen(a, b, 0);
    EXPECT_EQ(a[0], 7);
}

TEST(DomaenenHelfer, ZahlenlisteMitBereichenLesen) {
    struct Fall {
        const char* text;
        std::vector<std::int32_t> werte;
    };
    // Ranges are inclusive and chain ("1-3-5" is 1 to 5); a falling range such as "6-3" yields
    // only its two ends; blanks separate values like commas.
    const Fall faelle[] = {
        {"1,3-6,9", {1, 3, 4, 5, 6, 9}},
        {"-5,2-4", {-5, 2, 3, 4}},
        {"6-3", {6, 3}},
        {"4-5", {4, 5}},
        {"1 -3", {1, -3}},  // a '-' next to a blank is a sign
        {"1-3-5", {1, 2, 3, 4, 5}},
        {"7", {7}},
        {"", {}},
        {"10 12", {10, 12}},
    };
    for (const Fall& f : faelle) {
        // The list starts with 99, which no result holds, so reading replaces what the list held.
        TIntegerList liste{99};
        ZahlenlisteMitBereichenLesen(f.text, liste);
        EXPECT_EQ(liste.Werte(), f.werte) << f.text;
    }
    TIntegerList liste;
    EXPECT_THROW(ZahlenlisteMitBereichenLesen("1,x", liste), EConvertError);
    // A range of two billion numbers is refused instead of filling the memory.
    EXPECT_THROW(ZahlenlisteMitBereichenLesen("1-2000000000", liste), EConvertError);
}

TEST(DomaenenHelfer, FahrplanperiodeRang) {
    const char arten[] = {'1', '0', 'J', 'S', '2', 'W', 'X', 'a'};
    // '0' and 'J' share rank B, and any other letter, lower case included, ranks Z.
    const char raenge[] = {'A', 'B', 'B', 'C', 'D', 'E', 'Z', 'Z'};
    for (std::size_t i = 0; i < std::size(arten); ++i) EXPECT_EQ(FahrplanperiodeRang(arten[i]), raenge[i]);
}

TEST(DomaenenHelfer, FahrplanperiodenVergleich) {
    struct Fall {
        const char* a;
        const char* b;
        int ergebnis;
    };
    // By these cases 0 means equal, 1 that the first period is the later ("S 2024" after "2023"),
    // 2 that the second is, and 3 that the two cannot be ordered: a text without year, an empty
    // one, or a "J" period against a plain year.
    const Fall faelle[] = {
        {"2024", "2024", 0},      {"2024/1", "W 2024", 2}, {"W 2024", "2024/1", 1}, {"S 2024", "2023", 1},
        {"2023", "S 2024", 2},    {"Fahrplan", "2024", 3}, {"2024", "", 3},         {"J 2024", "2024", 3},
        {"W 23/24", "S 2023", 1}, {"2024/2", "S 2024", 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FahrplanperiodenVergleich(f.a, f.b), f.ergebnis) << f.a << " / " << f.b;
}

TEST(DomaenenHelfer, LogoRessourcenName) {
    // The name in capitals followed by LOGO and, for the coloured picture, FARBIG; "<kein Logo>"
    // and an empty name give an empty resource name.
    EXPECT_EQ(LogoRessourcenName("Abc", true), "ABCLOGOFARBIG");
    EXPECT_EQ(LogoRessourcenName("Abc", false), "ABCLOGO");
    EXPECT_EQ(LogoRessourcenName("Süd", false), "SÜDLOGO");
    EXPECT_EQ(LogoRessourcenName("<kein Logo>", true), "");
    EXPECT_EQ(LogoRessourcenName("", true), "");
}

// The distinct colours of a picture.
std::set<QRgb> LogoFarben(const QImage& bild) {
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) farben.insert(bild.pixel(x, y));
    return farben;
}

bool LogoBunt(const std::set<QRgb>& farben) {
    // A colour counts as bunt when its red, green and blue differ; black, white and greys do not.
    for (const QRgb f : farben)
        if (qRed(f) != qGreen(f) || qGreen(f) != qBlue(f)) return true;
    return false;
}

// The logos the program draws: for each operator logo and the info logo a plain (black and white) and a
// coloured picture behind its resource name; any other name has none.
TEST(DomaenenHelfer, GezeichneteLogosSchlichtUndFarbig) {
    // Exactly three operator logos, in this order.
    EXPECT_EQ(BetreiberLogoNamen(), (std::vector<std::string>{"KBG", "LRB", "RVB"}));
    std::vector<std::string> namen = BetreiberLogoNamen();
    namen.emplace_back(InfoLogoName);
    for (const std::string& name : namen) {
        const QImage schlicht = LogoRessourceLaden(LogoRessourcenName(name, false));
        const QImage farbig = LogoRessourceLaden(LogoRessourcenName(name, true));
        ASSERT_FALSE(schlicht.isNull()) << name;
        ASSERT_FALSE(farbig.isNull()) << name;
        // The plain and coloured pictures of one logo have the same size, and each logo is wider
        // than it is tall.
        EXPECT_EQ(schlicht.size(), farbig.size()) << name;
        EXPECT_GT(schlicht.width(), schlicht.height()) << name;
        EXPECT_FALSE(LogoBunt(LogoFarben(schlicht))) << name;
        EXPECT_TRUE(LogoBunt(LogoFarben(farbig))) << name;
        // Lettering on a ground: more than the white margin and one colour.
        EXPECT_GT(LogoFarben(farbig).size(), 3u) << name;
    }
    // The names are taken in any letter case.
    EXPECT_FALSE(LogoRessourceLaden(LogoRessourcenName("rvb", true)).isNull());
    EXPECT_NE(LogoRessourceLaden("RVBLOGOFARBIG"), LogoRessourceLaden("KBGLOGOFARBIG"));
    // A bare name without LOGO, an extra suffix and the capital form of "<kein Logo>" load nothing
    // either.
    for (const char* unbekannt : {"", "XYZLOGOFARBIG", "RVB", "RVBLOGOFARBIGX", "<KEIN LOGO>LOGO"})
        EXPECT_TRUE(LogoRessourceLaden(unbekannt).isNull()) << unbekannt;
}

}  // namespace
