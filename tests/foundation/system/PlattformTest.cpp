// The platform basics: text converters, path helper, exceptions and the modal seam.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

// The source is stored as Windows-1252: "Fahrpläne" is nine bytes, the ä a single byte E4 at index
// 6.
TEST(Text1252, QuelltextLiteraleSindWindows1252) {
    const std::string text = "Fahrpläne";
    EXPECT_EQ(text.size(), 9u);
    EXPECT_EQ(static_cast<unsigned char>(text[6]), 0xE4);
}

// Each of the 256 byte values, NUL and 80–9F included, maps to exactly one character and back to
// the same byte.
TEST(Text1252, AlleBytesUeberstehenDieRundreise) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    const QString q = AnsiZuQString(alle);
    ASSERT_EQ(q.size(), 256);
    EXPECT_EQ(QStringZuAnsi(q), alle);
}

// 0x80 is U+20AC, 0x96 U+2013 and 0x84 U+201E; a character with no byte in the set, such as
// U+4E2D, becomes "?".
TEST(Text1252, BlockAchtzigBisNeunzehnUndNichtDarstellbares) {
    EXPECT_EQ(AnsiZuQString("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(AnsiZuQString("\x96\x84"), QString(QChar(0x2013)) + QChar(0x201E));
    EXPECT_EQ(QStringZuAnsi(QString(QChar(0x20AC))), "\x80");
    EXPECT_EQ(QStringZuAnsi(QString(QChar(0x4E2D))), "?");
    EXPECT_EQ(AnsiZuUtf8("ä"), std::string("\xC3\xA4"));
    EXPECT_EQ(Utf8ZuAnsi("\xE2\x82\xAC"), "\x80");
}

// Backslashes count as separators and existing names are matched without regard to case; the
// result carries the names as they are on disk.
TEST(Pfade, FindetVorhandeneNamenOhneGrossKlein) {
    TempOrdner tmp;
    tmp.Schreiben("plaene/alle-lfp.gfp", "x");
    const auto p = DateiPfad(tmp.Text() + "PLAENE\\ALLE-LFP.GFP");
    EXPECT_EQ(p, tmp.Pfad() / "plaene" / "alle-lfp.gfp");
    EXPECT_TRUE(DateiExistiert(tmp.Text() + "PLAENE\\ALLE-LFP.GFP"));
    EXPECT_FALSE(VerzeichnisExistiert(tmp.Text() + "PLAENE\\ALLE-LFP.GFP"));
}

// "DATEN" finds the existing "Daten", while the new parts keep the given case with ä written as
// UTF-8; PfadZuText turns slashes into backslashes and UTF-8 back into the single byte.
TEST(Pfade, NeueNamenBleibenWieGegebenUndUmlauteWerdenUtf8) {
    TempOrdner tmp;
    tmp.Schreiben("Daten/x", "");
    EXPECT_EQ(DateiPfad(tmp.Text() + "DATEN\\Neu\\Fahrpläne.txt"),
              tmp.Pfad() / "Daten" / "Neu" / "Fahrpl\xC3\xA4ne.txt");
    EXPECT_EQ(PfadZuText(std::filesystem::path("a/Fahrpl\xC3\xA4ne")), "a\\Fahrpläne");
}

// Punkt is the index of the extension dot in the whole path, or npos when the file name has none.
struct PfadTeileFall {
    const char* Name;
    const char* Pfad;
    const char* Ordner;
    const char* Datei;
    std::size_t Punkt;
};

class PfadTeile : public ::testing::TestWithParam<PfadTeileFall> {};

TEST_P(PfadTeile, OrdnerDateinameUndEndungsPunkt) {
    const PfadTeileFall& f = GetParam();
    EXPECT_EQ(OrdnerTeil(f.Pfad), f.Ordner);
    EXPECT_EQ(DateinameTeil(f.Pfad), f.Datei);
    EXPECT_EQ(EndungsPunkt(f.Pfad), f.Punkt);
    EXPECT_EQ(OrdnerTeil(f.Pfad) + DateinameTeil(f.Pfad), f.Pfad);  // nothing lost at the cut
}

// "C:\\Daten\\Liste.csv" has its dot at index 14; in "a.b.csv" the last dot counts (index 10), and
// a dot inside a folder name gives npos.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PfadTeile,
    ::testing::Values(PfadTeileFall{"Backslash", "C:\\Daten\\Liste.csv", "C:\\Daten\\", "Liste.csv", 14},
                      PfadTeileFall{"Schraegstrich", "/t/anruf.csv", "/t/", "anruf.csv", 8},
                      PfadTeileFall{"Gemischt", "a/b\\c.d", "a/b\\", "c.d", 5},
                      PfadTeileFall{"NurName", "Fahrten.csv", "", "Fahrten.csv", 7},
                      PfadTeileFall{"PunktImOrdner", "/t.d/anruf", "/t.d/", "anruf", std::string::npos},
                      PfadTeileFall{"ZweiPunkte", "C:\\x.y\\a.b.csv", "C:\\x.y\\", "a.b.csv", 10},
                      PfadTeileFall{"OrdnerOhneName", "Daten\\", "Daten\\", "", std::string::npos},
                      PfadTeileFall{"Leer", "", "", "", std::string::npos}),
    [](const auto& info) { return std::string(info.param.Name); });

// Caught as the base type: what() names the file, Message carries the reason.
TEST(Fehler, EinAusgabefehlerNenntDieDatei) {
    try {
        throw EInOutError("HALT_1", "Datei nicht gefunden");
    } catch (const EQdException& e) {
        EXPECT_NE(std::string(e.what()).find("HALT_1"), std::string::npos);
        EXPECT_NE(e.Message.find("Datei nicht gefunden"), std::string::npos);
    }
}

// The answerer stands in for the dialog, records each request and returns its function's result:
// here Ja is among the buttons, so the answer is mrYes.
TEST(ModalSeam, DieAntwortDesTestsKommtZurueck) {
    ModalAntworter antworter([](TModalAnfrage& a) {
        a.CheckBoxHaken = true;
        return a.Knoepfe & Knopf(mbJa) ? static_cast<int>(mrYes) : static_cast<int>(mrOk);
    });
    EXPECT_EQ(EinfacheMeldung("Frage?", mdBestaetigung, Knopf(mbJa) | Knopf(mbNein)), mrYes);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Frage?");
    EXPECT_EQ(KnopfErgebnis(mbHilfe), mrNone);
    EXPECT_EQ(KnopfErgebnis(mbAuswaehlen), mrSelect);
}

// Each setter returns the previous hook, which is set back so that later tests use the real clock,
// waiting and event queue again.
TEST(ModalSeam, UhrUndWartenSindErsetzbar) {
    auto alteUhr = UhrSetzen([] { return 45000.5; });
    EXPECT_DOUBLE_EQ(JetztDatumZeit(), 45000.5);
    UhrSetzen(alteUhr);
    EXPECT_GT(JetztDatumZeit(), 45000.0);  // the real clock: after 2023
    int gewartet = 0;
    // The hook adds up the milliseconds instead of sleeping, so Warten(3000) returns at once.
    auto altesWarten = WartenSetzen([&](int ms) { gewartet += ms; });
    Warten(3000);
    EXPECT_EQ(gewartet, 3000);
    WartenSetzen(altesWarten);
    int gepumpt = 0;
    auto altePumpe = EreignisPumpeSetzen([&] { ++gepumpt; });
    EreignissePumpen();
    EreignissePumpen();
    EXPECT_EQ(gepumpt, 2);
    EreignisPumpeSetzen(altePumpe);
    EreignissePumpen();  // back to the real queue: the hook is no longer called
    EXPECT_EQ(gepumpt, 2);
}
