// Symbol texts: mark-up codes when the symbol fonts are ready, plain substitutes when they are not, the
// colouring, the rapid-transit prefixes and their HTML variant.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "foundation/druck/Farben.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/TempOrdner.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/linien/Linien.h"

namespace {

// A line list (bus 5, line 12 with FORM 0, R-Bahn R3 with FORM 11, 5a, a special-symbol line) and two
// "installed" fonts with a one-entry symbol table; each test decides whether the fonts are ready.
class SymbolTexteTest : public ::testing::Test {
protected:
    // Writes the line list and colour table into the temporary folder and loads them. It then
    // points the globals Linienliste, FarbUmgebung and SymbolUmgebung at the fixture's members,
    // keeping the previous values so TearDown can put them back. Every test starts with the symbol
    // fonts not ready.
    void SetUp() override {
        ordner.Schreiben("LINIEN.LST",
                         "LINIE;EXTLIN;VMITTEL;FARBE;FARBE2;FORM;SPECSYMB\r\n"
                         "5;;11;161;15;2;-1\r\n12;;11;161;15;0;-1\r\nR3;;4;154;15;11;-1\r\n"
                         "5a;;11;161;15;2;-1\r\nS1;;2;152;15;1;101\r\n");
        liste.Load(ordner.Text() + "LINIEN.LST");
        // Only colours 15, 151 and 161 are defined, and FARBUSR.TXT is not written into the
        // folder.
        ordner.Schreiben("FARBSYS.TXT", "FARBE;R;G;B\r\n15;255;255;255\r\n151;0;90;170\r\n161;0;110;180\r\n");
        tabellen.LoadFromFiles(ordner.Text() + "FARBSYS.TXT", ordner.Text() + "FARBUSR.TXT");
        vorherListe = Linienliste;
        Linienliste = &liste;
        vorherFarben = FarbUmgebung;
        // The environments hold addresses of this fixture's members, so TearDown must restore them
        // before the members are destroyed.
        FarbUmgebung = {&tabellen, &grund, nullptr};
        vorherSymbole = SymbolUmgebung;
        tabelle.Add(std::make_unique<TSpecialCharacter>());
        SchriftenBereit(false);
    }
    void TearDown() override {
        // Restores the three globals in the reverse order of SetUp.
        SymbolUmgebung = vorherSymbole;
        FarbUmgebung = vorherFarben;
        Linienliste = vorherListe;
    }
    // Sets both fonts' Installed flag and re-points SymbolUmgebung at them; a test may call it
    // again to switch state part-way, as BahnSymbole does.
    void SchriftenBereit(bool bereit) {
        schrift1.Installed = bereit;
        schrift2.Installed = bereit;
        SymbolUmgebung = {&schrift1, &schrift2, &tabelle};
    }

    TempOrdner ordner;
    TLinienliste liste;
    TFarbTabellen tabellen;
    TGrundEinstellungen grund;
    TTmpFont schrift1, schrift2;
    TSpecialCharacters tabelle;
    TLinienliste* vorherListe = nullptr;
    TFarbUmgebung vorherFarben;
    TSymbolUmgebung vorherSymbole;
};

// Without ready fonts the frame follows FORM: 5 (FORM 2) gets angle brackets, 12 (FORM 0) square
// brackets and S1 parentheses; "5H" loses its trailing H and is padded; transport types 14 and 0
// give an empty text.
TEST_F(SymbolTexteTest, ErsatztexteOhneSchriften) {
    EXPECT_FALSE(SymbolSchriftenBereit());
    EXPECT_EQ(VerkehrsmittelSymbolText(4, true, false, 0, 0), "(R)");  // 326 maps back to 86
    EXPECT_EQ(VerkehrsmittelSymbolText(1, false, false, 0, 0), "[U]");
    EXPECT_EQ(VerkehrsmittelSymbolText(12, false, false, 0, 0), "<B>");
    EXPECT_EQ(VerkehrsmittelSymbolText(14, false, false, 0, 0), "");
    EXPECT_EQ(VerkehrsmittelSymbolText(0, false, false, 0, 0), "");
    EXPECT_EQ(LinienSymbolText("5H", false, false, 0, 0), "<  5  >");
    EXPECT_EQ(LinienSymbolText("12", false, false, 0, 0), "[ 12 ]");
    EXPECT_EQ(LinienSymbolText("5a", false, false, 0, 0), "5a");  // lower-case letter: plain number
    EXPECT_EQ(LinienSymbolText("S1", false, false, 0, 0), "(S1)");
    EXPECT_EQ(NummerSymbolText(7), "(7)");
    EXPECT_EQ(NummerSymbolText(123), "(123)");
    EXPECT_EQ(BuchstabeSymbolText('a'), "[a]");
}

// One substitute case: a special-character number and the plain text expected while the fonts are
// not ready.
struct TErsatzFall {
    int Nummer;
    const char* Text;
};

// Lets a failing case print as its symbol number.
void PrintTo(const TErsatzFall& fall, std::ostream* os) {
    *os << "Symbol " << fall.Nummer;
}

// Inherits SymbolTexteTest's SetUp, so every parameter case runs with the fonts not ready.
class SonderzeichenErsatzTest : public SymbolTexteTest, public ::testing::WithParamInterface<TErsatzFall> {};

TEST_P(SonderzeichenErsatzTest, Ersatztext) {
    EXPECT_EQ(SonderzeichenText(GetParam().Nummer), GetParam().Text);
}

// A number with no substitute comes out as "#" and three zero-padded digits (530, 21, 99, 0),
// while 7 and 20 come out in parentheses, like NummerSymbolText.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, SonderzeichenErsatzTest,
    ::testing::Values(
        TErsatzFall{40, "0"}, TErsatzFall{49, "9"}, TErsatzFall{50, "A"}, TErsatzFall{75, "Z"},
        TErsatzFall{290, "A"}, TErsatzFall{480, "[U]"}, TErsatzFall{530, "#530"}, TErsatzFall{31, "-"},
        TErsatzFall{36, "\\"}, TErsatzFall{77, " "}, TErsatzFall{84, "\\F/"}, TErsatzFall{85, "/S/"},
        TErsatzFall{88, "\\A/"}, TErsatzFall{89, "<B>"}, TErsatzFall{91, "&"}, TErsatzFall{103, "(S3)"},
        TErsatzFall{111, "(S11)"}, TErsatzFall{121, "(S21)"}, TErsatzFall{134, "(S34)"},
        TErsatzFall{146, "\\"}, TErsatzFall{148, "|"}, TErsatzFall{162, "[U2]"}, TErsatzFall{184, "(A4)"},
        TErsatzFall{203, "(R30)"}, TErsatzFall{213, "(R31)"}, TErsatzFall{240, "×"}, TErsatzFall{241, "Tel."},
        TErsatzFall{244, "EUR"}, TErsatzFall{245, "[]"}, TErsatzFall{251, "*"}, TErsatzFall{7, "(7)"},
        TErsatzFall{20, "(20)"}, TErsatzFall{21, "#021"}, TErsatzFall{99, "#099"}, TErsatzFall{0, "#000"}),
    [](const auto& info) { return "Symbol" + std::to_string(info.param.Nummer); });

