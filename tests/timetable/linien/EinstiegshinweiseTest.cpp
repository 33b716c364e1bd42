// Boarding hints (EINSTEIG.LST), their mirroring over reversal stops (EINHUMDR.LST) and the departure
// areas (ABBER.LST).
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/AbBereichListe.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/Linien.h"

namespace {

// A line list with an S-train, a bus and a regional train, installed as the global list.
class EinstiegshinweiseTest : public ::testing::Test {
protected:
    // Installs the three-line list as the global Linienliste and keeps the previous pointer, which
    // TearDown puts back. The line patterns in the hints are matched against this list.
    void SetUp() override {
        ordner.Schreiben("LINIEN.LST", "LINIE;VMITTEL\r\nS3;2\r\n42;11\r\nR7;4\r\n");
        liste.Load(ordner.Text() + "LINIEN.LST");
        vorher = Linienliste;
        Linienliste = &liste;
    }
    void TearDown() override { Linienliste = vorher; }

    void HinweiseLaden(const std::string& zeilen) {
        // Prepends the header AKT;HST;ORT;AUSLIN;EINLIN;INFO, so tests pass only data rows.
        ordner.Schreiben("EINSTEIG.LST", "AKT;HST;ORT;AUSLIN;EINLIN;INFO\r\n" + zeilen);
        hinweise.LoadFromFile(ordner.Text() + "EINSTEIG.LST");
    }
    void UmdrehenLaden(const std::string& zeilen) {
        // Prepends the header AKT;LINIE;HST. A star in the HST list marks a stop where the line
        // turns.
        ordner.Schreiben("EINHUMDR.LST", "AKT;LINIE;HST\r\n" + zeilen);
        umdrehen.LoadFromFile(ordner.Text() + "EINHUMDR.LST");
    }

    TempOrdner ordner;
    TLinienliste liste;
    TLinienliste* vorher = nullptr;
    TEinstiegshinweise hinweise;
    TEinstiegshinweisUmdrehen umdrehen;
};

TEST_F(EinstiegshinweiseTest, VerkehrsmittelmusterAmFahrtende) {
    // The AUSLIN pattern "S*" is checked against the last argument, and the EINLIN pattern "-*"
    // against the argument before it. "-*" matches only the empty name, which is a journey that
    // ends here.
    HinweiseLaden("1;100;V;S*;-*;\r\n");
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "", "S3H"), 'V');
    // The pattern matches the name both with the direction letter H and without it.
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "", "S3"), 'V');
    // Not at another stop, not for a bus, not when the journey goes on.
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 101, nullptr, "", "S3H"), ' ');
    // When no active row applies, the result is a blank character.
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "", "42H"), ' ');
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "42H", "S3H"), ' ');
}

TEST_F(EinstiegshinweiseTest, ErsterPassenderHinweisInDateireihenfolge) {
    HinweiseLaden(
        "0;100;A;S3;42;nur dieser Hinweis, aber inaktiv\r\n"
        "1;100;B;S3H;B*;\r\n"
        "1;100;C;S3;42;\r\n");
    // The inactive first row is skipped, although its fields would match. The next active row that
    // matches gives the letter.
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "42R", "S3H"), 'B');  // pattern of the bus line
    // Row C lists plain "S3", which still matches "S3R", so the direction letter is not needed. R7
    // matches neither B* nor 42, so the last call gets a blank.
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "42R", "S3R"), 'C');  // name without direction
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "R7", "S3R"), ' ');
}

TEST_F(EinstiegshinweiseTest, InaktiverHinweisGiltNie) {
    HinweiseLaden("0;100;V;S*;-*;\r\n");
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, nullptr, "", "S3H"), ' ');
}

