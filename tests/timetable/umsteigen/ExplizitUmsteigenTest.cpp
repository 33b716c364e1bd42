// Explicit transfers (EXPLUMST.LST): the row of a pair of lines, where a transfer is allowed, checked
// loading and saving.
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"

namespace {

// Each test gets a fresh temporary folder and an empty table, so nothing loaded carries over
// between tests.
class ExplizitUmsteigenTest : public ::testing::Test {
protected:
    // Writes the header row and the given rows under LISTEN/EXPLUMST.LST, then loads them; each
    // row must bring its own CRLF ending.
    void Laden(const std::string& zeilen) {
        ordner.Schreiben("LISTEN/EXPLUMST.LST", "LINIEN;HST\r\n" + zeilen);
        tabelle.LoadFromFile(Pfad());
    }
    // Pfad uses a backslash where Schreiben takes a forward slash, and the tests need both to name
    // the same file.
    std::string Pfad() const { return ordner.Text() + "LISTEN\\EXPLUMST.LST"; }

    TempOrdner ordner;
    TExplizitUmsteigen tabelle;
};

TEST_F(ExplizitUmsteigenTest, PaarFindetDieErsteZeileMitBeidenLinien) {
    // Pair 1/2 is in rows 0 and 1, and pair 3/2 is in rows 1 and 2, so each lookup returns the
    // earlier row whichever order the two lines are given in.
    Laden(
        "1 2;10\r\n"
        "3 1 2;20 21\r\n"
        "2 3;30\r\n");
    EXPECT_EQ(tabelle.IndexOfLinienpaar("1", "2"), 0);
    EXPECT_EQ(tabelle.IndexOfLinienpaar("2", "1"), 0);
    EXPECT_EQ(tabelle.IndexOfLinienpaar("3", "2"), 1);
    EXPECT_EQ(tabelle.IndexOfLinienpaar("1", "4"), -1);
    EXPECT_EQ(tabelle.IndexOfLinienpaar("1H", "2"), -1);  // exact names only
    // FindLinienpaar returns the row object itself, and null where IndexOfLinienpaar gives -1.
    EXPECT_EQ(tabelle.FindLinienpaar("3", "1"), tabelle.Items(1));
    EXPECT_EQ(tabelle.FindLinienpaar("4", "1"), nullptr);
    EXPECT_EQ(tabelle.Items(1)->DisplayText(), "3 1 2");
}

TEST_F(ExplizitUmsteigenTest, UmsteigenNurAnDenGenanntenHaltestellen) {
    Laden("1 2;10 11\r\n");
    EXPECT_TRUE(tabelle.UmsteigenErlaubt(10, "1", "2"));
    EXPECT_TRUE(tabelle.UmsteigenErlaubt(11, "2", "1"));
    EXPECT_FALSE(tabelle.UmsteigenErlaubt(12, "1", "2"));
    // A pair that no row names may change anywhere.
    for (const std::int32_t hst : {0, 10, 12, 999}) EXPECT_TRUE(tabelle.UmsteigenErlaubt(hst, "1", "5"));
}

TEST_F(ExplizitUmsteigenTest, FehlerhafteHaltestellenlisteWirdGemeldet) {
    ordner.Schreiben("LISTEN/EXPLUMST.LST", "LINIEN;HST\r\n1 2;10\r\n3 4;7 x9\r\n5 6;8\r\n");
    try {
        tabelle.LoadFromFile(Pfad());
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, Pfad());
        EXPECT_NE(e.Grund.find("Zeile 3: HST: "), std::string::npos) << e.Grund;
        EXPECT_NE(e.Grund.find("x9"), std::string::npos) << e.Grund;
    }
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_FALSE(tabelle.UmsteigenErlaubt(9, "5", "6"));
    EXPECT_TRUE(tabelle.UmsteigenErlaubt(8, "5", "6"));
    EXPECT_TRUE(tabelle.UmsteigenErlaubt(9, "3", "4"));  // the bad row is not in force
}

TEST_F(ExplizitUmsteigenTest, SpeichernUndLadenImDosZeichensatz) {
    // The row is stored in the DOS code page and read back as Windows text; saving converts it
    // back, so the file matches byte for byte, header included.
    Laden(AnsiZuOem("Fähre 1;10 20") + "\r\n");
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Items(0)->LINIEN[0], "Fähre");
    tabelle.Save(Pfad());
    EXPECT_EQ(ordner.Lesen("LISTEN/EXPLUMST.LST"), "LINIEN;HST\r\n" + AnsiZuOem("Fähre 1;10 20") + "\r\n");
    TExplizitUmsteigen wieder;
    wieder.Load(Pfad());
    ASSERT_EQ(wieder.Count(), 1);
    EXPECT_TRUE(wieder.Items(0)->Equals(*tabelle.Items(0)));
    // An index past the end gives the first row.
    EXPECT_EQ(wieder.Items(3), wieder.Items(0));
}

}  // namespace
