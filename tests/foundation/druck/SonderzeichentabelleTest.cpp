// The symbol table and its file "Qd.sch".
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <filesystem>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "tests/common/TempOrdner.h"

namespace {

// One record as the test writes it, field by field in file order; Ersatz reaches the file only in
// versions above 10.
struct TSatz {
    std::int32_t Nummer;
    std::string Name, Ersatz;
    std::int32_t Zeichen;
    std::string Schrift;
    std::int32_t Farbe;
    bool Fett, Kursiv;
};

// Writes the four bytes of v least significant first; going through uint32_t makes -1 come out as
// four 0xFF bytes.
void Int32(std::string& s, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Short string: length byte and 32 characters; the unused characters are filled with junk.
void Kurztext(std::string& s, const std::string& text, int laenge = -1) {
    // The length byte normally equals the text's size, but an explicit laenge lets a caller put a
    // length into the byte that disagrees with the characters that follow.
    s += static_cast<char>(laenge < 0 ? static_cast<int>(text.size()) : laenge);
    std::string feld = text;
    // A text longer than 32 is cut to its field, and a shorter one is padded with 'X', so the
    // field is always 33 bytes with its length byte.
    feld.resize(32, 'X');
    s += feld;
}

// The count is written as given and not taken from saetze.size(), so a file can claim more, fewer
// or negative records. A record is 4 + 33 + 4 + 33 + 4 + 1 + 1 = 80 bytes, or 113 with the extra
// 33-byte replacement field of version 11.
std::string Datei(const std::string& kopf, std::int32_t anzahl, const std::vector<TSatz>& saetze,
                  int version) {
    std::string s = kopf;
    Int32(s, anzahl);
    for (const TSatz& z : saetze) {
        Int32(s, z.Nummer);
        Kurztext(s, z.Name);
        if (version > 10) Kurztext(s, z.Ersatz);
        Int32(s, z.Zeichen);
        Kurztext(s, z.Schrift);
        Int32(s, z.Farbe);
        s += static_cast<char>(z.Fett ? 1 : 0);
        s += static_cast<char>(z.Kursiv ? 1 : 0);
    }
    return s;
}

// The second record sets every field away from the TSpecialCharacter defaults: a character above
// 127, a palette colour, and bold and italic together.
const std::vector<TSatz> kZweiSaetze = {
    {12, "Bus", "Bus", 'B', "OPNV Symbole", -1, false, false},
    {401, "Linie S1", "S1", 0xE4, "Courier New", PaletteRGB(0, 128, 0), true, true},
};

struct SonderzeichenDatei : ::testing::Test {
    // The file is written as "SYSTEM/Qd.sch" but loaded as "SYSTEM\QD.SCH", so every load here
    // also relies on LoadFromFile resolving a name that differs in case and separator.
    std::string Laden(const std::string& inhalt) {
        tmp.Schreiben("SYSTEM/Qd.sch", inhalt);
        name = tmp.Text() + "SYSTEM\\QD.SCH";
        tabelle.LoadFromFile(name);
        return name;
    }
    // Loads and returns the message of the input/output error (empty when none).
    std::string Fehler(const std::string& inhalt) {
        try {
            // Laden sets name before it loads, so when the load throws, name already holds the
            // path the error must report.
            Laden(inhalt);
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, name);
            return e.what();
        }
        return {};
    }
    TempOrdner tmp;
    std::string name;
    TSpecialCharacters tabelle;
};

}  // namespace

