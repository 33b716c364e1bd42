// The HTML fragment and document of the book-form timetable: golden files of line 12H, the style sheet's
// measures and colours, the highlighted and white rows, coloured times and interval cells, encoded names,
// and every page read by Python's HTML parser.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <iostream>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/buchexport/BuchplanExport.h"
#include "tests/line_outputs/HtmlPruefen.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"

extern const char QdLinienausgabenTestOrdner[];

namespace {

// Golden files sit in the buchexport subfolder of QdLinienausgabenTestOrdner; the trailing slash
// lets callers append a bare file name.
std::string HtmlOrdner() {
    return std::string(QdLinienausgabenTestOrdner) + "/buchexport/";
}

// Plain substring search; an empty part is found in any text.
bool HtmlHat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

class BuchplanHtmlTest : public ::testing::Test {
protected:
    // The settings come before Linie12Speichern so the saved line and every rendering see the same
    // values; 16 columns per block fix the block widths the style-sheet test expects.
    void SetUp() override {
        EditorEinstellungen->BuchplanTakteVerwenden = true;
        EditorEinstellungen->BuchplanKeineLeerzeilen = false;
        EditorEinstellungen->Buchplan24UhrZu0UhrWandeln = true;
        EditorEinstellungen->BuchplanVMSymbole = false;
        EditorEinstellungen->BuchplanSpaltenProBlock = 16;
        system.Linie12Speichern();
    }
    // Only the column count is reset; the other flags keep the values SetUp gave them.
    void TearDown() override { EditorEinstellungen->BuchplanSpaltenProBlock = 22; }
    void Laden() { ASSERT_EQ(BuchplanTestSystem::Laden(buch, "12H", 1), 0); }
    // Converts the Qt path to an ANSI string, writes the text there and returns that path for
    // HtmlPruefen; the temporary folder and its files are removed with the fixture.
    std::string Schreiben(const std::string& text, const char* name) {
        const std::string datei = QStringZuAnsi(ordner.filePath(QString::fromLatin1(name)));
        GanzeDateiSchreiben(datei, text);
        return datei;
    }

