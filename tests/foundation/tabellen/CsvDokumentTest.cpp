// CSV documents: reading and writing rows of semicolon fields, equalising and trimming, error boxes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "foundation/tabellen/CsvDokument.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "foundation/system/Pfade.h"

namespace {

// Renders a row as [field][field], so empty fields and leading or trailing blanks stay visible in
// the expected strings.
std::string Felder(const TMyStringList& row) {
    std::string text;
    for (const std::string& feld : row) text += "[" + feld + "]";
    return text;
}

TEST(CsvDokument, LiestZeilenUndFelder) {
    TempOrdner tmp;
    // CR LF, LF and a lone CR all end a row; an empty line is a row without fields
    tmp.Schreiben("daten.csv", "a;\"b;c\";d\r\n1;;3;\n\r\n  x ; y\rletzte");
    TCSVDocument doc;
    // The row added before loading must be gone afterwards: LoadFromFile replaces the content and
    // gives five rows, not six.
    doc.AddRow("vorher");
    // The upper-case name still finds daten.csv.
    doc.LoadFromFile(tmp.Text() + "DATEN.CSV");
    ASSERT_EQ(doc.Count(), 5);
    EXPECT_EQ(Felder(*doc.Rows(0)), "[a][b;c][d]");
    EXPECT_EQ(Felder(*doc.Rows(1)), "[1][][3]");  // a trailing ';' adds no field
    EXPECT_EQ(doc.Rows(2)->Count(), 0);
    // Leading blanks are dropped on reading while trailing ones stay, so "  x " reads as "x ".
    EXPECT_EQ(Felder(*doc.Rows(3)), "[x ][y]");
    EXPECT_EQ(Felder(*doc.Rows(4)), "[letzte]");
    // MaxColumnCount is the width of the widest row, here three fields.
    EXPECT_EQ(doc.MaxColumnCount(), 3);
}

TEST(CsvDokument, SchreibtFelderImSemikolonFormat) {
    TempOrdner tmp;
    TCSVDocument doc;
    // AddRow takes the row as semicolon text; a quoted field keeps its semicolon and its leading
    // blank.
    doc.AddRow("a;\"b;c\";\" d\"");
    doc.AddRow("\"\"");
    doc.AddRow("");
    doc.SaveToFile(tmp.Text() + "aus.csv");
    // Rows are written with CR LF, quotes are kept where a field needs them, and an empty row
    // becomes an empty line.
    EXPECT_EQ(tmp.Lesen("aus.csv"), "a;\"b;c\";\" d\"\r\n\"\"\r\n\r\n");

    TCSVDocument gelesen;
    gelesen.LoadFromFile(tmp.Text() + "aus.csv");
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_EQ(Felder(*gelesen.Rows(0)), "[a][b;c][ d]");
    EXPECT_EQ(Felder(*gelesen.Rows(1)), "[]");  // one empty field survives as two double quotes
    EXPECT_EQ(gelesen.Rows(2)->Count(), 0);
}

TEST(CsvDokument, SpaltenAngleichenUndZellenTrimmen) {
    TCSVDocument doc;
    EXPECT_EQ(doc.MaxColumnCount(), 0);
    doc.AddRow("a");
    // The quoted first field keeps its blanks and tab, and the third its control byte, until
    // TrimCells removes them.
    doc.AddRow("\" b \t\";c;\"\x01 d\"");
    doc.AddRow("");
    // EqualizeColumns pads every row, the empty one included, with empty fields up to the widest
    // count of three.
    doc.EqualizeColumns();
    for (int i = 0; i < doc.Count(); ++i) EXPECT_EQ(doc.Rows(i)->Count(), 3) << i;
    EXPECT_EQ(Felder(*doc.Rows(0)), "[a][][]");
    doc.TrimCells();
    EXPECT_EQ(Felder(*doc.Rows(1)), "[b][c][d]");
}

TEST(CsvDokument, FehlendeDateiZeigtDenLesefehler) {
    TempOrdner tmp;
    TCSVDocument doc;
    doc.AddRow("vorher");
    // The responder answers every box with OK, so the test never waits on a dialog.
    ModalAntworter antworter(mrOk);
    // A read error is shown in a box instead of being thrown, and the document is left empty
    // rather than with its old row.
    EXPECT_NO_THROW(doc.LoadFromFile(tmp.Text() + "fehlt.csv"));
    EXPECT_EQ(doc.Count(), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& box = antworter.Anfragen[0];
    EXPECT_EQ(box.Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(box.MeldungsArt, mdFehler);
    EXPECT_EQ(box.Knoepfe, Knopf(mbOK));
    // The box text starts with the action and the display form of the path, then CR, then the
    // error's own text.
    const std::string anfang = "Fehler beim Lesen der Datei " + PfadFuerAnzeige(tmp.Text() + "fehlt.csv") + ":\r";
    EXPECT_EQ(box.Text.substr(0, anfang.size()), anfang);
    EXPECT_GT(box.Text.size(), anfang.size());
}

TEST(CsvDokument, SchreibfehlerZeigtDieMeldung) {
    TempOrdner tmp;
    TCSVDocument doc;
    doc.AddRow("a");
    ModalAntworter antworter(mrOk);
    // The backslashes lead into folders that do not exist, so the write fails; the document keeps
    // its row.
    EXPECT_NO_THROW(doc.SaveToFile(tmp.Text() + "kein\\ordner\\aus.csv"));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbOK));
    const std::string anfang = "Fehler beim Schreiben der Datei " + PfadFuerAnzeige(tmp.Text() + "kein\\ordner\\aus.csv") + ":\r";
    EXPECT_EQ(antworter.Anfragen[0].Text.substr(0, anfang.size()), anfang);
    EXPECT_EQ(doc.Count(), 1);
}

TEST(CsvDokument, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen) {
    TempOrdner tmp;
    tmp.Schreiben("aus.csv", "alt;1\r\n");
    TCSVDocument doc;
    for (int i = 0; i < 20; ++i) doc.AddRow("eine Zeile;die zu lang wird");
    ModalAntworter antworter(mrOk);
    {
        // The 64-byte limit holds only inside this block, and twenty rows need more than that, so
        // the save fails part way.
        DateiGroesseBegrenzt grenze(64);
        EXPECT_NO_THROW(doc.SaveToFile(tmp.Text() + "aus.csv"));
    }
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string anfang = "Fehler beim Schreiben der Datei " + PfadFuerAnzeige(tmp.Text() + "aus.csv") + ":\r";
    EXPECT_EQ(antworter.Anfragen[0].Text.substr(0, anfang.size()), anfang);
    // The old file is unchanged and is the only entry in the folder, so no partial file is left
    // behind.
    EXPECT_EQ(tmp.Lesen("aus.csv"), "alt;1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Pfad()), {}), 1);
}

TEST(CsvDokument, BeschaedigteDateiGibtKeinenAbsturz) {
    TempOrdner tmp;
    // Twenty bytes with an unclosed quote, a zero byte and a control byte. The explicit length
    // keeps the zero byte in the string.
    tmp.Schreiben("kaputt.csv", std::string("\"offen;a\r\nx\0y;\x01\r\n;;\"", 20));
    TCSVDocument doc;
    EXPECT_NO_THROW(doc.LoadFromFile(tmp.Text() + "kaputt.csv"));
    EXPECT_EQ(doc.Count(), 3);
    doc.EqualizeColumns();
    doc.TrimCells();
    // After equalising, every row has exactly MaxColumnCount fields, whatever the damage.
    for (int i = 0; i < doc.Count(); ++i) EXPECT_EQ(doc.Rows(i)->Count(), doc.MaxColumnCount()) << i;
}

}  // namespace