TEST_F(SonderzeichenDatei, Version10UndVersion11) {
    const std::string v10 = Datei("SCH10", 2, kZweiSaetze, 10);
    const std::string v11 = Datei("SCH11", 2, kZweiSaetze, 11);
    // 160 is two 80-byte records and 226 two 113-byte records, after the 5-byte header and the
    // 4-byte count.
    EXPECT_EQ(v10.size(), 5u + 4u + 160u);
    EXPECT_EQ(v11.size(), 5u + 4u + 226u);

    Laden(v10);
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Items(0)->Name, "Bus");
    // A version 10 record has no replacement field, so the text loads empty.
    EXPECT_EQ(tabelle.Items(0)->ReplacementText, "");
    EXPECT_EQ(tabelle.Items(1)->Number, 401);
    EXPECT_EQ(tabelle.Items(1)->CharCode, 0xE4);
    EXPECT_EQ(tabelle.Items(1)->SymbolFontName, "Courier New");
    EXPECT_EQ(tabelle.Items(1)->Color, PaletteRGB(0, 128, 0));
    EXPECT_TRUE(tabelle.Items(1)->Bold);
    EXPECT_TRUE(tabelle.Items(1)->Italic);
    EXPECT_EQ(tabelle.Items(1)->FontStyle(), fsBold | fsItalic);

    // The count stays 2 rather than 4: loading replaces the table's contents instead of appending.
    Laden(v11);
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Items(1)->ReplacementText, "S1");
    EXPECT_EQ(tabelle.Items(1)->SymbolFontName, "Courier New");
    EXPECT_EQ(tabelle.Items(0)->Color, -1);
    EXPECT_FALSE(tabelle.Items(0)->Bold);
    EXPECT_EQ(tabelle.ReplacementText(401), "S1");
    // An unknown number gives an empty replacement text, -1 from IndexOfNumber and nullptr from
    // FindByNumber, not an error.
    EXPECT_EQ(tabelle.ReplacementText(402), "");
    EXPECT_EQ(tabelle.IndexOfNumber(401), 1);
    EXPECT_EQ(tabelle.IndexOfNumber(5), -1);
    EXPECT_EQ(tabelle.FindByNumber(5), nullptr);
    EXPECT_EQ(tabelle.FindByNumber(12), tabelle.Items(0));
}

TEST_F(SonderzeichenDatei, FalscheKoepfe) {
    std::string n = PfadFuerAnzeige(tmp.Text() + "SYSTEM\\QD.SCH");
    EXPECT_EQ(Fehler(Datei("SCH12", 0, {}, 11)),
              "Das Format der Sonderzeichendatei " + n + " wird von diesem Programm nicht unterstützt.");
    // Files that begin with "SCH" but carry an unknown version are reported as an unsupported
    // format, even when nothing follows "SCH". A file shorter than those three characters, or with
    // another prefix, is reported as not being a symbol file at all.
    EXPECT_EQ(Fehler("SCHx1"),
              "Das Format der Sonderzeichendatei " + n + " wird von diesem Programm nicht unterstützt.");
    EXPECT_EQ(Fehler("SCH"),
              "Das Format der Sonderzeichendatei " + n + " wird von diesem Programm nicht unterstützt.");
    EXPECT_EQ(Fehler(Datei("SCX11", 0, {}, 11)), "Die Datei " + n + " ist keine Sonderzeichendatei.");
    EXPECT_EQ(Fehler("SC"), "Die Datei " + n + " ist keine Sonderzeichendatei.");
    EXPECT_EQ(Fehler(""), "Die Datei " + n + " ist keine Sonderzeichendatei.");
}

TEST_F(SonderzeichenDatei, BeschaedigteDateiLaesstTabelleStehen) {
    Laden(Datei("SCH11", 2, kZweiSaetze, 11));
    ASSERT_EQ(tabelle.Count(), 2);
    const std::string beschaedigt =
        "Die Sonderzeichendatei " + PfadFuerAnzeige(tmp.Text() + "SYSTEM\\QD.SCH") + " ist beschädigt.";
    // More records counted than present, a negative count, no count at all.
    EXPECT_EQ(Fehler(Datei("SCH11", 3, kZweiSaetze, 11)), beschaedigt);
    // A count of 2000000000 stands for far more records than the file's bytes can hold, and it
    // must fail as damage rather than as an allocation.
    EXPECT_EQ(Fehler(Datei("SCH10", 2000000000, kZweiSaetze, 10)), beschaedigt);
    EXPECT_EQ(Fehler(Datei("SCH11", -1, {}, 11)), beschaedigt);
    // Only one byte of the four-byte count is present.
    EXPECT_EQ(Fehler("SCH10\x01"), beschaedigt);
    // A file cut inside its last record, and one cut right after the count.
    const std::string ganz = Datei("SCH11", 2, kZweiSaetze, 11);
    // The last record is 113 bytes, so cutting 10 ends inside it, and cutting 1 drops only its
    // italic byte. The first 9 bytes are the header and a count of 2 with no records after them.
    EXPECT_EQ(Fehler(ganz.substr(0, ganz.size() - 10)), beschaedigt);
    EXPECT_EQ(Fehler(ganz.substr(0, ganz.size() - 1)), beschaedigt);
    EXPECT_EQ(Fehler(ganz.substr(0, 9)), beschaedigt);
    // A length byte beyond its 32-character field.
    std::string lang = Datei("SCH10", 1, {kZweiSaetze[0]}, 10);
    // Index 13 is the name's length byte of the first record: 5 header bytes, 4 count bytes, 4
    // bytes of Nummer.
    lang[9 + 4] = 40;
    EXPECT_EQ(Fehler(lang), beschaedigt);
    // Every failed load above left the two records from the start of the test in place.
    EXPECT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Items(1)->Number, 401);
}

