// Platform data: GLDAT.TXT, the platform files with their time windows and weekdays, the lookup and the
// writer of the platform tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// The fixture writes three stops numbered 1 to 3, loads them through the HALT_? pattern, and
// passes a pointer to them into angaben so column headers can be matched to stop numbers. Declare
// haltestellen before angaben so that it exists when the pointer is taken.
class GleisAngabenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is passed through AnsiZuOem before it is written, so the umlaut in Süderbrücke
        // is stored in that converted form.
        ordner.Schreiben("HALT_1", AnsiZuOem("1;;Nordhafen\r\n2;;Bf. Mitte\r\n3;;U-Süderbrücke\r\n"));
        haltestellen.LoadFromFile(ordner.Text() + "HALT_?");
    }
    // Reads one platform file with the whole validity.
    void Lesen(const std::string& inhalt) {
        ordner.Schreiben("DATA/G.CSV", inhalt);
        // The standard bounds give the file the whole validity, so the date argument of Gleis does
        // not matter in these tests.
        angaben.DateiLesen(ordner.Text() + "DATA\\G.CSV", GleisGueltigVonStandard(),
                           GleisGueltigBisStandard());
    }

    TempOrdner ordner;
    THaltestellen haltestellen;
    TGleisAngaben angaben{&haltestellen};
};

TEST_F(GleisAngabenTest, ZuWenigSpaltenOderOhneKopfzeileKeineEintraege) {
    // Each stop needs a group of three columns (AnZeit, AbZeit, Gleis), so a table no wider than
    // five fields yields nothing.
    Lesen("Linie;Ri;WTag;Nordhafen;;\r\nS1;H;;700;700\r\n");  // widest row: 5 fields
    EXPECT_EQ(angaben.Count(), 0);
    // The first header cell must be Linie; with Strecke the file yields no entries.
    Lesen("Strecke;Ri;WTag;Nordhafen;;\r\nS1;H;;*;*;3\r\n");
    EXPECT_EQ(angaben.Count(), 0);
    Lesen("linie;Ri;WTag;Nordhafen;;\r\nS1;H;;*;*;3\r\n");  // LINIE in any case
    EXPECT_EQ(angaben.Count(), 1);
}

TEST_F(GleisAngabenTest, GruppenZeilenUndLinien) {
    // A title row before the header and the row labelling the columns under it are skipped.
    Lesen(
        "Titel;;;;;;;;;;;;\r\n"
        "Linie;Ri;WTag;Nordhafen;;;Unbekannt;;;Mitte;;;Süderbrücke;;\r\n"
        ";;;AnZeit;AbZeit;Gleis;AnZeit;AbZeit;Gleis;AnZeit;AbZeit;Gleis;AnZeit;AbZeit;Gleis\r\n"
        "\"S1,S2\";h;0,6;;700-715;1;;*;9;;*;2b;;;\r\n");
    // The unknown stop's group is skipped; Bf. and U- prefixes are ignored when names are matched;
    // Süderbrücke has no platform cell. Groups left to right, then the line names.
    ASSERT_EQ(angaben.Count(), 4);
    // The quoted cell "S1,S2" gives two lines, and the direction h is uppercased and appended to
    // the line name.
    EXPECT_EQ(angaben[0]->Linie, "S1H");
    EXPECT_EQ(angaben[1]->Linie, "S2H");
    EXPECT_EQ(angaben[0]->HSt, 1);
    EXPECT_EQ(angaben[2]->HSt, 2);
    EXPECT_EQ(angaben[2]->Gleis, "2b");
    // The cell 0,6 yields 6 followed by 1 to 5, so 0 stands for days 1 to 5.
    EXPECT_EQ(angaben[0]->Wochentage.Werte(), (std::vector<std::int32_t>{6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(angaben[0]->AbVon, 700);
    // "700-715" sets the departure window; the empty AnZeit cell gives -1.
    EXPECT_EQ(angaben[0]->AbBis, 715);
    EXPECT_EQ(angaben[0]->AnVon, -1);
}

TEST_F(GleisAngabenTest, ZeitfensterUndWochentage) {
    Lesen(
        "Linie;Ri;WTag;Nordhafen;;;Mitte;;\r\n"
        "S1;H;;;700-715;1;;;\r\n"
        "S1;R;1,2;*;;4;;*;5\r\n");
    // Arguments: line with direction, stop, date, departure time, arrival time and weekday, as the
    // following calls show.
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, 705, -1, 3), "1");
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, 700, -1, 7), "1");  // empty weekday cell: 1 to 7
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, 715, -1, 3), "1");  // bounds included
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, 716, -1, 3), "");
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, -1, 705, 3), "");  // an arrival is not a departure
    // "*" matches times 0 to 3200 inclusive; 3201 is outside.
    for (const int zeit : {0, 1200, 3200}) EXPECT_EQ(angaben.Gleis("S1R", 1, 0, -1, zeit, 2), "4") << zeit;
    EXPECT_EQ(angaben.Gleis("S1R", 1, 0, -1, 3201, 2), "");
    // Weekday 3 is not in the cell 1,2.
    EXPECT_EQ(angaben.Gleis("S1R", 1, 0, -1, 800, 3), "");  // Wednesday not listed
    EXPECT_EQ(angaben.Gleis("S1R", 2, 0, 800, -1, 1), "5");
    // An unknown line gives an empty platform, not an error.
    EXPECT_EQ(angaben.Gleis("S9R", 2, 0, 800, -1, 1), "");
}

