// Texts, captions and pictures of the input hints.
#include <gtest/gtest.h>

#include "shell/anfrage/UhrzeitDatumHinweis.h"

namespace {

// Only stop 17 and day type 2 have real names here; any other number yields "?", so a "?" in an
// expected line would mean the hint asked for a number the test did not set up.
THinweisUmfeld Umfeld() {
    THinweisUmfeld u;
    u.HaltestellenName = [](int nr) { return nr == 17 ? std::string("Rabenwald Hbf") : std::string("?"); };
    u.VTagLangname = [](int vtag) { return vtag == 2 ? std::string("Samstag") : std::string("?"); };
    return u;
}

// With code 1 the time 2730 leads to a nine-line hint; the last line proposes the same moment on
// the next day, 2730 - 2400 = 330, written as 3.30 and offered as a departure time.
TEST(UhrzeitDatumHinweis, NachtCodeEinsSchlaegtFolgetagVor) {
    const auto z = HinweisZeilen(1, 2730, Umfeld());
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[0], "Sie wollen eine #BBBnach 27.30 Uhr#bbb liegende Fahrt suchen lassen.");
    EXPECT_EQ(z[1], "");
    EXPECT_EQ(z[5], "Wenn Sie also nur mit dem Nachtverkehr fahren wollen, ist die Eingabe ");
    EXPECT_EQ(z[8], "die Abfahrtszeit #BBB3.30 Uhr#bbb eingeben.");
}

// Code 3 works the other way round: 215 + 2400 = 2615 is proposed as the arrival time 26.15 on the
// day before.
TEST(UhrzeitDatumHinweis, NachtCodeDreiSchlaegtVortagVor) {
    const auto z = HinweisZeilen(3, 215, Umfeld());
    EXPECT_EQ(z.front(), "Sie wollen eine #BBBvor 2.15 Uhr#bbb liegende Fahrt suchen lassen.");
    EXPECT_EQ(z.back(), "die Ankunftszeit #BBB26.15 Uhr#bbb eingeben.");
}

// The second argument is read by code: as a day type for code 11, where VTagLangname(2) gives
// "Samstag", and as a stop number for 41 and 33, where stop 17 gives its name. Code 15 yields
// eight lines, and an unknown code such as 99 yields none.
TEST(UhrzeitDatumHinweis, DatumUndHaltestellenTexte) {
    auto z = HinweisZeilen(11, 2, Umfeld());
    EXPECT_EQ(z[3], "nach dem Fahrplan für Samstag.");
    EXPECT_EQ(z.back(), "Quorada verwendet für den ganzen Tag den Fahrplan für Samstag!");
    z = HinweisZeilen(15, 0, Umfeld());
    EXPECT_EQ(z.size(), 8u);  // no lines about a new edition for a period not yet valid
    z = HinweisZeilen(14, 0, Umfeld());
    EXPECT_EQ(z.back(), "unter \"Hilfe/Autor und Herausgeber\".");
    z = HinweisZeilen(41, 17, Umfeld());
    EXPECT_EQ(z[0], "Die Haltestelle Rabenwald Hbf wird an keinem");
    z = HinweisZeilen(33, 17, Umfeld());
    EXPECT_EQ(z[1], "Rabenwald Hbf zur eingegebenen Uhrzeit nicht bedient.");
    EXPECT_EQ(z.back(), "aufrufen.");
    EXPECT_TRUE(HinweisZeilen(99, 0, Umfeld()).empty());
}

struct TBildFall {
    int Code;
    const char* Bild;
    const char* Titel;
};
// Prints only the code, so a failing parameter is reported by its number.
std::ostream& operator<<(std::ostream& os, const TBildFall& f) { return os << f.Code; }
class HinweisBildUndTitel : public ::testing::TestWithParam<TBildFall> {};

// Codes of one group share a caption, while codes 41 and 44 and the codes without a picture (5,
// 25) get the plain caption "Hinweis" and, for 5 and 25, an empty picture name.
TEST_P(HinweisBildUndTitel, NachCode) {
    EXPECT_EQ(HinweisBildName(GetParam().Code), GetParam().Bild);
    EXPECT_EQ(HinweisTitel(GetParam().Code), GetParam().Titel);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, HinweisBildUndTitel,
    ::testing::Values(TBildFall{1, "NACH27", "Hinweis zur eingegebenen Uhrzeit"},
                      TBildFall{4, "VOR3", "Hinweis zur eingegebenen Uhrzeit"},
                      TBildFall{11, "TANNE", "Hinweis zum eingegebenen Datum"},
                      TBildFall{12, "FEUERWERK", "Hinweis zum eingegebenen Datum"},
                      TBildFall{13, "TRAURIG", "Hinweis zum eingegebenen Datum"},
                      TBildFall{14, "CDMULL", "Hinweis zum eingegebenen Datum"},
                      TBildFall{15, "SANDUHR", "Hinweis zum eingegebenen Datum"},
                      TBildFall{21, "HSTSTREICH", "Hinweis zur eingegebenen Starthaltestelle"},
                      TBildFall{32, "HSTACHT", "Hinweis zur eingegebenen Zielhaltestelle"},
                      TBildFall{41, "HSTSTREICH", "Hinweis"}, TBildFall{44, "HSTACHT", "Hinweis"},
                      TBildFall{5, "", "Hinweis"}, TBildFall{25, "", "Hinweis"}),
    [](const ::testing::TestParamInfo<TBildFall>& info) { return "Code" + std::to_string(info.param.Code); });

TEST(UhrzeitDatumHinweis, ZeilenLage) {
    EXPECT_EQ(HinweisZeilenX(1, 0), 60);
    EXPECT_EQ(HinweisZeilenX(1, 1), 20);
    EXPECT_EQ(HinweisZeilenX(22, 1), 60);
    EXPECT_EQ(HinweisZeilenX(22, 2), 20);
}

}  // namespace