TEST_F(SonderzeichenDatei, FehlendeDateiUndLeererName) {
    const std::string n = tmp.Text() + "SYSTEM\\FEHLT.SCH";
    try {
        tabelle.LoadFromFile(n);
        FAIL() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, n);
        EXPECT_NE(std::string(e.what()).find(PfadFuerAnzeige(n)), std::string::npos);
    }
    Laden(Datei("SCH10", 1, {kZweiSaetze[0]}, 10));
    // An empty name is not an error, and the table keeps its one record.
    tabelle.LoadFromFile("");
    EXPECT_EQ(tabelle.Count(), 1);
}

TEST_F(SonderzeichenDatei, LeereTabelleUndKurzeFelder) {
    Laden(Datei("SCH10", 0, {}, 10));
    EXPECT_EQ(tabelle.Count(), 0);
    // The characters beyond a short string's length do not belong to it.
    std::string s = Datei("SCH10", 1, {{7, "abc", "", 'x', "Wingdings", -1, false, false}}, 10);
    // Shortens the length byte of "abc" to 2, so the 'c' is read as part of the unused field.
    s[9 + 4] = 2;
    Laden(s);
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Items(0)->Name, "ab");
}

// The writer makes the bytes the reader expects: the hand-made file of the layout above, with the unused
// characters of each short string zero; reading it back gives the same table.
TEST_F(SonderzeichenDatei, SchreibenUndWiederLesen) {
    for (const int version : {10, 11}) {
        TSpecialCharacters quelle;
        for (const TSatz& s : kZweiSaetze) {
            auto z = std::make_unique<TSpecialCharacter>();
            z->Number = s.Nummer;
            z->Name = s.Name;
            z->ReplacementText = s.Ersatz;
            z->CharCode = s.Zeichen;
            z->SymbolFontName = s.Schrift;
            z->Color = s.Farbe;
            z->Bold = s.Fett;
            z->Italic = s.Kursiv;
            quelle.Add(std::move(z));
        }
        const std::string name = tmp.Text() + "SYSTEM\\NEU.SCH";
        // The SYSTEM directory is created here before each save.
        std::filesystem::create_directories(tmp.Pfad() / "SYSTEM");
        quelle.SaveToFile(name, version);
        // The written bytes are compared with the hand-made file, and only where the hand-made
        // file has padding 'X' and the writer has a zero is the expectation changed.
        const std::string geschrieben = tmp.Lesen("SYSTEM/NEU.SCH");
        std::string erwartet = Datei("SCH" + std::to_string(version), 2, kZweiSaetze, version);
        ASSERT_EQ(geschrieben.size(), erwartet.size()) << version;
        // The hand-made file fills unused characters with "X"; the writer leaves zeros.
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            if (erwartet[i] == 'X' && geschrieben[i] == '\0') erwartet[i] = '\0';
        EXPECT_EQ(geschrieben, erwartet) << version;

        tabelle.LoadFromFile(name);
        ASSERT_EQ(tabelle.Count(), 2);
        EXPECT_EQ(tabelle.Items(1)->Name, "Linie S1");
        // A version 10 file has no room for the replacement text, so it is lost on the round trip.
        EXPECT_EQ(tabelle.Items(1)->ReplacementText, version > 10 ? "S1" : "");
        EXPECT_EQ(tabelle.Items(1)->CharCode, 0xE4);
        EXPECT_EQ(tabelle.Items(1)->Color, PaletteRGB(0, 128, 0));
        EXPECT_TRUE(tabelle.Items(1)->Italic);
    }
}