TEST_F(GleisAngabenTest, GueltigkeitDerDatei) {
    // Columns are found by their header names in any order. The empty row is dropped. FEHLT.CSV
    // has no dates, and the text "kein Datum" does not count as a date, so both fall back to
    // 1.1.1901 and 31.12.2100.
    ordner.Schreiben("DATA/GLDAT.TXT",
                     "BISDAT;DATNAME;VONDAT\r\n30.6.2026;JUNI.CSV;1.6.2026\r\n;;\r\n"
                     ";FEHLT.CSV;\r\n;IMMER.CSV;kein Datum\r\n");
    TGleisDateien dateien;
    dateien.LoadFromFile(ordner.Text() + "DATA\\GLDAT.TXT");
    ASSERT_EQ(dateien.Count(), 3);
    EXPECT_EQ(dateien[0]->VONDAT, DatumKodieren(2026, 6, 1));
    EXPECT_EQ(dateien[0]->BISDAT, DatumKodieren(2026, 6, 30));
    EXPECT_EQ(dateien[2]->VONDAT, DatumKodieren(1901, 1, 1));
    EXPECT_EQ(dateien[2]->BISDAT, DatumKodieren(2100, 12, 31));
    ordner.Schreiben("DATA/JUNI.CSV", "Linie;Ri;WTag;Nordhafen;;\r\nS1;H;;*;*;7\r\n");
    ordner.Schreiben("DATA/IMMER.CSV", "Linie;Ri;WTag;Mitte;;\r\nS1;H;;*;*;8\r\n");
    angaben.DateienLesen(ordner.Text() + "DATA\\", dateien);  // FEHLT.CSV is skipped silently
    ASSERT_EQ(angaben.Count(), 2);
    // A date inside June finds the JUNI.CSV entry; a date of 0 finds it as well, so 0 skips the
    // date check.
    EXPECT_EQ(angaben.Gleis("S1H", 1, DatumKodieren(2026, 6, 15), 800, -1, 1), "7");
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, 800, -1, 1), "7");
    // The 1st of July is outside June, so stop 1 has no platform.
    EXPECT_EQ(angaben.Gleis("S1H", 1, DatumKodieren(2026, 7, 1), 800, -1, 3), "");
    // IMMER.CSV has the default bounds, so stop 2 still has its entry in 2030.
    EXPECT_EQ(angaben.Gleis("S1H", 2, DatumKodieren(2030, 7, 1), 800, -1, 3), "8");
}