TEST_F(EinstiegshinweiseTest, SpiegelungUeberEineUndZweiWenden) {
    // Route 10, 11, *12, 13, *14, 15: the train turns at 12 and at 14.
    UmdrehenLaden("1;R7;10 11 *12 13 *14 15\r\n");
    // The first three rows match only a journey that ends ("-*"). The last row matches only when
    // the next line is 42, and its place is the digit 1.
    HinweiseLaden("1;13;V;R7;-*;\r\n1;15;V;R7;-*;\r\n1;11;H;R7;-*;\r\n1;13;1;R*;42;\r\n");
    // From 10 to 13, one marked stop (12) lies between, which is an odd count, so the train has
    // turned. From 10 to 15, there are two marked stops, which is even.
    EXPECT_TRUE(umdrehen.Umdrehen("R7H", 10, 13));
    EXPECT_FALSE(umdrehen.Umdrehen("R7H", 10, 15));
    // An odd count turns the stored V into H. With two reversals, V stays V.
    EXPECT_EQ(hinweise.EinstiegsOrt(10, 13, &umdrehen, "", "R7H"), 'H');    // one reversal
    EXPECT_EQ(hinweise.EinstiegsOrt(10, 15, &umdrehen, "", "R7H"), 'V');    // two reversals
    EXPECT_EQ(hinweise.EinstiegsOrt(13, 15, &umdrehen, "", "R7R"), 'H');    // the reversal at 14 only
    EXPECT_EQ(hinweise.EinstiegsOrt(10, 11, &umdrehen, "", "R7H"), 'H');    // none
    EXPECT_EQ(hinweise.EinstiegsOrt(10, 13, nullptr, "", "R7H"), 'V');      // no reverse table
    // A digit is not mirrored, so the reversal through 12 leaves '1' as it is.
    EXPECT_EQ(hinweise.EinstiegsOrt(10, 13, &umdrehen, "42", "R7H"), '1');  // other letters stay
}

TEST_F(EinstiegshinweiseTest, WendenBeiNurEinerBekanntenHaltestelle) {
    UmdrehenLaden("0;R7;1 *2 3\r\n1;R7;10 11 *12 13 *14 15\r\n");
    // When only one stop is on the route, the marked stops before it are counted: *12 comes before
    // 13, which is one. Before 15 there are *12 and *14, which is two.
    EXPECT_TRUE(umdrehen.Umdrehen("R7", 13, 99));   // only A on the route: one marked stop before 13
    EXPECT_TRUE(umdrehen.Umdrehen("R7", 99, 13));   // only B: the same
    EXPECT_FALSE(umdrehen.Umdrehen("R7", 99, 15));  // two marked stops before 15
    EXPECT_FALSE(umdrehen.Umdrehen("R7", 98, 99));  // neither stop: nothing turns
    EXPECT_FALSE(umdrehen.Umdrehen("R7", 1, 3));    // the inactive row is never used
    // 12 and 14 are stored as negatives and still found. Only stops strictly between count, and
    // there are none.
    EXPECT_FALSE(umdrehen.Umdrehen("R7", 12, 14));  // found by their negatives; none strictly between
    EXPECT_TRUE(umdrehen.Umdrehen("R7", 12, 15));   // 14 lies between
    EXPECT_FALSE(umdrehen.Umdrehen("S3", 10, 13));  // a line without a row
}

TEST_F(EinstiegshinweiseTest, OrtBuchstabeWirdGrossUndZifferBleibt) {
    // The ORT values are a lower-case letter, a digit and nothing.
    HinweiseLaden("1;100;v;S*;-*;\r\n1;101;1;S*;-*;\r\n1;102;;S*;-*;\r\n");
    UmdrehenLaden("1;S3;50 *60 100 101\r\n");
    // The letter is stored upper-case, so 'v' becomes 'V'. An empty field becomes a blank.
    EXPECT_EQ(hinweise.Items(0)->ORT, 'V');
    // *60 lies between 50 and 100, so V is mirrored to H. The digit at 101 is unchanged.
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 100, &umdrehen, "", "S3"), 'H');
    EXPECT_EQ(hinweise.EinstiegsOrt(50, 101, &umdrehen, "", "S3"), '1');
    EXPECT_EQ(hinweise.Items(2)->ORT, ' ');
    // DisplayText is the stop number, a space and the place letter. An index past the end gives
    // the first row.
    EXPECT_EQ(hinweise.Items(0)->DisplayText(), "100 V");
    EXPECT_EQ(hinweise.Items(7), hinweise.Items(0));  // past the end: the first row
}