// With ready fonts every symbol is "#" and a three-digit code: 205 becomes one code per digit, a
// letter is framed by #140 and #141, and a character with no symbol ('?') gives an empty text.
TEST_F(SymbolTexteTest, CodesMitSchriften) {
    SchriftenBereit(true);
    EXPECT_EQ(SonderzeichenText(86), "#086");
    EXPECT_EQ(VerkehrsmittelSymbolText(4, true, false, 0, 0), "#326");
    // Line 12, FORM 0: "[_12_]" as symbols; R3 with FORM 11 in the inverse forms, framed by "(" and ")".
    EXPECT_EQ(LinienSymbolText("12", false, false, 0, 0), "#140#077#041#042#077#141");
    EXPECT_EQ(LinienSymbolText("R3R", false, false, 0, 0), "#382#317#307#283#317#383");
    EXPECT_EQ(LinienSymbolText("12", true, false, 0, 0), "#380#317#281#282#317#381");
    EXPECT_EQ(LinienSymbolText("S1", true, false, 0, 0), "#341");
    EXPECT_EQ(NummerSymbolText(7), "#007");
    EXPECT_EQ(NummerSymbolText(205), "#042#040#045");
    EXPECT_EQ(BuchstabeSymbolText('B'), "#140#051#141");
    EXPECT_EQ(BuchstabeSymbolText('c'), "#140#043#141");
    EXPECT_EQ(BuchstabeSymbolText('k'), "#140#060#141");
    EXPECT_EQ(BuchstabeSymbolText('?'), "");
}

TEST_F(SymbolTexteTest, Einfaerben) {
    SchriftenBereit(true);
    EXPECT_EQ(VerkehrsmittelSymbolText(1, false, true, 0, 0), "#FCL005aaa#080#fcl");
    EXPECT_EQ(LinienSymbolText("5a", false, true, 0, 0), "#FCL006eb45a#fcl");
}

// A U- or S- prefix becomes its symbol and a blank, BUS- is left alone, and a blank is added after
// each comma; with the second argument true, A- is replaced too, while Über- is not; with fonts
// not ready, only the comma blank is added.
TEST_F(SymbolTexteTest, BahnSymbole) {
    SchriftenBereit(true);
    EXPECT_EQ(BahnSymboleEinfuegenStandard("U-Rathaus", false, false), "#080 Rathaus");
    EXPECT_EQ(BahnSymboleEinfuegenStandard("BUS-Linie (U-Markt),S-Bf", false, false),
              "BUS-Linie (#080 Markt), #081 Bf");
    EXPECT_EQ(BahnSymboleEinfuegenStandard("Über-Süd A-Weg", true, false), "Über-Süd #322 Weg");
    EXPECT_EQ(BahnSymboleEinfuegenStandard("U-Mitte", false, true), "#FCL005aaa#080#fcl Mitte");
    SchriftenBereit(false);
    EXPECT_EQ(BahnSymboleEinfuegenStandard("U-Rathaus,Süd", false, false), "U-Rathaus, Süd");
}

// The HTML form needs no ready fonts (SetUp left them off): with true the S- prefix becomes an img
// tag and &nbsp;, with false the prefix stays, and in both cases a blank is added after the comma.
TEST_F(SymbolTexteTest, BahnSymboleHtml) {
    EXPECT_EQ(BahnSymboleHtml("S-Bahnhof,Nord", true),
              "<img src=\"../symbols/SBahn_96px.png\" style=\"height:1.5ex\" alt=\"S\" title=\"S-Bahn\" />"
              "&nbsp;Bahnhof, Nord");
    EXPECT_EQ(BahnSymboleHtml("S-Bahnhof,Nord", false), "S-Bahnhof, Nord");
    EXPECT_EQ(BahnSymboleHtml("BUS-Linie", true), "BUS-Linie");
}

}  // namespace
