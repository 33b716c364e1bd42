// The list editors of the logo presets and of the colour table without their windows (columns, cell texts,
// colours, sort order), and the checks and texts of the colour record dialog.
#include <gtest/gtest.h>

#include "settings/module/ListenEditorEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/listen/FarbenListenModelle.h"

namespace {

TEST(FarbenListenModelle, LeereTabellenZeigenLeer) {
    TFarbenEditorModell farben(nullptr);
    // Without a table the model still reports one data row, whose first column shows the
    // placeholder and whose other cells are empty; row 0 holds the column headers.
    EXPECT_EQ(farben.DatenZeilen(), 1);
    EXPECT_EQ(farben.ZellText(1, 1), "<leer>");
    EXPECT_EQ(farben.ZellText(2, 1), "");
    // Twelve columns: number, R, G, B, C, M, Y, K, name, FPB colour string, DOS colour and an
    // empty last column, as the cells of the next test show.
    EXPECT_EQ(farben.SpaltenAnzahl(), 12);
    EXPECT_EQ(farben.ZellText(9, 0), "Bezeichnung");
    EXPECT_TRUE(farben.IstFett(1));
    EXPECT_EQ(farben.Titel, "Farben");

    // The logo model places its placeholder in column 6 instead of column 1, and has no sort
    // function.
    THStPlanVULinienEditorModell logos(nullptr);
    EXPECT_EQ(logos.ZellText(6, 1), "<leer>");
    EXPECT_EQ(logos.ZellText(1, 1), "");
    EXPECT_EQ(logos.ZellText(2, 0), "Info-Logo");
    EXPECT_EQ(logos.Titel, "Linienbezogene Logo- und Textvorgaben für Haltestellenfahrpläne");
    EXPECT_EQ(logos.Sortierfunktion, nullptr);
}

TEST(FarbenListenModelle, ZellenDerFarbenUndSortierung) {
    TempOrdner ordner;
    // A header line and two records with CRLF endings; the second has undefined RGB and DOS values
    // of -1 and an empty FPB string.
    ordner.Schreiben("FARBSYS.TXT",
                     "FARBE;NAME;R;G;B;C;M;Y;K;FPBFSTR;DOSCOL\r\n"
                     "12;Orange;255;128;0;0;50;100;0;Orange;6\r\n"
                     "3;Grau;-1;-1;-1;0;0;0;50;;-1\r\n");
    TFarbenEditorModell m(nullptr);
    m.Laden(ordner.Text() + "FARBSYS.TXT");
    ASSERT_EQ(m.Tabelle->Count(), 2);
    // Numbers show with a leading space; column 6 is M, since C comes first in column 5.
    EXPECT_EQ(m.ZellText(1, 1), " 12");
    EXPECT_EQ(m.ZellText(2, 1), " 255");
    EXPECT_EQ(m.ZellText(6, 1), " 50");
    EXPECT_EQ(m.ZellText(9, 1), "Orange");
    EXPECT_EQ(m.ZellText(10, 1), "Orange");
    EXPECT_EQ(m.ZellText(11, 1), " 6");
    EXPECT_EQ(m.ZellText(12, 1), "");
    // Undefined values stay empty, the others show.
    EXPECT_EQ(m.ZellText(2, 2), "");
    EXPECT_EQ(m.ZellText(4, 2), "");
    EXPECT_EQ(m.ZellText(5, 2), " 0");
    EXPECT_EQ(m.ZellText(8, 2), " 50");
    EXPECT_EQ(m.ZellText(11, 2), "");
    // Sorting compares the numbers as values: 3 comes before 12, although the text " 12" would
    // sort first.
    m.Sortieren();
    EXPECT_EQ(m.ZellText(1, 1), " 3");
    EXPECT_EQ(m.ZellText(1, 2), " 12");
}

TEST(FarbenListenModelle, ZellenDerLogovorgaben) {
    THStPlanVULinien tabelle;
    auto zeile = std::make_unique<THStPlanVULinie>();
    zeile->LOGOLINKS = "RVB";
    zeile->LOGOINFO = "INFOLINE";
    zeile->LOGORECHTS = "KBG";
    zeile->TEXTOBEN = "oben";
    zeile->TEXTUNTEN = "unten";
    zeile->LINIEN.Add("1");
    zeile->LINIEN.Add("12");
    tabelle.Add(std::move(zeile));
    TempOrdner ordner;
    // The record is written with SaveToFile and read back through the model, so the cells reflect
    // the stored file format.
    tabelle.SaveToFile(ordner.Text() + "HSTPVULIN.TXT");
    THStPlanVULinienEditorModell m(nullptr);
    m.Laden(ordner.Text() + "HSTPVULIN.TXT");
    const char* const texte[] = {"RVB", "INFOLINE", "KBG", "oben", "unten", "1 12"};
    // Columns 1 to 6 are the left logo, info logo, right logo, upper and lower text, and the lines
    // joined by a space; column 7 is empty.
    for (int spalte = 1; spalte <= 6; ++spalte) EXPECT_EQ(m.ZellText(spalte, 1), texte[spalte - 1]) << spalte;
    EXPECT_EQ(m.ZellText(7, 1), "");
}

TEST(FarbenListenModelle, SpaltenfarbenMitLinienfarben) {
    TFarbenEditorModell farben(nullptr);
    // Turned on, the RGB columns 2 to 4 are dark red and the CMYK columns 5 to 8 dark blue; number
    // and name stay uncoloured, and turning it off clears the colours.
    farben.SpaltenfarbenSetzen(true);
    EXPECT_EQ(farben.Spaltenfarbe(1), clNone);
    EXPECT_EQ(farben.Spaltenfarbe(2), PaletteRGB(128, 0, 0));
    EXPECT_EQ(farben.Spaltenfarbe(4), PaletteRGB(128, 0, 0));
    EXPECT_EQ(farben.Spaltenfarbe(5), PaletteRGB(0, 0, 128));
    EXPECT_EQ(farben.Spaltenfarbe(8), PaletteRGB(0, 0, 128));
    EXPECT_EQ(farben.Spaltenfarbe(9), clNone);
    farben.SpaltenfarbenSetzen(false);
    EXPECT_EQ(farben.Spaltenfarbe(2), clNone);

    THStPlanVULinienEditorModell logos(nullptr);
    // In the logo model only column 3 is red and column 4 blue; column 6 with the lines has no
    // colour.
    logos.SpaltenfarbenSetzen(true);
    EXPECT_EQ(logos.Spaltenfarbe(3), PaletteRGB(128, 0, 0));
    EXPECT_EQ(logos.Spaltenfarbe(4), PaletteRGB(0, 0, 128));
    EXPECT_EQ(logos.Spaltenfarbe(6), clNone);
}

TEST(FarbeEingabe, UngueltigeZahlenUndDOSFarbe) {
    // The DOS colour must be a whole number from 0 to 255 or empty, so 256 and -2 are both
    // refused.
    const struct {
        const char* Farbe;
        const char* DOS;
        const char* Meldung;
    } faelle[] = {
        {"12a", "", "Ungültige Eingabe für Farb-Code:\r\r'12a' ist keine ganze Zahl."},
        {"12", "x", "Ungültige Eingabe für DOS-Farbe:\r\r'x' ist keine ganze Zahl."},
        {"12", "256", "Der Wert für die DOS-Farbe muss im Bereich 0 bis 255 liegen oder leer bleiben."},
        {"12", "-2", "Der Wert für die DOS-Farbe muss im Bereich 0 bis 255 liegen oder leer bleiben."},
    };
    for (const auto& f : faelle) {
        // The answerer is created per case so each refusal is counted alone; FARBE must keep 7
        // because nothing is taken over.
        ModalAntworter antworter(mrOk);
        TQDSFarbe farbe;
        farbe.FARBE = 7;
        TFarbeEingabe e = FarbeEingabeAnzeigen(farbe);
        e.Farbe = f.Farbe;
        e.DOSFarbe = f.DOS;
        EXPECT_FALSE(FarbeEingabeUebernehmen(e, farbe)) << f.Farbe << "/" << f.DOS;
        EXPECT_EQ(farbe.FARBE, 7);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
    }
}

TEST(FarbeEingabe, LeereZahlenWerdenMinusEins) {
    // The answer does not matter here: the check is that no message is shown at all, since empty
    // number fields are valid.
    ModalAntworter keineMeldung(mrCancel);
    TQDSFarbe farbe;
    farbe.FARBE = 4;
    farbe.DOSCOL = 9;
    TFarbeEingabe e = FarbeEingabeAnzeigen(farbe);
    EXPECT_EQ(e.Farbe, "4");
    EXPECT_EQ(e.DOSFarbe, "9");
    e.Farbe = "";
    e.DOSFarbe = "";
    e.Name = "Neu";
    e.R = 10;
    e.FpbFarbe = "Orange";
    ASSERT_TRUE(FarbeEingabeUebernehmen(e, farbe));
    // Empty number fields are stored as -1, and -1 is shown again as an empty field.
    EXPECT_EQ(farbe.FARBE, -1);
    EXPECT_EQ(farbe.DOSCOL, -1);
    EXPECT_EQ(farbe.NAME, "Neu");
    EXPECT_EQ(farbe.R, 10);
    EXPECT_EQ(farbe.FPBFSTR, "Orange");
    EXPECT_TRUE(keineMeldung.Anfragen.empty());
    EXPECT_EQ(FarbeEingabeAnzeigen(farbe).Farbe, "");
}

TEST(FarbeEingabe, HTMLFeld) {
    // The text form is a '#' and six lowercase hex digits; a component of -1 gives an empty text.
    EXPECT_EQ(FarbeHTMLText(255, 128, 0), "#ff8000");
    EXPECT_EQ(FarbeHTMLText(-1, 128, 0), "");
    int r = 1, g = 2, b = 3;
    EXPECT_TRUE(FarbeAusHTMLText("#ff8000", r, g, b));
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 0);
    // The '#' is optional and case does not matter: 0A, 0b and 0C read as 10, 11 and 12.
    EXPECT_TRUE(FarbeAusHTMLText("0A0b0C", r, g, b));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 11);
    EXPECT_EQ(b, 12);
    // Four or seven digits, a non-hex character or an empty text are refused, and the outputs keep
    // their previous values.
    for (const char* text : {"#ff80", "ff80", "#ff80001", "#gg8000", ""}) {
        r = g = b = 7;
        EXPECT_FALSE(FarbeAusHTMLText(text, r, g, b)) << text;
        EXPECT_EQ(r, 7);
    }
    // A -1 component makes the preview clNone; otherwise the RGB preview is the plain palette
    // colour and the CMYK one the converted colour.
    EXPECT_EQ(FarbeVorschauRGB(0, 0, -1), clNone);
    EXPECT_EQ(FarbeVorschauRGB(1, 2, 3), PaletteRGB(1, 2, 3));
    EXPECT_EQ(FarbeVorschauCMYK(0, 0, 0, -1), clNone);
    EXPECT_EQ(FarbeVorschauCMYK(0, 0, 0, 0), CMYKZuFarbe(0, 0, 0, 0));
}

}  // namespace