TEST_F(SonderzeichenDatei, SchreibenKuerztLangeTexteAufIhreFelder) {
    TSpecialCharacters quelle;
    auto z = std::make_unique<TSpecialCharacter>();
    z->Name = std::string(40, 'n');
    z->ReplacementText = "Ersatz mit genau zweiunddreißig!";
    z->SymbolFontName = std::string(33, 's');
    quelle.Add(std::move(z));
    std::filesystem::create_directories(tmp.Pfad() / "SYSTEM");
    quelle.SaveToFile(tmp.Text() + "SYSTEM\\LANG.SCH");
    // 113 bytes per record shows that SaveToFile without a version writes the version 11 layout.
    EXPECT_EQ(tmp.Lesen("SYSTEM/LANG.SCH").size(), 5u + 4u + 113u);
    tabelle.LoadFromFile(tmp.Text() + "SYSTEM\\LANG.SCH");
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Items(0)->Name, std::string(32, 'n'));
    EXPECT_EQ(tabelle.Items(0)->ReplacementText, "Ersatz mit genau zweiunddreißig!");
    EXPECT_EQ(tabelle.Items(0)->SymbolFontName, std::string(32, 's'));
    // Only the two versions the reader knows are written.
    EXPECT_THROW(quelle.SaveToFile(tmp.Text() + "SYSTEM\\V12.SCH", 12), EInOutError);
    // A rejected version leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(tmp.Pfad() / "SYSTEM" / "V12.SCH"));
}

TEST(SpecialCharacter, VorgabenUndSchriftnameMitFragezeichen) {
    TSpecialCharacter z;
    EXPECT_EQ(z.Number, 0);
    EXPECT_EQ(z.CharCode, 33);
    EXPECT_EQ(z.SymbolFontName, "Wingdings");
    EXPECT_EQ(z.Color, -1);
    z.SymbolFontName = "ÖPNV Symbole";
    EXPECT_EQ(z.FontName(), "ÖPNV Symbole");
    // FontNamesWithQuestionMark is global; in this case it turns the leading Ö of the name into
    // "?". It is reset afterwards because the EXPECT_EQ between the two lines does not abort the
    // test.
    FontNamesWithQuestionMark = true;
    EXPECT_EQ(z.FontName(), "?PNV Symbole");
    FontNamesWithQuestionMark = false;
}

namespace {

struct SymbolAufCanvas : ::testing::Test {
    SymbolAufCanvas() : bild(800, 300, QImage::Format_RGB32), leinwand(&bild), canvas(&leinwand, &tabelle) {
        // 3780 dots per metre is 96 dots per inch.
        bild.setDotsPerMeterX(3780);
        bild.setDotsPerMeterY(3780);
        bild.fill(Qt::white);
        auto z = std::make_unique<TSpecialCharacter>();
        z->Number = 401;
        z->CharCode = 'W';
        z->SymbolFontName = "Courier New";
        z->Color = PaletteRGB(255, 0, 0);
        z->Bold = true;
        tabelle.Add(std::move(z));
        leinwand.Font.Name = "Arial";
        leinwand.Font.Style = fsItalic | fsUnderline;
        leinwand.Font.Color = clBlack;
        canvas.SetMetricMapping(100, 1.0);
        canvas.SetFontSize(40);
    }
    // The members must stay in this order: they are built top to bottom, and leinwand points at
    // bild while canvas points at leinwand and tabelle.
    QImage bild;
    TSpecialCharacters tabelle;
    TCanvas leinwand;
    TEnhCanvas canvas;
};

}  // namespace

