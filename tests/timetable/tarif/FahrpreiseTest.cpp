/*
 * Tests TFahrpreise, a fare table read from LISTEN/FPREISE.LST. The fixture writes rows of two
 * tariff systems, and loading from the list folder keeps only the ZMK rows, in file order. Prices,
 * key texts and lookups then search those rows by level name and tariff period. A level sequence
 * such as A+B is split at '+' and answered part by part.
 */
#include <gtest/gtest.h>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

// Rows of two tariff systems; the record lines are in the DOS code page ("\x81" is "ü" there).
const char* const FahrpreisDatei =
    "% Fahrpreise\r\n"
    "TARIFSYS;TARIFPER;QDSTUFE;TASTE;PREIS;NAME\r\n"
    "ZMK;1;A;1;2,10;Preisstufe A\r\n"
    "ZMK;1;B;7;0,40;Zuschlag B\r\n"
    "ZMK;1;C;;1,50;ohne Taste\r\n"
    "ZMK;1;Stand;;0;g\x81ltig ab 1.1.2026\r\n"
    "VGX;1;A;9;9,99;fremd\r\n"
    "ZMK;3;A;4;2,20;\r\n"
    "ZMK;3;A;5;3,30;zweite Zeile derselben Stufe\r\n"
    "ZMK;2;N;2;0;\r\n"
    "ZMK;2;M;3;0;\r\n";

class FahrpreiseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner.Schreiben("LISTEN/FPREISE.LST", FahrpreisDatei);
        preise.AusListenordnerLaden(ordner.Text() + "LISTEN");
    }
    TempOrdner ordner;
    TFahrpreise preise;
};

}  // namespace

// Loading the file directly with an empty second argument keeps all 9 data rows, VGX among them;
// the comment and header lines give no row.
TEST_F(FahrpreiseTest, NurZeilenDesTarifsystemsBleiben) {
    EXPECT_EQ(preise.Count(), 8);
    for (int i = 0; i < preise.Count(); ++i) EXPECT_EQ(preise.Items(i)->TARIFSYS, "ZMK");

    TFahrpreise alle;
    alle.LoadFromFile(ordner.Text() + "LISTEN\\FPREISE.LST", "");
    EXPECT_EQ(alle.Count(), 9);
    EXPECT_EQ(alle.Items(4)->TARIFSYS, "VGX");
}

TEST_F(FahrpreiseTest, PreisEinerStufenfolge) {
    EXPECT_NEAR(preise.Preis("A", 1), 2.10, 1e-9);
    // A+B in period 1 traces to 2.10 + 0.40 = 2.50.
    EXPECT_NEAR(preise.Preis("A+B", 1), 2.50, 1e-9);
    // the first row of a level counts
    EXPECT_NEAR(preise.Preis("A", 3), 2.20, 1e-9);
}

// Every part needs a row in the period, and a sequence whose prices add up to 0 counts as having
// none.
TEST_F(FahrpreiseTest, PreisOhneZeileOderNullIstMinusEins) {
    EXPECT_EQ(preise.Preis("A+B", 3), -1);  // B has no row in period 3
    EXPECT_EQ(preise.Preis("N+M", 2), -1);  // both prices 0
    EXPECT_EQ(preise.Preis("a", 1), -1);    // names compare exactly
    EXPECT_EQ(preise.Preis("", 1), -1);
    EXPECT_EQ(preise.Preis("A+", 1), -1);  // an empty part has no row
    EXPECT_EQ(preise.Preis("A", 9), -1);
}

TEST_F(FahrpreiseTest, TastenTextUndTastenFolge) {
    EXPECT_EQ(preise.TastenText("A+B", 1), "[ 1 ]+[ 7 ]");
    EXPECT_EQ(preise.TastenFolge("A+B", 1), "1+7");
    EXPECT_EQ(preise.TastenText("A", 3), "[ 4 ]");
    // One part with no row or an empty key makes the whole result empty.
    EXPECT_EQ(preise.TastenText("A+C", 1), "");  // C has an empty key
    EXPECT_EQ(preise.TastenFolge("A+C", 1), "");
    EXPECT_EQ(preise.TastenText("A+X", 1), "");  // X has no row
    EXPECT_EQ(preise.Taste("B", 1), "7");
    EXPECT_EQ(preise.Taste("B", 3), "");
}

TEST_F(FahrpreiseTest, StandTextAusDerDOSCodepage) {
    EXPECT_EQ(preise.StandText(1), "gültig ab 1.1.2026");
    EXPECT_EQ(preise.StandText(3), "???");
}

TEST_F(FahrpreiseTest, FindeUndIndexOf) {
    // Positions count only the kept ZMK rows, so B is at 1.
    EXPECT_EQ(preise.IndexOf("B", 1), 1);
    EXPECT_EQ(preise.IndexOf("B", 2), -1);
    ASSERT_NE(preise.Find("A", 3), nullptr);
    EXPECT_EQ(preise.Find("A", 3)->TASTE, "4");
    EXPECT_EQ(preise.Find("Stand", 2), nullptr);
}

TEST_F(FahrpreiseTest, PeriodenAufsteigendOhneDoppelte) {
    // The 99 put in first must vanish, because Perioden clears the list before filling it.
    TIntegerList perioden{99};
    preise.Perioden(&perioden);
    EXPECT_EQ(perioden, (TIntegerList{1, 2, 3}));
    preise.Perioden(nullptr);

    TFahrpreise leer;
    leer.Perioden(&perioden);
    EXPECT_TRUE(perioden.IsEmpty());
}

// A missing file raises EInOutError whose DateiName contains the file name, and the table stays
// empty.
TEST(FahrpreiseDateiTest, FehlendeDateiNenntDieDatei) {
    TempOrdner ordner;
    TFahrpreise preise;
    try {
        preise.AusListenordnerLaden(ordner.Text());
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.DateiName.find("FPREISE.LST"), std::string::npos) << e.DateiName;
    }
    EXPECT_EQ(preise.Count(), 0);
}
