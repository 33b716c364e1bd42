// The transport mode and classes of lines, read from the global line list.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/TempOrdner.h"
#include "timetable/linien/Linien.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// A line list with one line of each mode the helpers ask about, installed as the global list.
class LinienVerkehrsmittelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One line per mode the helpers ask about, plus "Null" with mode 0. R4 has the public
        // number "RE 4".
        ordner.Schreiben("LINIEN.LST",
                         "LINIE;EXTLIN;VMITTEL\r\n"
                         "U1;;1\r\nS2;;2\r\nR4;RE 4;4\r\nT5;;5\r\nX7;;7\r\nF8;;8\r\nF9;;9\r\nB11;;11\r\n"
                         "N12;;12\r\nM14;;14\r\nNull;;0\r\n");
        liste.Load(ordner.Text() + "LINIEN.LST");
        // The helpers read the global Linienliste, so the test installs its own list and keeps the
        // previous pointer.
        vorher = Linienliste;
        Linienliste = &liste;
    }
    // Restoring the pointer keeps later tests off this fixture's list once it is destroyed.
    void TearDown() override { Linienliste = vorher; }

    TempOrdner ordner;
    TLinienliste liste;
    TLinienliste* vorher = nullptr;
};

TEST_F(LinienVerkehrsmittelTest, VerkehrsmittelDerLinie) {
    EXPECT_EQ(LinienVerkehrsmittel("U1"), 1);
    // A trailing H or R is stripped before the lookup, but "u1" is not found, since names match
    // case-sensitively.
    EXPECT_EQ(LinienVerkehrsmittel("U1H"), 1);  // direction letter stripped
    EXPECT_EQ(LinienVerkehrsmittel("U1R"), 1);
    EXPECT_EQ(LinienVerkehrsmittel("u1"), 11);  // names are case-sensitive
    EXPECT_EQ(LinienVerkehrsmittel("999"), 11);
    EXPECT_EQ(LinienVerkehrsmittel(""), 11);
    EXPECT_TRUE(IstNachtbusLinie("N12H"));
    EXPECT_FALSE(IstNachtbusLinie("B11"));
    EXPECT_TRUE(IstFusswegLinie("M14"));
    EXPECT_TRUE(IstSchnellbusLinie("X7R"));
    EXPECT_TRUE(IstRBahnLinie("R4"));
    EXPECT_FALSE(IstRBahnLinie("S2"));
}

TEST_F(LinienVerkehrsmittelTest, OhneLinienlisteIstJedeLinieStadtbus) {
    // With no global list, every line counts as mode 11. The public number still loses its
    // direction letter.
    Linienliste = nullptr;
    EXPECT_EQ(LinienVerkehrsmittel("U1"), 11);
    EXPECT_EQ(ExterneLiniennummer("R4H"), "R4");
}

TEST_F(LinienVerkehrsmittelTest, BuchstabenUndMuster) {
    // 0x81 gives the same letter as 1 and 0x8E the same as 14, so the high bit plays no part in
    // the letter.
    const int modi[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0x81, 0x8E};
    const char* buchstaben[] = {"B", "U", "S", "A", "R", "T", "B", "B", "H",
                                "H", "B", "B", "B", "B", "M", "U", "M"};
    for (std::size_t i = 0; i < std::size(modi); ++i) {
        EXPECT_EQ(VerkehrsmittelBuchstabe(modi[i]), buchstaben[i]) << modi[i];
        if (modi[i] != 0) {
            EXPECT_EQ(VerkehrsmittelMuster(modi[i]), std::string(buchstaben[i]) + "*");
        }
    }
    // Mode 0 gives "**" instead of a letter followed by "*".
    EXPECT_EQ(VerkehrsmittelMuster(0), "**");

    EXPECT_EQ(LinienMuster("U*"), "U*");
    // "B*x" keeps only "B*"; a line name becomes the pattern of its mode, so the unknown 999 (mode
    // 11) gives "B*".
    EXPECT_EQ(LinienMuster("B*x"), "B*");
    EXPECT_EQ(LinienMuster("T5H"), "T*");
    EXPECT_EQ(LinienMuster("Null"), "**");
    EXPECT_EQ(LinienMuster("999"), "B*");
    EXPECT_EQ(LinienMuster("F9"), "H*");
}

TEST_F(LinienVerkehrsmittelTest, ExterneLiniennummer) {
    // The name is stripped to R4, and its EXTLIN "RE 4" comes back. An unknown name only loses an
    // H or R; lowercase x stays.
    EXPECT_EQ(ExterneLiniennummer("R4H"), "RE 4");
    EXPECT_EQ(ExterneLiniennummer("U1"), "U1");
    EXPECT_EQ(ExterneLiniennummer("999R"), "999");
    EXPECT_EQ(ExterneLiniennummer("999x"), "999x");
}

TEST_F(LinienVerkehrsmittelTest, ZuschlagsUndKostenloseLinien) {
    for (const char* linie : {"6001", "6002", "6004", "4690", "4677", "4679", "4689", "5779", "6001H"})
        EXPECT_TRUE(IstKostenloseLinie(linie)) << linie;
    for (const char* linie : {"6003", "600", "60011", ""}) EXPECT_FALSE(IstKostenloseLinie(linie)) << linie;
    EXPECT_TRUE(IstA15ZuschlagLinie("XXXX"));
    EXPECT_FALSE(IstA15ZuschlagLinie("U1"));
}

}  // namespace