TEST_F(SymbolAufCanvas, MisstInDerSymbolschriftInTextgroesse) {
    const TFont vorher = canvas.Font();
    canvas.Font().Name = "Courier New";
    canvas.Font().Style = fsBold;
    // The reference width is the symbol's own character in its font and style at the canvas's
    // current size, and the canvas font is restored right after.
    const int wSymbol = canvas.TextWidth("W");
    canvas.Font() = vorher;
    const int wa = canvas.TextWidth("a");

    EXPECT_EQ(tabelle.TextWidth(&canvas, 401), wSymbol);
    // An unknown number or a null canvas measures 0, and measuring leaves the canvas font as it
    // was.
    EXPECT_EQ(tabelle.TextWidth(&canvas, 402), 0);
    EXPECT_EQ(tabelle.TextWidth(nullptr, 401), 0);
    EXPECT_EQ(canvas.Font(), vorher);
    // "#402" is not in the table and adds no width, so only the two 'a' and the one symbol count.
    EXPECT_EQ(canvas.EnhTextWidth("a#401a#402"), 2 * wa + wSymbol);
    canvas.SpecialCharacters = nullptr;
    // Without a table on the canvas, "#401" also adds nothing.
    EXPECT_EQ(canvas.EnhTextWidth("a#401a"), 2 * wa);
}

TEST_F(SymbolAufCanvas, ZeichnetInSeinerFarbeUndStelltDieSchriftWiederHer) {
    const TFont vorher = canvas.Font();
    // A clear brush leaves the background white, so the only red pixels can come from the symbol's
    // red colour against the black text font.
    canvas.Brush().Style = bsClear;
    canvas.SetTextAlign(TA_LEFT | TA_TOP);
    canvas.EnhTextOut(100, 100, "#401#402");
    EXPECT_EQ(canvas.Font(), vorher);
    // Painting is ended before the image's pixels are read.
    leinwand.End();
    int rot = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rot;
        }
    EXPECT_GT(rot, 20);
}

// The printouts' table reaches the canvases that follow it, at once and whenever it changes, and no
// longer once they stop following; a table that is freed is the printouts' table no more.
TEST(Drucksymboltabelle, FolgendeLeinwaendeUndFreigabe) {
    // This relies on no earlier test in the process leaving a printout table set.
    ASSERT_EQ(Drucksymboltabelle(), nullptr);
    TCanvas leinwand(static_cast<QPaintDevice*>(nullptr), false);
    TEnhCanvas folgt(&leinwand), frei(&leinwand), spaeter(&leinwand);
    // spaeter follows and then stops before any table is set, so it must not receive one. frei
    // never follows.
    DrucksymboltabelleFolgen(folgt);
    DrucksymboltabelleFolgen(spaeter);
    DrucksymboltabelleNichtMehrFolgen(spaeter);
    auto tabelle = std::make_unique<TSpecialCharacters>();
    DrucksymboltabelleSetzen(tabelle.get());
    EXPECT_EQ(Drucksymboltabelle(), tabelle.get());
    EXPECT_EQ(folgt.SpecialCharacters, tabelle.get());
    EXPECT_EQ(frei.SpecialCharacters, nullptr);
    EXPECT_EQ(spaeter.SpecialCharacters, nullptr);
    // A canvas that begins to follow gets the table at once.
    DrucksymboltabelleFolgen(spaeter);
    EXPECT_EQ(spaeter.SpecialCharacters, tabelle.get());
    DrucksymboltabelleNichtMehrFolgen(spaeter);
    // Another table, not the printouts', goes without a trace.
    { TSpecialCharacters andere; }
    // Destroying a table that is not the printouts' table leaves the printouts' table unchanged.
    EXPECT_EQ(Drucksymboltabelle(), tabelle.get());
    // Freeing the printouts' table clears both the global pointer and the pointer of every canvas
    // still following.
    tabelle.reset();
    EXPECT_EQ(Drucksymboltabelle(), nullptr);
    EXPECT_EQ(folgt.SpecialCharacters, nullptr);
    // Unregistering folgt leaves no following canvas registered once the local canvases go out of
    // scope.
    DrucksymboltabelleNichtMehrFolgen(folgt);
}