TEST_F(GleisAngabenTest, OhneDatnameSpalteLeer) {
    // Without a DATNAME column no file is listed, even though there is a data row.
    ordner.Schreiben("DATA/GLDAT.TXT", "DATEI;VONDAT\r\nA.CSV;1.1.2026\r\n");
    TGleisDateien dateien;
    dateien.LoadFromFile(ordner.Text() + "DATA\\GLDAT.TXT");
    EXPECT_EQ(dateien.Count(), 0);
}

TEST_F(GleisAngabenTest, FehlerhafteZeilenWerdenMitDateiUndZeileGemeldet) {
    ordner.Schreiben("DATA/GLDAT.TXT", "DATNAME\r\nA.CSV\r\n");
    ordner.Schreiben("DATA/A.CSV",
                     "Linie;Ri;WTag;Nordhafen;;\r\nS1;H;Mo;*;*;1\r\nS2;H;;*;abc;2\r\nS3;H;;*;*;3\r\n");
    TGleisDateien dateien;
    dateien.LoadFromFile(ordner.Text() + "DATA\\GLDAT.TXT");
    try {
        angaben.DateienLesen(ordner.Text() + "DATA\\", dateien);
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Grund.find("A.CSV: Zeile 2: Wochentage:"), std::string::npos) << e.Grund;
        EXPECT_NE(e.Grund.find("Zeile 3: Zeitfenster"), std::string::npos) << e.Grund;
    }
    // The bad weekday row gives nothing; the others are in force.
    EXPECT_EQ(angaben.Gleis("S1H", 1, 0, 800, -1, 1), "");
    EXPECT_EQ(angaben.Gleis("S3H", 1, 0, 800, -1, 1), "3");
    // A bad departure window does not drop its row: the arrival "*" of S2 still gives platform 2.
    EXPECT_EQ(angaben.Gleis("S2H", 1, 0, -1, 800, 1), "2");
}

TEST_F(GleisAngabenTest, SchreibenUndSortieren) {
    // Builds an entry with the given line, stop, departure window and weekdays, and platform 9;
    // the arrival fields keep their defaults.
    auto eintrag = [](const char* linie, int hst, int abVon, int abBis, std::vector<std::int32_t> tage) {
        auto g = std::make_unique<TGleisAngabe>();
        g->Linie = linie;
        g->HSt = hst;
        g->AbVon = abVon;
        g->AbBis = abBis;
        g->Gleis = "9";
        for (const auto t : tage) g->Wochentage.Add(t);
        return g;
    };
    angaben.Add(eintrag("S1H", 2, 800, 800, {1, 2, 3, 4, 5}));
    angaben.Add(eintrag("S1R", 1, 700, 715, {6, 7}));
    angaben.Add(eintrag("S1H", 1, -1, -1, {}));
    // The stop number is compared before the line, because S1R at stop 1 sorts ahead of S1H at
    // stop 2.
    EXPECT_LT(GleisAngabenVergleich(angaben[1], angaben[0]), 0);  // stop 1 before stop 2
    EXPECT_LT(GleisAngabenVergleich(angaben[2], angaben[1]), 0);  // no window (-1) before 7:00
    // The rows come out in insertion order. Days 1 to 5 are written as 0 and 6, 7 as "6 7". A
    // window of 800 to 800 is written as the single time 800, and the header uses "Mitte" without
    // the "Bf." prefix.
    angaben.DateiSchreiben(ordner.Text() + "NEU.CSV");
    EXPECT_EQ(ordner.Lesen("NEU.CSV"),
              "Linie;Ri;WTag;Mitte;;;Nordhafen;;\r\n"
              ";;;AnZeit;AbZeit;Gleis;AnZeit;AbZeit;Gleis\r\n"
              "S1;H;0;;800;\r\n"
              "S1;R;6 7;;;;;700-715;\r\n"
              "S1;H;;;;;;;\r\n");
}

}  // namespace
