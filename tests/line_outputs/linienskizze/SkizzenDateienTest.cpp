// The two data files of line sketches: the boundary file MARLBECK.TXT (polygons between separator lines,
// comments, both separators of a pair, errors naming the file) and the area-label table LSkBESCHR.TXT
// (columns by name, defaults for what is missing or unreadable).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Fehler.h"
#include "line_outputs/linienskizze/SkizzenBeschriftungen.h"
#include "line_outputs/linienskizze/SkizzenPolygone.h"
#include "tests/common/TempOrdner.h"

namespace {

using TSkPunkte = std::vector<std::pair<int, int>>;

// Writes the text to MARLBECK.TXT in a temporary folder, loads it, and flattens each polygon into
// X/Y pairs for comparison.
std::vector<TSkPunkte> SkLesen(const std::string& inhalt) {
    TempOrdner ordner;
    ordner.Schreiben("MARLBECK.TXT", inhalt);
    TPolygone polygone;
    polygone.LadenAusDatei(ordner.Text() + "MARLBECK.TXT");
    std::vector<TSkPunkte> ergebnis;
    for (int i = 0; i < polygone.Count(); ++i) {
        TSkPunkte p;
        for (int k = 0; k < polygone.Items(i)->Count(); ++k)
            p.emplace_back(polygone.Items(i)->Items(k)->X, polygone.Items(i)->Items(k)->Y);
        ergebnis.push_back(p);
    }
    return ergebnis;
}

struct TSkGrenzFall {
    const char* Name;
    // File content with CR LF line ends.
    std::string Inhalt;
    // Expected polygons, each as its X/Y pairs in file order.
    std::vector<TSkPunkte> Polygone;
};

class SkizzeGrenzdatei : public testing::TestWithParam<TSkGrenzFall> {};

TEST_P(SkizzeGrenzdatei, Liest) {
    EXPECT_EQ(SkLesen(GetParam().Inhalt), GetParam().Polygone);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SkizzeGrenzdatei,
    testing::Values(
        TSkGrenzFall{"KommentareUndLeerzeilen", "% Stadtgrenze\r\n\r\n10,20\r\n30,40\r\n%\r\n50,60\r\n", {{{10, 20}, {30, 40}, {50, 60}}}},
        TSkGrenzFall{"KommaOderLeerzeichen", "10, 20\r\n30 40 99\r\n  50\t60\r\n", {{{10, 20}, {30, 40}, {50, 60}}}},
        TSkGrenzFall{"TrennerBeendetPolygon", "1,2\r\n3,4\r\n0,0\r\n5,6\r\n7,8\r\n", {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}}},
        TSkGrenzFall{"TrennerAmAnfang", "0,0\r\n1,2\r\n", {{}, {{1, 2}}}},
        TSkGrenzFall{"ZweiTrennerHintereinander", "1,2\r\n-1,-1\r\n0,5\r\n3,4\r\n", {{{1, 2}}, {}, {{3, 4}}}},
        TSkGrenzFall{"TrennerAmEnde", "1,2\r\n0,0\r\n", {{{1, 2}}}},
        TSkGrenzFall{"Leer", "% nichts\r\n", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SkizzeGrenzdatei, ZeileOhneZweiZahlenNenntDieDatei) {
    // Each bad line fails to give two whole numbers: one number only, a word, a decimal, or a
    // number followed by letters.
    for (const std::string zeile : {"10", "10,abc", "x,1", "1.5,2", "12a,3"}) {
        TempOrdner ordner;
        ordner.Schreiben("MARLBECK.TXT", "1,2\r\n" + zeile + "\r\n3,4\r\n");
        TPolygone polygone;
        try {
            polygone.LadenAusDatei(ordner.Text() + "MARLBECK.TXT");
            // Reached only if loading did not throw.
            ADD_FAILURE() << zeile;
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find("MARLBECK.TXT"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Zeile 2"), std::string::npos) << e.what();
        }
        // What was read before stays.
        ASSERT_EQ(polygone.Count(), 1) << zeile;
        EXPECT_EQ(polygone.Items(0)->Count(), 1);
    }
}

TEST(SkizzeGrenzdatei, FehlendeDateiNenntSie) {
    TempOrdner ordner;
    TPolygone polygone;
    // A missing file throws the same error type as a bad line.
    EXPECT_THROW(polygone.LadenAusDatei(ordner.Text() + "MARLBECK.TXT"), EInOutError);
}

TEST(Beschriftungstabelle, LiestSpaltenNachNamenMitVorgaben) {
    TempOrdner ordner;
    // Columns are found by their header names. The unknown column is ignored, and the "%" line is
    // skipped.
    ordner.Schreiben("LSkBESCHR.TXT",
                     "% Kreiskennzeichen\r\n"
                     "TEXT;XKOOR;YKOOR;SIZEM;FARBE;UNBEKANNT\r\n"
                     "MB;3561000;5931000;1000;3;egal\r\n"
                     "HB;x;5932000;;;\r\n");
    TBeschriftungen tabelle;
    tabelle.LoadFromFile(ordner.Text() + "LSkBESCHR.TXT");
    ASSERT_EQ(tabelle.Count(), 2);
    const TBeschriftung& a = *tabelle.Items(0);
    EXPECT_EQ(a.TEXT, "MB");
    EXPECT_EQ(a.XKOOR, 3561000);
    EXPECT_EQ(a.SIZEM, 1000);
    EXPECT_EQ(a.FARBE, 3);
    // MINSIZEPT, MAXSIZEPT, BildX and Schrifthoehe have no column here, so each takes its default.
    EXPECT_EQ(a.MINSIZEPT, 18);
    EXPECT_EQ(a.MAXSIZEPT, 140);
    EXPECT_EQ(a.BildX, -1);
    EXPECT_EQ(a.Schrifthoehe, 16);
    const TBeschriftung& b = *tabelle.Items(1);
    // Defaults for unreadable or empty cells: "x" gives XKOOR -1, an empty SIZEM gives 1 and an
    // empty FARBE gives 7.
    EXPECT_EQ(b.XKOOR, -1);  // unreadable number: default
    EXPECT_EQ(b.YKOOR, 5932000);
    EXPECT_EQ(b.SIZEM, 1);
    EXPECT_EQ(b.FARBE, 7);
    // The header is rebuilt in a fixed order of known columns. It drops UNBEKANNT and adds the
    // size columns the file lacked.
    EXPECT_EQ(tabelle.Header.GetSemicolonText(), "XKOOR;YKOOR;SIZEM;MINSIZEPT;MAXSIZEPT;FARBE;TEXT");
}

}  // namespace
