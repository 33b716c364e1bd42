// The text and CSV exports of the book-form timetable: golden files of line 12H in the three formats, the
// blocks of columns and their footnote marks, CSV fields and times, the DOS code page, the footnote
// marks of every format, and saving with Retry and Cancel.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/buchexport/BuchplanExport.h"
#include "line_outputs/buchexport/FussnotenZeichen.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "line_outputs/buchfahrplan/TaktZellenRolle.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"

// The folder of the line-output test data; ExportGoldDatei appends "/buchexport/" and the file
// name to it.
extern const char QdLinienausgabenTestOrdner[];

namespace {

// For "buchplan_12H_1.txt" this gives the folder, then "/buchexport/buchplan_12H_1.txt"; the
// golden tests read and, on request, rewrite this path.
std::string ExportGoldDatei(const std::string& name) {
    return std::string(QdLinienausgabenTestOrdner) + "/buchexport/" + name;
}

std::string ExportDateiLesen(const std::string& pfad) {
    // Reads the whole file into one string, so golden files and saved exports are compared byte
    // for byte, line ends included.
    return GanzeDateiLesen(pfad);
}

int ExportAnzahl(const std::string& text, const std::string& teil) {
    int n = 0;
    // The search restarts one place after each hit, so overlapping hits count: "aa" in "aaa"
    // counts 2. With ";" it counts the field separators of a CSV line.
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

// The lines beginning with the text.
std::vector<std::string> ExportZeilenMit(const TMyStringList& zeilen, const std::string& anfang) {
    std::vector<std::string> r;
    // rfind with position 0 only matches at the start, so this is a prefix test; hits keep the
    // order of the list.
    for (const std::string& z : zeilen)
        if (z.rfind(anfang, 0) == 0) r.push_back(z);
    return r;
}

class BuchplanExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorEinstellungen->BuchplanTakteVerwenden = true;
        EditorEinstellungen->BuchplanKeineLeerzeilen = false;
        EditorEinstellungen->Buchplan24UhrZu0UhrWandeln = true;
        EditorEinstellungen->BuchplanVMSymbole = false;
        // Sixteen columns per block is the width the block tests count their fields against.
        EditorEinstellungen->BuchplanSpaltenProBlock = 16;
        EditorEinstellungen->BuchplanNurLinie.clear();
        system.Linie12Speichern();
    }
    // Only the column count per block is reset after a test; it goes back to 22.
    void TearDown() override { EditorEinstellungen->BuchplanSpaltenProBlock = 22; }
    // A failed ASSERT here only leaves this helper, so the test itself goes on after a failed
    // load.
    void Laden() { ASSERT_EQ(BuchplanTestSystem::Laden(buch, "12H", 1), 0); }

    // A table of two rows (Altstadt, Markt) and the given number of trips, 6.00 and 6.03 every minute.
    void Tabelle(int spalten) {
        // Builds a table without loading anything: two rows and the given number of trips, with no
        // footnotes of its own.
        buch.SetZeilenAnzahl(2);
        buch.SetSpaltenAnzahl(spalten);
        buch.HStNummern[1] = 1;
        buch.HStNummern[2] = 2;
        // External and internal line keys are equal, so no internal key is shown.
        buch.ExtLinie = buch.Linie = "7";
        buch.VTag = 1;
        for (int s = 1; s <= spalten; ++s) {
            // The modulo keeps the minutes below 60: trip 40 gives 640 and 643, trip 50 gives 610
            // and 603.
            buch.SetZeit(s, 1, 600 + s % 60);
            buch.SetZeit(s, 2, 603 + s % 50);
        }
    }

    BuchplanTestSystem system;
    TBuchfahrplan buch;
};

// ---- golden files ----

struct ExportGoldFall {
    const char* Name;
    int Format;
    const char* Datei;
};

// Joins the fixture to the parameter, so every golden case gets the same SetUp and TearDown.
class BuchplanExportGold : public BuchplanExportTest, public ::testing::WithParamInterface<ExportGoldFall> {};