TEST_F(EinstiegshinweiseTest, SterneWerdenGelesenUndZurueckgeschrieben) {
    UmdrehenLaden("1;R7;10 *12 14\r\n");
    ASSERT_EQ(umdrehen.Count(), 1);
    // Starred stops are read as negative numbers, and SaveToFile writes them with the star again.
    EXPECT_EQ(umdrehen.Items(0)->HST.Werte(), (std::vector<std::int32_t>{10, -12, 14}));
    umdrehen.SaveToFile(ordner.Text() + "NEU.LST");
    EXPECT_EQ(ordner.Lesen("NEU.LST"), "AKT;LINIE;HST\r\n1;R7;10 *12 14\r\n");
}

TEST_F(EinstiegshinweiseTest, HinweiseUeberlebenSpeichernUndLaden) {
    // The quoted pattern list "S3 S4", the inactive row and an INFO with an umlaut all survive
    // saving and loading.
    HinweiseLaden("1;100;V;\"S3 S4\";-*;Ausgang Süd\r\n0;7;H;R*;42 B*;\r\n");
    hinweise.SaveToFile(ordner.Text() + "KOPIE.LST");
    TEinstiegshinweise wieder;
    wieder.LoadFromFile(ordner.Text() + "KOPIE.LST");
    ASSERT_EQ(wieder.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(wieder.Items(i)->Equals(*hinweise.Items(i))) << i;
    EXPECT_EQ(wieder.Items(0)->INFO, "Ausgang Süd");
    const TEinstiegshinweisUmdrehenRec fremd;
    // Comparing with a record of another type throws EConvertError, and the message names both
    // types.
    try {
        wieder.Items(0)->Equals(fremd);
        FAIL() << "kein Fehler";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message,
                  "TEinstiegshinweisUmdrehenRec kann nicht mit TEinstiegshinweis verglichen werden");
    }
}

TEST_F(EinstiegshinweiseTest, FehlerhafteHaltestellennummerWirdMitZeileGemeldet) {
    ordner.Schreiben("EINSTEIG.LST",
                     "AKT;HST;ORT;AUSLIN;EINLIN;INFO\r\n1;100;V;S*;-*;\r\n1;1x0;H;S*;-*;\r\n"
                     "1;101;H;S*;-*;\r\n");
    try {
        hinweise.LoadFromFile(ordner.Text() + "EINSTEIG.LST");
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Grund.find("Zeile 3: HST '1x0' ist keine ganze Zahl"), std::string::npos) << e.Grund;
    }
    // Loading goes on past the bad row: the two good rows are kept, and the row with 101 follows
    // directly after 100.
    ASSERT_EQ(hinweise.Count(), 2);
    EXPECT_EQ(hinweise.Items(1)->HST, 101);
}

TEST(AbBereichListe, ZeilenUndFehlendeDatei) {
    TempOrdner ordner;
    TAbBereichListe liste;
    // A file that does not exist is no error, and the list stays empty.
    liste.LadenWennVorhanden(ordner.Text() + "ABBER.LST");  // missing: no error, empty
    EXPECT_EQ(liste.Count(), 0);
    ordner.Schreiben("ABBER.LST",
                     "HST;WHST;MAST;LINIE;ZIELNM;ZIELNR\r\n5;0;A;42H;egal;7 8\r\n5;;;S3R;;9\r\n");
    liste.LadenWennVorhanden(ordner.Text() + "ABBER.LST");
    ASSERT_EQ(liste.Count(), 2);
    // MAST holds the first character, or '\0' when the field is empty. ZIELNR is a number list
    // split at spaces.
    EXPECT_EQ(liste.Items(0)->MAST, 'A');
    EXPECT_EQ(liste.Items(0)->ZIELNR.Werte(), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(liste.Items(1)->MAST, '\0');
    liste.SaveToFile(ordner.Text() + "NEU.LST");
    EXPECT_EQ(ordner.Lesen("NEU.LST"),
              "HST;WHST;MAST;LINIE;ZIELNM;ZIELNR\r\n5;0;A;42H;;7 8\r\n5;0;;S3R;;9\r\n");
}

}  // namespace