    BuchplanTestSystem system;
    TBuchfahrplan buch;
    QTemporaryDir ordner;
};

// Name becomes the case's test-name suffix, Format goes to AlsText, and Datei names both the
// golden file and the copy in the temporary folder.
struct HtmlGoldFall {
    const char* Name;
    int Format;
    const char* Datei;
};

class BuchplanHtmlGold : public BuchplanHtmlTest, public ::testing::WithParamInterface<HtmlGoldFall> {};

TEST_P(BuchplanHtmlGold, Linie12HByteFuerByteUndWohlgeformt) {
    Laden();
    const std::string text = buch.AlsText(GetParam().Format).GetText();
    const std::string gold = HtmlOrdner() + GetParam().Datei;
    // A non-empty QD_GOLDSEITE_NEU other than "0" rewrites the golden file and skips the
    // comparison in that run; e.g. "1" rewrites, while unset, empty or "0" compares.
    const char* neu = std::getenv("QD_GOLDSEITE_NEU");
    if (neu && *neu && std::string(neu) != "0") {
        GanzeDateiSchreiben(gold, text);
        std::cout << "Goldene Datei neu geschrieben: " << gold << "\n";
    } else {
        EXPECT_EQ(text, GanzeDateiLesen(gold)) << gold << " (QD_GOLDSEITE_NEU=1 schreibt sie neu)";
    }
    // The second argument is true only for format 3, the fragment without html and body.
    const std::string bericht = HtmlPruefen(Schreiben(text, GetParam().Datei), GetParam().Format == 3);
    EXPECT_TRUE(HtmlHat(bericht, "\nOK\n")) << bericht;
    // Either report line passes, so the count after pre may be 1 or 2.
    EXPECT_TRUE(HtmlHat(bericht, "pre 2\n") || HtmlHat(bericht, "pre 1\n")) << bericht;
}

INSTANTIATE_TEST_SUITE_P(Formate, BuchplanHtmlGold,
                         ::testing::Values(HtmlGoldFall{"Fragment", 3, "buchplan_12H_3.htm"},
                                           HtmlGoldFall{"Dokument", 4, "buchplan_12H_4.htm"}),
                         [](const ::testing::TestParamInfo<HtmlGoldFall>& i) {
                             // The Name fields become the case names Fragment and Dokument, so
                             // they must hold only letters and digits.
                             return std::string(i.param.Name);
                         });

TEST_F(BuchplanHtmlTest, StilvorlageMitMassenUndFarben) {
    Laden();
    // The widths matched below are measured from this column width of 30 together with the 16
    // columns per block set in SetUp.
    ASSERT_EQ(buch.HStSpaltenBreite(), 30);
    const std::string text = buch.AlsText(4).GetText();
    // The CSS must match exactly, with CRLF line ends and four decimals.
    EXPECT_TRUE(HtmlHat(text, ".FplBlock {\r\n  display:inline-block;\r\n  width:121.1000ch;\r\n}\r\n"))
        << text;
    EXPECT_TRUE(HtmlHat(text, ".ZlName {\r\n  display:inline-block;\r\n  width:37.0000ch;\r\n")) << text;
    EXPECT_TRUE(HtmlHat(text, "  height:2.4000ex;\r\n"));
    // Colours are written without a leading '#'; the grey row uses e6e6e6 behind black text.
    EXPECT_TRUE(HtmlHat(text,
                        ".ZeileGrau {\r\n  display:inline-block;\r\n  height:2.4000ex;\r\n  color:000000;\r\n"
                        "  background-color:e6e6e6;\r\n}"))
        << text;
    EXPECT_TRUE(HtmlHat(text, "<title>Fahrplan Linie 12, Hin, Mo-Fr</title>")) << text;
    EXPECT_TRUE(HtmlHat(text, "</body>\r\n</html>\r\n\r\n"));
    // The fragment has neither head nor body.
    const std::string fragment = buch.AlsText(3).GetText();
    EXPECT_FALSE(HtmlHat(fragment, "<html>"));
    EXPECT_TRUE(HtmlHat(fragment, "<pre>"));
    EXPECT_TRUE(HtmlHat(fragment, "Dieser Fahrplan wurde erstellt mit <a href=\""));
}

TEST_F(BuchplanHtmlTest, ZeilenfarbenZeitenUndTakte) {
    Laden();
    const TMyStringList z = buch.AlsText(4);
    const std::string text = z.GetText();
    // Boarding only (trip 1 at Altstadt and Markt): green and italic; the on-call trip in dark orange.
    EXPECT_TRUE(HtmlHat(text, "<i><span style=\"color:green\">  515</span></i>")) << text;
    EXPECT_TRUE(HtmlHat(text, "<span style=\"color:darkorange\">  540</span>")) << text;
    EXPECT_TRUE(HtmlHat(text, "<span style=\"color:darkblue\"> alle</span>")) << text;
    // Umlauts in the text are written as named entities.
    EXPECT_TRUE(HtmlHat(text, "Gr&uuml;ne")) << text;
    // 12H has a footnote row: the first stop row is white.
    std::string ersteZeile;
    // Only rows that name Altstadt and start with the black-text span count; the first of these is
    // the first stop row.
    for (const std::string& zeile : z)
        if (HtmlHat(zeile, "Altstadt") &&
            zeile.rfind("<span style=\"color:000000;background-color:", 0) == 0) {
            ersteZeile = zeile;
            break;
        }
    // If no row matched, ersteZeile is empty, rfind gives npos and the check fails.
    EXPECT_EQ(ersteZeile.rfind("<span style=\"color:000000;background-color:ffffff\">", 0), 0u) << ersteZeile;
}

TEST_F(BuchplanHtmlTest, OhneFussnotenZeileIstDieErsteZeileFarbig) {
    // Built by hand without loading: line "7" on day type 1 with two stops and two trips, times
    // 601 and 611 for trip 1 and 602 and 612 for trip 2, and no footnote row.
    buch.SetZeilenAnzahl(2);
    buch.SetSpaltenAnzahl(2);
    buch.HStNummern[1] = 1;
    buch.HStNummern[2] = 2;
    buch.ExtLinie = buch.Linie = "7";
    buch.VTag = 1;
    for (int s = 1; s <= 2; ++s) {
        buch.SetZeit(s, 1, 600 + s);
        buch.SetZeit(s, 2, 610 + s);
    }
    const TMyStringList z = buch.AlsText(4);
    std::vector<std::string> zeilen;
    for (const std::string& zeile : z)
        if (HtmlHat(zeile, "Altstadt") || HtmlHat(zeile, "Markt")) zeilen.push_back(zeile);
    ASSERT_EQ(zeilen.size(), 2u);
    // With no footnote row the first stop row has a coloured background, and the white one comes
    // second.
    EXPECT_EQ(zeilen[0].rfind("<span style=\"color:000000;background-color:ffffff\">", 0), std::string::npos)
        << zeilen[0];
    EXPECT_EQ(zeilen[1].rfind("<span style=\"color:000000;background-color:ffffff\">", 0), 0u) << zeilen[1];
}

TEST_F(BuchplanHtmlTest, NamenWerdenKodiert) {
    Laden();
    for (int format : {3, 4}) {
        // vorher is the parser report of the unchanged page, taken again for each format.
        const std::string vorher =
            HtmlPruefen(Schreiben(buch.AlsText(format).GetText(), "vorher.htm"), format == 3);
        // A fresh plan takes the altered names, so buch stays unchanged for the next round's
        // vorher.
        TBuchfahrplan b2;
        ASSERT_EQ(BuchplanTestSystem::Laden(b2, "12H", 1), 0);
        b2.ExtLinie = "A&B<\"";
        // Put(0, ...) sets the first entry of each footnote list.
        b2.FHinweise.Put(0, "Hinweis <b> & \"mehr\"");
        b2.KHinweise.Put(0, "Kurz <i>");
        const std::string text = b2.AlsText(format).GetText();
        // The raw characters must be gone and the entity form present.
        EXPECT_FALSE(HtmlHat(text, "A&B<")) << format;
        EXPECT_TRUE(HtmlHat(text, "A&amp;B&lt;")) << format;
        EXPECT_TRUE(HtmlHat(text, "Hinweis &lt;b&gt; &amp;")) << format;
        EXPECT_TRUE(HtmlHat(text, "Kurz &lt;i&gt;")) << format;
        // The names add no element: the parser finds the same elements as before.
        EXPECT_EQ(HtmlPruefen(Schreiben(text, "kodiert.htm"), format == 3), vorher) << format;
    }
}

}  // namespace
