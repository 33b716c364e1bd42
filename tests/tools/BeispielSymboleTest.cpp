// The table of the font build read into special characters for a generated system: the substitute text is
// the table's own or that of the symbol texts, and a line not of the table's form names the file and line.
#include <gtest/gtest.h>

#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "tools/beispiel/BeispielSymbole.h"

TEST(BeispielSymbole, TabelleMitErsatztexten) {
    TempOrdner tmp;
    tmp.Schreiben("Sonderzeichen.txt",
                  "NUMMER;SCHRIFT;ZEICHEN;NAME;ERSATZ;FARBE\r\n"
                  "86;OPNV Symbole;82;R-Bahn;;-1\r\n"
                  "21;OPNV Symbole;200;Fußnote S;S;-1\r\n"
                  "7;OPNV Symbole 2;219;Nummer 7;;-1\r\n"
                  "491;OPNV Symbole;38;barrierefrei farbig;;11164160\r\n"
                  "999;OPNV Symbole;39;ohne Ersatz;;-1\r\n");
    TSpecialCharacters tabelle;
    SymbolTabelleLesen(tmp.Text() + "Sonderzeichen.txt", tabelle);
    ASSERT_EQ(tabelle.Count(), 5);
    const TSpecialCharacter& r = *tabelle.FindByNumber(86);
    EXPECT_EQ(r.SymbolFontName, "OPNV Symbole");
    EXPECT_EQ(r.CharCode, 'R');
    EXPECT_EQ(r.Name, "R-Bahn");
    EXPECT_EQ(r.ReplacementText, "(R)");  // from the symbol texts
    EXPECT_EQ(r.Color, -1);
    EXPECT_EQ(tabelle.ReplacementText(21), "S");  // the table's own
    EXPECT_EQ(tabelle.FindByNumber(21)->Name, "Fußnote S");
    EXPECT_EQ(tabelle.ReplacementText(7), "(7)");
    EXPECT_EQ(tabelle.ReplacementText(491), "&");  // a variant maps back to its base
    EXPECT_EQ(tabelle.FindByNumber(491)->Color, 11164160);
    EXPECT_EQ(tabelle.ReplacementText(999), "");  // no substitute but the code: none
}

TEST(BeispielSymbole, UngueltigeZeileNenntDateiUndZeile) {
    TempOrdner tmp;
    const char* faelle[] = {"86;OPNV Symbole;82;R-Bahn;-1", "86;OPNV Symbole;300;R-Bahn;;-1",
                            "x;OPNV Symbole;82;R-Bahn;;-1", "86;;82;R-Bahn;;-1"};
    for (const char* zeile : faelle) {
        tmp.Schreiben("T.txt", std::string("NUMMER;SCHRIFT;ZEICHEN;NAME;ERSATZ;FARBE\r\n") + zeile + "\r\n");
        TSpecialCharacters tabelle;
        try {
            SymbolTabelleLesen(tmp.Text() + "T.txt", tabelle);
            ADD_FAILURE() << zeile;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, tmp.Text() + "T.txt") << zeile;
            EXPECT_NE(std::string(e.what()).find("Zeile 2"), std::string::npos) << zeile;
        }
    }
}