TEST_P(BuchplanExportGold, Linie12HByteFuerByte) {
    Laden();
    // The list of lines is joined into one text; the check below shows the lines end in CR LF.
    const std::string text = buch.AlsText(GetParam().Format).GetText();
    const std::string gold = ExportGoldDatei(GetParam().Datei);
    const char* neu = std::getenv("QD_GOLDSEITE_NEU");
    // When QD_GOLDSEITE_NEU is set, non-empty and not "0", the golden file is overwritten with the
    // current output and the test returns without comparing.
    if (neu && *neu && std::string(neu) != "0") {
        GanzeDateiSchreiben(gold, text);
        std::cout << "Goldene Datei neu geschrieben: " << gold << "\n";
        return;
    }
    EXPECT_EQ(text, ExportDateiLesen(gold)) << gold << " (QD_GOLDSEITE_NEU=1 schreibt sie neu)";
    // Every export ends in an empty line.
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

// Formats 1, 2 and 8 are the Windows text, the DOS text and the CSV export, each with its own
// golden file.
INSTANTIATE_TEST_SUITE_P(Formate, BuchplanExportGold,
                         ::testing::Values(ExportGoldFall{"WindowsText", 1, "buchplan_12H_1.txt"},
                                           ExportGoldFall{"DOSText", 2, "buchplan_12H_2.txt"},
                                           ExportGoldFall{"CSV", 8, "buchplan_12H_8.csv"}),
                         [](const ::testing::TestParamInfo<ExportGoldFall>& i) {
                             return std::string(i.param.Name);
                         });

TEST_F(BuchplanExportTest, WindowsTextKopfZellenUndLegenden) {
    Laden();
    const TMyStringList z = buch.AlsText(1);
    ASSERT_GT(z.Count(), 10);
    const std::string kopf = "Linie 12, Niederflur, Fahrradmitnahme";
    // The header is padded with blanks to 62 characters before the period: the 37-character text
    // gets 25 blanks.
    EXPECT_EQ(z[0], kopf + std::string(62 - kopf.size(), ' ') + "Fahrplan: " + buch.Fahrplanperiode);
    EXPECT_EQ(z[1], "");
    EXPECT_EQ(z[2], "Altstadt - Markt - Bahnhof - Schule - Hafen - Ende");
    const std::string text = z.GetText();
    // The interval label, the folded midnight time 005 and both traffic-day names must all appear
    // somewhere in the text.
    for (const char* teil : {" alle", "  10 ", " Min.", "  005", "Montag bis Freitag", "nur an Schultagen"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The legends in their order, after the last block.
    const std::vector<std::string> legenden = {
        "& Barrierefreier Zugang zur Haltestelle (Aufzug oder Rampe)",
        "& Auf dieser Fahrt wird in der Regel ein Niederflurfahrzeug eingesetzt.",
        "x Bedarfshaltestelle, Zum Einsteigen",
        "A Diese Fahrt verkehrt nur nach telefonischer Anmeldung.",
        "a nicht am 24.12.",
        "Einige Abfahrten werden nur zum Einsteigen bedient!",
        "B Bedienung nur bei Bedarf zum Aussteigen",
        "AB Abfahrtsbereiche",
        "Fahrplanhinweis zur Linie 12"};
    std::size_t p = 0;
    for (const std::string& l : legenden) {
        // Each legend must start a line and stand after the previous one, because the search
        // starts just past the last hit.
        const std::size_t q = text.find("\r\n" + l, p);
        ASSERT_NE(q, std::string::npos) << l << "\n" << text;
        p = q + 1;
    }
    // The footnote row: the on-call mark of trip 2 and the low-floor marks, one column left of the cells.
    const auto fussnotenZeilen =
        ExportZeilenMit(z, std::string(static_cast<std::size_t>(buch.HStSpaltenBreite() + 2), ' '));
    // The footnote row starts with blanks as wide as the stop column plus two.
    ASSERT_FALSE(fussnotenZeilen.empty());
    EXPECT_NE(fussnotenZeilen[0].find(" A   "), std::string::npos) << fussnotenZeilen[0];
    EXPECT_NE(fussnotenZeilen[0].find("  &  "), std::string::npos) << fussnotenZeilen[0];
    // Closing lines: two empty lines, then the list's open empty line.
    EXPECT_EQ(z[z.Count() - 1], "");
    EXPECT_EQ(z[z.Count() - 2], "");
    EXPECT_EQ(z[z.Count() - 3], "");
}

TEST_F(BuchplanExportTest, CSVKopfUndHaltestellenZeilen) {
    EditorEinstellungen->BuchplanKeineLeerzeilen = false;
    Laden();
    const TMyStringList z = buch.AlsText(8);
    // The CSV header row starts with an empty first field, then the line and its features as short
    // codes, then the timetable period.
    EXPECT_EQ(z[0], ";Linie 12;NF;FM;" + buch.Fahrplanperiode);
    int zeilen = 0;
    for (const std::string& zeile : z) {
        // Only stop rows carry a role field, so only they are checked.
        const bool ab = zeile.find(";ab ;") != std::string::npos;
        const bool an = zeile.find(";an ;") != std::string::npos;
        if (!ab && !an) continue;
        ++zeilen;
        // Name without dots, the role with its blank, then one ";" before every cell.
        EXPECT_EQ(zeile.substr(0, zeile.find(';')).find('.'), std::string::npos) << zeile;
        // "Altstadt;ab ;5:07;24:15;24:05" has three cells and four semicolons: one after the name
        // and one before each cell.
        EXPECT_EQ(ExportAnzahl(zeile, ";"), 1 + buch.SpaltenAnzahl) << zeile;
    }
    // The loaded line must give at least three stop rows, or the loop above checks too little.
    EXPECT_GE(zeilen, 3);
    const std::string text = z.GetText();
    EXPECT_NE(text.find(";Min."), std::string::npos) << text;
    EXPECT_NE(text.find(";alle"), std::string::npos) << text;
    EXPECT_NE(text.find(";5:15"), std::string::npos) << text;
    EXPECT_NE(text.find(";0:05"), std::string::npos) << text;
}

TEST_F(BuchplanExportTest, ZeitenInCSVUndText) {
    Tabelle(3);
    buch.SetZeit(1, 1, 507);
    // 2415 and 2405 lie past midnight; what is printed for them depends on Null24Uhr.
    buch.SetZeit(2, 1, 2415);
    buch.SetZeit(3, 1, 2405);
    // With Null24Uhr off, CSV keeps the hours past 24; with it on, 24:15 becomes 0:15.
    buch.Null24Uhr = false;
    auto zeile = [&](int format) {
        // CSV rows are found by "Altstadt;" and text rows by "Altstadt".
        return ExportZeilenMit(buch.AlsText(format), format == 8 ? "Altstadt;" : "Altstadt")[0];
    };
    EXPECT_EQ(zeile(8), "Altstadt;ab ;5:07;24:15;24:05");
    buch.Null24Uhr = true;
    EXPECT_EQ(zeile(8), "Altstadt;ab ;5:07;0:15;0:05");
    const std::string text = zeile(1);
    // In the text format each cell is five characters wide and right-aligned, hours and minutes
    // without a colon: three cells make the last 15 characters.
    EXPECT_EQ(text.substr(text.size() - 15), "  507  015  005");
}

// ---- blocks ----

TEST_F(BuchplanExportTest, VierzigFahrtenInDreiBloecken) {
    // With 16 columns per block, 40 trips split into 16, 16 and 8 cells.
    Tabelle(40);
    const TMyStringList z = buch.AlsText(8);
    const auto zeilen = ExportZeilenMit(z, "Altstadt;");
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(ExportAnzahl(zeilen[0], ";"), 1 + 16);
    EXPECT_EQ(ExportAnzahl(zeilen[1], ";"), 1 + 16);
    EXPECT_EQ(ExportAnzahl(zeilen[2], ";"), 1 + 8);
}

TEST_F(BuchplanExportTest, TaktspalteOeffnetKeinenBlockUndMarkeInBeiden) {
    Tabelle(40);
    // An interval column at 17 would open the second block, so column 16 opens it again and shows
    // in both blocks.
    buch.SetZeit(17, 1, TaktCode(10, 0, 0));
    buch.SetZeit(17, 2, TaktCode(10, 0, 0));
    // The emptied first-row cell of column 16 takes the footnote mark during the export.
    buch.SetZeit(16, 1, TBuchfahrplan::KeineZeit);
    BuchplanTestSystem::Fussnote(21, 0, "Spalte sechzehn");
    buch.SpaltenFussnoten[16] = 21;
    buch.FussnoteAufnehmen(21);
    const TMyStringList erste = buch.AlsText(8);
    const auto zeilen = ExportZeilenMit(erste, "Altstadt;");
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(ExportAnzahl(zeilen[0], ";"), 1 + 16);
    // The shared column makes the middle block start at 16, so the last block holds the nine
    // columns 32 to 40.
    EXPECT_EQ(ExportAnzahl(zeilen[1], ";"), 1 + 16);  // 16..31
    EXPECT_EQ(ExportAnzahl(zeilen[2], ";"), 1 + 9);   // 32..40
    // Column 16: the last cell of the first block, the first of the second, its mark above Markt's time.
    EXPECT_EQ(zeilen[0].substr(zeilen[0].rfind(';')), ";1");
    EXPECT_EQ(zeilen[1].substr(0, std::string("Altstadt;ab ;1;").size()), "Altstadt;ab ;1;");
    // The marker cells are set back: a second run writes the same.
    EXPECT_EQ(buch.GetZeit(16, 1), TBuchfahrplan::KeineZeit);
    EXPECT_EQ(buch.AlsText(8), erste);
    // Two text exports of the same table must be equal, so an export leaves nothing behind in the
    // table.
    EXPECT_EQ(buch.AlsText(1), buch.AlsText(1));
}

TEST_F(BuchplanExportTest, SpaltenProBlockAusEinerBearbeitetenDatei) {
    Tabelle(25);
    // Values of zero or below fall back to 10 columns per block: 25 trips give 10, 10 and 5 cells.
    for (int wert : {0, -3}) {
        EditorEinstellungen->BuchplanSpaltenProBlock = wert;
        EXPECT_EQ(TBuchplanExport::SpaltenProBlock(), 10);
        const auto zeilen = ExportZeilenMit(buch.AlsText(8), "Altstadt;");
        ASSERT_EQ(zeilen.size(), 3u) << wert;
        EXPECT_EQ(ExportAnzahl(zeilen[2], ";"), 1 + 5);
    }
    // Values that are too large are capped at 1000.
    EditorEinstellungen->BuchplanSpaltenProBlock = 5000;
    EXPECT_EQ(TBuchplanExport::SpaltenProBlock(), 1000);
}

TEST_F(BuchplanExportTest, KeinBetrieb) {
    // A table with no trips still writes a text, with a "Kein Betrieb" line.
    Tabelle(0);
    const TMyStringList z = buch.AlsText(1);
    EXPECT_FALSE(ExportZeilenMit(z, "Kein Betrieb").empty()) << z.GetText();
}

// ---- DOS code page ----

TEST_F(BuchplanExportTest, DOSTextInCodepage850) {
    Laden();
    buch.FHinweise.Add("Gültig ab Juni");
    const std::string dos = buch.AlsText(2).GetText();
    // Code page 850 puts ü at 0x81, ä at 0x84 and ß at 0xE1; the ANSI spelling must not remain.
    EXPECT_NE(dos.find("G\x81ltig ab Juni"), std::string::npos);
    EXPECT_NE(dos.find("zus\x84tzliche Fu\xE1noten:"), std::string::npos);
    EXPECT_EQ(dos.find("Gültig"), std::string::npos);
    const std::string ansi = buch.AlsText(1).GetText();
    // The em dashes of an interval cell become the DOS line character, never a letter.
    if (ansi.find(" \x97\x97\x97\x97") != std::string::npos) {
        EXPECT_NE(dos.find(" \xC4\xC4\xC4\xC4"), std::string::npos);
    }
    // No em dash byte may remain in the DOS text, since in code page 850 that byte is a letter.
    EXPECT_EQ(dos.find('\x97'), std::string::npos);
}

// A table of one interval column between two trips, its code in the given rows of the stops 1 to n.
void TaktTabelle(TBuchfahrplan& buch, int zeilen, const std::vector<int>& taktZeilen) {
    // Rows up to 6 get stops 1 to 6 and every later row stop 12; trips 1 and 3 leave at 6.0z and
    // 7.0z in row z.
    buch.SetZeilenAnzahl(zeilen);
    buch.SetSpaltenAnzahl(3);
    buch.ExtLinie = buch.Linie = "7";
    buch.VTag = 1;
    for (int z = 1; z <= zeilen; ++z) {
        buch.HStNummern[static_cast<std::size_t>(z)] = static_cast<std::int16_t>(z <= 6 ? z : 12);
        buch.SetZeit(1, z, 600 + z);
        buch.SetZeit(3, z, 700 + z);
    }
    // Only the given rows of column 2 carry the interval code; the other cells stay empty.
    for (int z : taktZeilen) buch.SetZeit(2, z, TaktCode(10, 0, 0));
}

TEST_F(BuchplanExportTest, WZelleMitStrichen) {
    // Rows 1 and 2 carry the code, row 3 none: row 2 closes the interval with a line across the cell.
    TaktTabelle(buch, 4, {1, 2, 4});
    TBuchplanZeilenMarken alle{};
    alle.fill(true);
    // With the code in rows 1, 2 and 4, row 2 is the last of a run that goes on in row 4; its role
    // is 'W'.
    ASSERT_EQ(TaktZellenRolle(buch, 2, 2, alle), 'W');
    const auto text = ExportZeilenMit(buch.AlsText(1), "Markt");
    ASSERT_EQ(text.size(), 1u);
    // The cells start at column 33, each five characters wide: the W cell prints four em dashes
    // between the two trips.
    EXPECT_EQ(text[0].substr(33), "  602 \x97\x97\x97\x97  702");
    const auto dos = ExportZeilenMit(buch.AlsText(2), "Markt");
    ASSERT_EQ(dos.size(), 1u);
    // The DOS export prints the same cell with the code page 850 line character.
    EXPECT_EQ(dos[0].substr(33), "  602 \xC4\xC4\xC4\xC4  702");
}

TEST_F(BuchplanExportTest, AnkunftszeileMitStrich) {
    // Seven rows of one code: the label stands in rows 3 to 5; row 6, an arrival row above the last row,
    // gets the line, the last row none.
    TaktTabelle(buch, 7, {1, 2, 3, 4, 5, 6, 7});
    // Marks row 6 as an arrival row; its role stays blank, yet both the text and the CSV export
    // draw an underline there.
    buch.SetZeilenArt(6, TBuchfahrplan::ZeileAn);
    TBuchplanZeilenMarken alle{};
    alle.fill(true);
    ASSERT_EQ(TaktZellenRolle(buch, 2, 6, alle), ' ');
    const TMyStringList z = buch.AlsText(1);
    EXPECT_EQ(ExportZeilenMit(z, "Ende")[0].substr(33), "  606 ____  706");
    const auto letzte = ExportZeilenMit(z, "Anschluss nach Hafen");
    ASSERT_EQ(letzte.size(), 1u);
    // The last row of the run prints blanks in the interval column.
    EXPECT_EQ(letzte[0].substr(33), "  607       707");
    EXPECT_EQ(ExportZeilenMit(buch.AlsText(8), "Ende;")[0], "Ende;an ;6:06;____;7:06");
}

// ---- footnote marks ----

struct ExportZeichenFall {
    const char* Name;
    // Marker is the mark number or, when negative or above 1000, a symbol kind.
    int Marker;
    int Fussnote;
    int Format;
    // Farbig asks for the footnote's own colour where the format has one.
    bool Farbig;
    const char* Erwartet;
};

class FussnotenZeichenTest : public BuchplanExportTest,
                             public ::testing::WithParamInterface<ExportZeichenFall> {};

TEST_P(FussnotenZeichenTest, Zeichen) {
    const ExportZeichenFall& f = GetParam();
    // Footnote 31 has its own letter Q, 32 the letter B, and 33 and 34 share K.
    BuchplanTestSystem::Fussnote(31, 'Q', "eigener Buchstabe");
    BuchplanTestSystem::Fussnote(32, 'B', "Buchstabe B");
    BuchplanTestSystem::Fussnote(33, 'K', "geteilt");
    BuchplanTestSystem::Fussnote(34, 'K', "geteilt auch");
    // Only footnote 31 gets colour 221; in the newest HTML format it becomes #E2001A, while 32
    // shows grey (#808080).
    Fussnoten->FindFussnote(31)->FARBEFG = 221;
    for (int fn : {31, 32, 33, 34}) buch.FussnoteAufnehmen(fn);
    EXPECT_EQ(FussnotenZeichen(buch, f.Marker, f.Fussnote, false, f.Farbig, f.Format), f.Erwartet);
}

// The cases show that numbers 10 to 35 become a to z, 36 and 37 alpha and beta (plain A and B in
// text), 0 an asterisk and 85 an X. Markers -6, -5, -2 and -1 are the request stop, on-call,
// low-floor and alight-on-request symbols, and 1001 is departure area A. Shared letters and the
// letter B fall back to the number, and format 10 uses images and styled spans.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FussnotenZeichenTest,
    ::testing::Values(
        ExportZeichenFall{"EigenerBuchstabe", 1, 31, 1, true, "Q"},
        ExportZeichenFall{"BuchstabeBNummeriert", 2, 32, 1, true, "2"},
        ExportZeichenFall{"GeteilterBuchstabeNummeriert", 3, 33, 1, true, "3"},
        ExportZeichenFall{"Eins", 1, 0, 1, true, "1"}, ExportZeichenFall{"Zehn", 10, 0, 8, true, "a"},
        ExportZeichenFall{"FuenfUndDreissig", 35, 0, 1, true, "z"},
        ExportZeichenFall{"AlphaText", 36, 0, 1, true, "A"},
        ExportZeichenFall{"AlphaHtml", 36, 0, 3, true, "<span style=\"color:red\"><b>&alpha;</b></span>"},
        ExportZeichenFall{"BetaText", 37, 0, 2, true, "B"},
        ExportZeichenFall{"BetaHtml", 37, 0, 4, true, "<span style=\"color:red\"><b>&beta;</b></span>"},
        ExportZeichenFall{"Null", 0, 0, 1, true, "*"},
        ExportZeichenFall{"Abfahrtsbereich", 1001, 0, 3, false,
                          "<span style=\"color:darkgoldenrod\"><b>A</b></span>"},
        ExportZeichenFall{"AbfahrtsbereichText", 1001, 0, 1, false, "A"},
        ExportZeichenFall{"Bedarfshalt", -6, 0, 5, false, "<span style=\"color:purple\"><b>x</b></span>"},
        ExportZeichenFall{"AST", -5, 0, 3, false, "<span style=\"color:orange\"><b>A</b></span>"},
        ExportZeichenFall{"Niederflur", -2, 0, 1, false, "&"},
        ExportZeichenFall{"NiederflurHtml", -2, 0, 3, false,
                          "<span style=\"color:darkblue\"><b>&amp;</b></span>"},
        ExportZeichenFall{"BedarfAussteigen", -1, 0, 8, false, "B"},
        ExportZeichenFall{"UeberVierundachtzig", 85, 0, 1, false, "X"},
        ExportZeichenFall{
            "Neu_Bedarfshalt", -6, 0, 10, false,
            "<img src=\"../symbols/Bedarfshaltestelle_96px.png\" style=\"height:1.6ex\" alt=\"x\" "
            "title=\"Bedarfshaltestelle\" />"},
        ExportZeichenFall{
            "Neu_AST", -5, 0, 10, false,
            "<span style=\"display:inline-block;height:2ex;color:#803F00\" title=\"tel. Anmeldung "
            "erforderlich\"><small>&phone;</small></span>"},
        ExportZeichenFall{"Neu_Niederflur", -2, 0, 10, false,
                          "<img src=\"../symbols/Niederflur_96px.png\" style=\"height:1.6ex\" alt=\"&\" "
                          "title=\"barrierefrei\" />"},
        ExportZeichenFall{
            "Neu_Farbe221", 1, 31, 10, true,
            "<span style=\"display:inline-block; width:2ch; text-align:center; font-weight:bold; "
            "color:white; background-color:#E2001A;\">Q</span>"},
        ExportZeichenFall{
            "Neu_AndereFarbe", 2, 32, 10, true,
            "<span style=\"display:inline-block; width:2ch; text-align:center; font-weight:bold; "
            "color:white; background-color:#808080;\">2</span>"},
        ExportZeichenFall{"Neu_Ungefaerbt", 1001, 0, 10, false,
                          "<span style=\"display:inline-block; width:2ch; text-align:center; "
                          "color:darkgoldenrod;\">A</span>"}),
    [](const ::testing::TestParamInfo<ExportZeichenFall>& i) { return std::string(i.param.Name); });

// ---- saving ----

class BuchplanSpeichernTest : public BuchplanExportTest {
protected:
    // The file lies in a temporary folder that QTemporaryDir removes when the fixture ends.
    std::string Datei() const { return QStringZuAnsi(ordner.filePath(QStringLiteral("linie12.txt"))); }
    QTemporaryDir ordner;
};

TEST_F(BuchplanSpeichernTest, SchreibfehlerWiederholenSchreibtDieDatei) {
    Laden();
    // Only the first file creation fails; the retry finds the step working.
    int fehlschlaege = 1;
    DateiSchrittStoerung stoerung([&](TDateiSchritt s, const std::filesystem::path&) {
        if (s == TDateiSchritt::Anlegen && fehlschlaege > 0) {
            --fehlschlaege;
            return EACCES;
        }
        return 0;
    });
    // Answers the error dialog with Retry, so saving repeats the failed step.
    ModalAntworter antworter(mrRetry);
    buch.AlsTextSpeichern(Datei(), 1);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    // The message names the displayed path and the reason for EACCES, with a carriage return
    // between them.
    EXPECT_EQ(a.Text, "Fehler beim Schreiben von Datei " + PfadFuerAnzeige(Datei()) + ":\r" +
                          DateiFehlerGrund(EACCES));
    EXPECT_EQ(a.Knoepfe, Knopf(mbWiederholen) | Knopf(mbAbbrechen));
    EXPECT_EQ(a.MeldungsArt, mdFehler);
    // After the retry the file holds exactly the Windows text export.
    EXPECT_EQ(ExportDateiLesen(Datei()), buch.AlsText(1).GetText());
}

TEST_F(BuchplanSpeichernTest, AbbrechenLaesstDieAlteDatei) {
    Laden();
    GanzeDateiSchreiben(Datei(), "alter Inhalt\r\n");
    // Every write step fails with ENOSPC, so each retry would fail again.
    DateiSchrittStoerung stoerung([](TDateiSchritt s, const std::filesystem::path&) {
        return s == TDateiSchritt::Schreiben ? ENOSPC : 0;
    });
    ModalAntworter antworter(mrCancel);
    buch.AlsTextSpeichern(Datei(), 8);
    // Cancel ends saving after one message, and the file keeps its old contents.
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(ExportDateiLesen(Datei()), "alter Inhalt\r\n");
}

}  // namespace
