// The switchable transfer stops: the D lines of the tariff information file.
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"

namespace {

// Only lines that start with an upper-case D are read: the number runs up to ':' or ';', the text
// lies between ':' and ';', and anything after ';' is dropped, so four of the six D lines are
// kept.
TEST(DeaktivierbareUmsteigeHaltestellen, LiestDieDZeilen) {
    TempOrdner ordner;
    // clang-format off
    const std::string inhalt = "S 1 2 3\r\n"
                               "D 1234:Bahnhof;\r\n"
                               "D 4321;\r\n"
                               "D 77:" + AnsiZuOem("Brücke") + "\r\n"  // no ';': empty text
                               "D 5;\r\n"        // 5 characters: skipped
                               "d 999;x\r\n"     // the tag is case-sensitive
                               "D 88:Hafen;Rest\r\n";
    // clang-format on
    ordner.Schreiben("TARIFINF.LST", inhalt);
    TDeaktivierbareUmsteigeHaltestellen liste;
    liste.LoadFromFile(ordner.Text() + "TARIFINF.LST");
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste.GetHaltestelle(0)->HSt, 1234);
    EXPECT_EQ(liste.GetHaltestelle(0)->Text, "Bahnhof");
    EXPECT_EQ(liste.GetHaltestelle(1)->HSt, 4321);
    EXPECT_EQ(liste.GetHaltestelle(1)->Text, "");
    EXPECT_EQ(liste.GetHaltestelle(2)->HSt, 77);
    EXPECT_EQ(liste.GetHaltestelle(2)->Text, "");
    EXPECT_EQ(liste.GetHaltestelle(3)->Text, "Hafen");
}

// The file holds its text in the DOS code page, and loading converts it back, so the umlaut reads
// the same as in the source string.
TEST(DeaktivierbareUmsteigeHaltestellen, UmlautImTextAusDosZeichensatz) {
    TempOrdner ordner;
    ordner.Schreiben("TARIFINF.LST", "D 12:" + AnsiZuOem("Brücke") + ";\r\n");
    TDeaktivierbareUmsteigeHaltestellen liste;
    liste.LoadFromFile(ordner.Text() + "TARIFINF.LST");
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.GetHaltestelle(0)->Text, "Brücke");
}

TEST(DeaktivierbareUmsteigeHaltestellen, FalscheNummerWirdMitZeileGemeldet) {
    TempOrdner ordner;
    ordner.Schreiben("TARIFINF.LST", "D 111;\r\nD 12x4:Markt;\r\nD 133;\r\n");
    const std::string pfad = ordner.Text() + "TARIFINF.LST";
    TDeaktivierbareUmsteigeHaltestellen liste;
    try {
        liste.LoadFromFile(pfad);
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, pfad);
        EXPECT_EQ(e.Grund, "Zeile 2: '12x4' ist kein gültiger Integerwert");
    }
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.GetHaltestelle(1)->HSt, 133);
    // A missing file names the file; the old entries are gone.
    EXPECT_THROW(liste.LoadFromFile(ordner.Text() + "FEHLT.LST"), EInOutError);
    EXPECT_EQ(liste.Count(), 0);
}

}  // namespace
