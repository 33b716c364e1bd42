// The travel-time table: reading with decimal commas, empty and bad values, writing, damaged lines.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "planner/fahrt/Reisezeiten.h"
#include "tests/common/TempOrdner.h"

// Columns are mapped by the header's names; the rows use a decimal comma and a decimal point, and
// the second has an empty duration.
TEST(Reisezeiten, LesenMitKommaUndLeererDauer) {
    TempOrdner ordner;
    ordner.Schreiben("R.TXT",
                     "STARTNAME;STARTNR;STARTLAT;DAUER;ZIELNAME\r\n"
                     "Markt;12;53,5;17;Bahnhof\r\n"
                     "Markt;12;53.25;;Hafen\r\n");
    TReisezeitUbersicht tabelle;
    tabelle.LoadFromFile(ordner.Text() + "R.TXT");
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Items(0)->STARTNAME, "Markt");
    EXPECT_EQ(tabelle.Items(0)->STARTNR, 12);
    // "53,5" is read as 53.5.
    EXPECT_DOUBLE_EQ(tabelle.Items(0)->STARTLAT, 53.5);
    EXPECT_EQ(tabelle.Items(0)->DAUER, 17);
    EXPECT_EQ(tabelle.Items(0)->ZIELNAME, "Bahnhof");
    EXPECT_DOUBLE_EQ(tabelle.Items(1)->STARTLAT, 53.25);
    // An empty duration is read as -1.
    EXPECT_EQ(tabelle.Items(1)->DAUER, -1);
}

TEST(Reisezeiten, BeschaedigteZeilenWerdenMitDateiUndZeileGemeldet) {
    TempOrdner ordner;
    ordner.Schreiben("R.TXT",
                     "% Reisezeiten\r\n"
                     "STARTNAME;DAUER;ZIELLON\r\n"
                     "A;12;9,5\r\n"
                     "B;zwölf;9,5\r\n"
                     "C;3;Osten\r\n");
    TReisezeitUbersicht tabelle;
    try {
        tabelle.LoadFromFile(ordner.Text() + "R.TXT");
        // The load must throw after reading the rows.
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Message.find("R.TXT"), std::string::npos);
        EXPECT_NE(e.Message.find("Zeile 4"), std::string::npos) << e.Message;
        EXPECT_NE(e.Message.find("Zeile 5"), std::string::npos) << e.Message;
        EXPECT_EQ(e.Message.find("Zeile 3"), std::string::npos) << e.Message;
    }
    // Rows with bad values are kept, with -1 for the duration and 0 for the coordinate.
    ASSERT_EQ(tabelle.Count(), 3) << "every row stays";
    EXPECT_EQ(tabelle.Items(1)->DAUER, -1);
    EXPECT_DOUBLE_EQ(tabelle.Items(2)->ZIELLON, 0.0);
}

// Fields are written in the order of the header; a column the record does not know gets an empty
// value.
TEST(Reisezeiten, SchreibenMitAchtNachkommastellen) {
    TReisezeitUbersichtRec rec;
    rec.STARTNAME = "A";
    rec.STARTLAT = 53.5;
    rec.DAUER = 4;
    TMyStringList kopf, werte;
    kopf.SetSemicolonText("STARTNAME;STARTLAT;DAUER;ANDERES");
    rec.WriteFields(werte, kopf);
    // 53.5 is written with a decimal point and eight decimals.
    EXPECT_EQ(werte.GetSemicolonText(), "A;53.50000000;4;");
    TReisezeitUbersichtRec gelesen;
    gelesen.ReadFields(werte, kopf);
    // The written values read back as the same record, without read errors.
    EXPECT_TRUE(gelesen.Equals(rec));
    EXPECT_TRUE(gelesen.Lesefehler.empty());
}
