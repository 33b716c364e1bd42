// Mark-up texts: parsing, rebuilding, flattening, measuring and drawing on a canvas.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <cmath>
#include <typeinfo>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TestNamen.h"

namespace {

// Short description of each element: kind letter and its field.
std::string Beschreibung(const TEnhString& s) {
    // Builds one letter and value per element, separated by "|"; an element of no listed kind adds
    // only its separator.
    std::string r;
    for (TEnhStringElement* e : s) {
        if (!r.empty()) r += '|';
        if (auto* st = dynamic_cast<TEnhStringFontStyle*>(e))
            r += std::string("S") + std::to_string(st->Style) + (st->On ? "+" : "-");
        else if (auto* sub = dynamic_cast<TEnhStringSubScript*>(e))
            r += "U" + std::to_string(sub->Value);
        else if (auto* fc = dynamic_cast<TEnhStringFontColor*>(e))
            r += "F" + std::to_string(fc->Value);
        else if (auto* bc = dynamic_cast<TEnhStringBrushColor*>(e))
            r += "B" + std::to_string(bc->Value);
        else if (auto* sc = dynamic_cast<TEnhStringSpecChar*>(e))
            r += "C" + std::to_string(sc->Number);
        else if (auto* ss = dynamic_cast<TEnhStringSpecString*>(e))
            r += "Z" + std::to_string(ss->Number);
        else if (auto* t = dynamic_cast<TEnhStringText*>(e))
            r += "T[" + t->Text + "]";
    }
    return r;
}

struct TParseFall {
    const char* Text;
    const char* Elemente;
};

// Style numbers run 0 to 3 for the B, I, U and S codes. Colour codes need exactly six hexadecimal
// digits and a special character exactly three decimal ones. Anything that fails stays plain text,
// so GetText can still give back the input unchanged.
const TParseFall kParseFaelle[] = {
    {"#BBBFett#bbb normal", "S0+|T[Fett]|S0-|T[ normal]"},
    {"#III#iii#UUU#uuu#SSS#sss", "S1+|S1-|S2+|S2-|S3+|S3-"},
    {"a#SUBx#subb", "T[a]|U1|T[x]|U0|T[b]"},
    {"#fcl#bcl", "F536870911|B536870911"},
    {"#FCLff8000rot", "F33587455|T[rot]"},  // 0x02000000 + 0xFF + 0x80 * 256
    {"#BCL0000ff", "B50266112"},            // 0x02000000 + 0xFF * 65536
    {"#FCLFF800", "T[#FCLFF800]"},          // five hex digits
    {"#FCLFF80G0x", "T[#FCLFF80G0x]"},      // a digit that is not hexadecimal
    {"x#12", "T[x#12]"},                    // fewer than 4 characters from the "#"
    {"#012", "C12"},
    {"#999#000", "C999|C0"},
    {"Ende#BB", "T[Ende#BB]"},
    {"#Bbb#bBB", "T[#Bbb#bBB]"},  // mixed case is no code
    {"\\123\\12", "Z123|T[\\12]"},
    {"#LBR", "T[#LBR]"},  // only the block output knows it
    {"##BBB", "T[#]|S0+"},
    {"", ""},
};

// GoogleTest prints the case with this instead of its raw bytes when a case fails.
void PrintTo(const TParseFall& f, std::ostream* os) {
    *os << '"' << f.Text << '"';
}

class TEnhStringParse : public ::testing::TestWithParam<TParseFall> {};

}  // namespace

TEST_P(TEnhStringParse, ZerlegtUndBautWiederAuf) {
    const TParseFall& f = GetParam();
    TEnhString s(f.Text);
    EXPECT_EQ(Beschreibung(s), f.Elemente);
    // Every case must rebuild its input exactly, invalid codes and empty text included.
    EXPECT_EQ(s.GetText(), f.Text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TEnhStringParse, ::testing::ValuesIn(kParseFaelle),
                         [](const ::testing::TestParamInfo<TParseFall>& info) {
                             return TestFallName(info.index, info.param.Text);
                         });

TEST(EnhString, FarbcodeKommtKleingeschriebenZurueck) {
    // Hex digits are read in either case but always written back in lower case.
    TEnhString s("#FCLAbCdEfx#BCLFFFFFF");
    EXPECT_EQ(s.GetText(), "#FCLabcdefx#BCLffffff");
    // The colour code is the first element.
    const auto* farbe = dynamic_cast<TEnhStringFontColor*>(s.Items(0));
    ASSERT_NE(farbe, nullptr);
    EXPECT_EQ(farbe->Value, PaletteRGB(0xAB, 0xCD, 0xEF));
}

TEST(EnhString, SetTextLeertVorher) {
    TEnhString s("#BBBa#bbb");
    // CachedWidth is set by hand so that the reset to -1 by SetText can be seen.
    s.CachedWidth = 17;
    s.SetText("b");
    EXPECT_EQ(Beschreibung(s), "T[b]");
    EXPECT_EQ(s.CachedWidth, -1);
}

TEST(EnhString, FreieRoutinen) {
    // Special characters are padded to three digits; longer numbers are kept whole.
    EXPECT_EQ(SpecialCharCode(5), "#005");
    EXPECT_EQ(SpecialCharCode(123), "#123");
    EXPECT_EQ(SpecialCharCode(1234), "#1234");
    EXPECT_EQ(SpecialStringCode(7), "\\007");
    // The hex form is red, green, blue, in lower case.
    EXPECT_EQ(EnhColorHex(PaletteRGB(0xFF, 0x00, 0x80)), "ff0080");
    EXPECT_TRUE(IsSixHexDigits("09afAF"));
    EXPECT_FALSE(IsSixHexDigits("09afA"));
    EXPECT_FALSE(IsSixHexDigits("09afAG"));
    EXPECT_FALSE(IsSixHexDigits("09afAF0"));
}

TEST(EnhString, ElementeAlsTextOhneNummer) {
    // Special characters and strings without a number give no text; colour elements give their
    // reset code and subscript its closing code.
    EXPECT_EQ(TEnhStringSpecChar().AsText(), "");
    EXPECT_EQ(TEnhStringSpecString().AsText(), "");
    EXPECT_EQ(TEnhStringFontColor().AsText(), "#fcl");
    EXPECT_EQ(TEnhStringBrushColor().AsText(), "#bcl");
    EXPECT_EQ(TEnhStringSubScript().AsText(), "#sub");
}

TEST(EnhString, AssignNurZwischenGleichenKlassen) {
    TEnhStringText a("abc"), b;
    b.Assign(a);
    EXPECT_EQ(b.Text, "abc");
    TEnhStringFontColor rot(PaletteRGB(255, 0, 0));
    TEnhStringBrushColor hinten;
    try {
        hinten.Assign(rot);
        FAIL() << "kein Fehler";
    } catch (const EConvertError& e) {
        // The message names the source class first, then the target.
        EXPECT_STREQ(e.what(), "TEnhStringFontColor kann nicht zu TEnhStringBrushColor zugewiesen werden");
    }
    EXPECT_THROW(b.Assign(TEnhStringSpecChar(3)), EConvertError);
    TEnhStringElement basis;
    // The base element accepts any element.
    EXPECT_NO_THROW(basis.Assign(a));
    TEnhStringFontStyle stil;
    stil.Assign(TEnhStringFontStyle(2, true));
    // Assigning copies the style and its state: style 2 switched on is written "#UUU".
    EXPECT_EQ(stil.AsText(), "#UUU");
}

TEST(EnhString, PlainTextMitUndOhneTabelle) {
    TSpecialCharacters tabelle;
    auto bus = std::make_unique<TSpecialCharacter>();
    bus->Number = 12;
    bus->ReplacementText = "Bus";
    tabelle.Add(std::move(bus));
    auto ohneErsatz = std::make_unique<TSpecialCharacter>();
    ohneErsatz->Number = 13;
    tabelle.Add(std::move(ohneErsatz));

    const std::string text = "#BBBLinie#bbb #012 #013 #014 \\005#FCL102030x";
    // Codes are dropped. A special character is replaced only when the table has a replacement for
    // it; one without a replacement, one missing from the table and special strings all stay as
    // written.
    EXPECT_EQ(EnhStringToPlainText(text, &tabelle), "Linie Bus #013 #014 \\005x");
    EXPECT_EQ(EnhStringToPlainText(text, nullptr), "Linie #012 #013 #014 \\005x");
}

TEST(EnhString, DeleteLastChar) {
    struct TFall {
        const char* Vorher;
        bool Ergebnis;
        const char* Nachher;
    };
    // A special character counts as one character, and codes after the last character stay.
    // Special strings are passed over, so the letter before them goes. Text without characters
    // returns false and stays unchanged.
    const TFall faelle[] = {
        {"Bus #012", true, "Bus "},
        {"#BBBFett#bbb", true, "#BBBFet#bbb"},
        {"ab\\123", true, "a\\123"},  // special strings are passed over
        {"#BBB#bbb#fcl", false, "#BBB#bbb#fcl"},
        {"", false, ""},
    };
    for (const TFall& f : faelle) {
        TEnhString s(f.Vorher);
        EXPECT_EQ(s.DeleteLastChar(), f.Ergebnis) << f.Vorher;
        EXPECT_EQ(s.GetText(), f.Nachher) << f.Vorher;
    }
    TEnhString s("x");
    EXPECT_TRUE(s.DeleteLastChar());
    EXPECT_FALSE(s.DeleteLastChar());
}

// --- measuring and drawing ------------------------------------------------------------------------

namespace {

// Records where it is drawn and the font size it finds.
class TMerker : public TEnhStringElement {
public:
    // Stores a reference to the caller's vector, which must outlive the string the marker is added
    // to; the tests declare it first.
    explicit TMerker(std::vector<std::pair<int, int>>& ziel) : ziel_(ziel) {}
    // Records the x it is drawn at and the font height in force at that moment.
    void Draw(TEnhCanvas& canvas, int x, int) override { ziel_.emplace_back(x, canvas.Font().Height); }

private:
    std::vector<std::pair<int, int>>& ziel_;
};

class EnhStringZeichnen : public ::testing::Test {
protected:
    // The image is wide enough for text drawn at x = 1000 units, about 378 pixels.
    EnhStringZeichnen() : bild(3000, 600, QImage::Format_RGB32), leinwand(&bild), canvas(&leinwand) {
        bild.setDotsPerMeterX(3780);  // 96 dpi
        bild.setDotsPerMeterY(3780);
        bild.fill(Qt::white);
        leinwand.Font.Name = "Arial";
        canvas.SetMetricMapping(100, 1.0);
        canvas.SetFontSize(10);
    }
    QImage bild;
    TCanvas leinwand;
    TEnhCanvas canvas;
};

}  // namespace

TEST_F(EnhStringZeichnen, BreiteIstSummeDerTeileUndSubZaehltNicht) {
    const int ab = canvas.TextWidth("AB");
    const int cd = canvas.TextWidth("cd");
    canvas.Font().Style = fsBold;
    const int cdFett = canvas.TextWidth("cd");
    canvas.Font().Style = 0;
    ASSERT_GT(cdFett, cd);

    // A bold segment is measured in bold; a subscript counts at full width; colour codes take no
    // width.
    EXPECT_EQ(canvas.EnhTextWidth("AB#BBBcd#bbb"), ab + cdFett);
    EXPECT_EQ(canvas.EnhTextWidth("AB#SUBcd#sub"), ab + cd);
    EXPECT_EQ(canvas.EnhTextWidth("AB#FCLff0000cd#fcl"), ab + cd);
    EXPECT_EQ(canvas.EnhTextWidth("#012"), 0);  // no symbol table
    // A special string is measured as its literal text.
    EXPECT_EQ(canvas.EnhTextWidth("\\012"), canvas.TextWidth("\\012"));
    // Measuring puts the style back ...
    EXPECT_EQ(canvas.Font().Style, 0);
    // ... except inside a measure run.
    canvas.BeginMeasureRun();
    canvas.EnhTextWidth("#BBB#III#iiix");
    EXPECT_EQ(canvas.Font().Style, fsBold);
    canvas.EndMeasureRun();
    // The second EndMeasureRun finds no run open and leaves the depth at 0.
    canvas.EndMeasureRun();
    EXPECT_EQ(canvas.MeasureRunDepth, 0);
}

TEST_F(EnhStringZeichnen, BreiteWirdEinmalGemessen) {
    TEnhString s("Fahrplan");
    // The first Width measures and caches; later calls return the cache even after the font
    // changes, until Measure is called again.
    const int w = s.Width(canvas);
    EXPECT_EQ(s.CachedWidth, w);
    canvas.SetFontSize(30);
    EXPECT_EQ(s.Width(canvas), w);
    s.Measure(canvas);
    EXPECT_GT(s.CachedWidth, w);
}

TEST_F(EnhStringZeichnen, RechtsbuendigMitSubWirdUmVolleBreiteVerschoben) {
    std::vector<std::pair<int, int>> orte;
    TEnhString s("AB#SUBcd#sub");
    // Markers at both ends record where drawing begins and where the advance ends.
    s.Insert(0, std::make_unique<TMerker>(orte));
    s.Add(std::make_unique<TMerker>(orte));
    const int ab = canvas.TextWidth("AB");
    const int volleHoehe = canvas.Font().Height;
    // 10 * 0.707 = 7.07 points are 24.9 units, so the smaller font has height -25.
    canvas.SetFontSize(10 * std::sqrt(0.5));
    const int cdKlein = canvas.TextWidth("cd");
    const int kleineHoehe = canvas.Font().Height;
    canvas.SetFontSize(10);
    const int cdVoll = canvas.TextWidth("cd");
    ASSERT_LT(cdKlein, cdVoll);

    canvas.SetTextAlign(TA_RIGHT | TA_BASELINE);
    s.Draw(canvas, 1000, 300);
    ASSERT_EQ(orte.size(), 2u);
    // For right alignment the start moves left by the full width, in which the subscript counts at
    // full size.
    EXPECT_EQ(orte[0].first, 1000 - (ab + cdVoll));
    EXPECT_EQ(orte[0].second, volleHoehe);
    // The advance after "#SUB" uses the smaller font.
    EXPECT_EQ(orte[1].first, 1000 - (ab + cdVoll) + ab + cdKlein);
    EXPECT_EQ(kleineHoehe, -25);  // 10 pt * sqrt(1/2) at 100 units per cm
    EXPECT_EQ(canvas.TextAlign, TA_RIGHT | TA_BASELINE);
}

TEST_F(EnhStringZeichnen, ZentriertTeiltGanzzahlig) {
    std::vector<std::pair<int, int>> orte;
    TEnhString s("abc");
    s.Insert(0, std::make_unique<TMerker>(orte));
    const int w = s.Width(canvas);
    canvas.SetTextAlign(TA_CENTER | TA_TOP);
    s.Draw(canvas, 500, 100);
    ASSERT_EQ(orte.size(), 1u);
    // The start moves left by half the width using integer division, which drops any odd unit.
    EXPECT_EQ(orte[0].first, 500 - w / 2);
}

TEST_F(EnhStringZeichnen, ZeichnenLaesstStilUndFarbenStehen) {
    canvas.DefaultFontColor = PaletteRGB(1, 2, 3);
    canvas.DefaultBrushColor = clWhite;
    canvas.DefaultBrushStyle = bsClear;
    // Drawing leaves the last style and colours on the canvas; a background colour code also makes
    // the brush solid.
    canvas.EnhTextOut(10, 100, "#BBB#FCLff0000#BCL00ff00fett");
    EXPECT_EQ(canvas.Font().Style, fsBold);
    EXPECT_EQ(canvas.Font().Color, PaletteRGB(255, 0, 0));
    EXPECT_EQ(canvas.Brush().Color, PaletteRGB(0, 255, 0));
    EXPECT_EQ(canvas.Brush().Style, bsSolid);
    // The reset codes go back to the canvas defaults: font colour (1, 2, 3) and brush style
    // bsClear.
    canvas.EnhTextOut(10, 100, "#bbb#fcl#bcl");
    EXPECT_EQ(canvas.Font().Style, 0);
    EXPECT_EQ(canvas.Font().Color, PaletteRGB(1, 2, 3));
    EXPECT_EQ(canvas.Brush().Style, bsClear);
}

TEST_F(EnhStringZeichnen, SchriftWirdWirklichGezeichnet) {
    canvas.Font().Color = clBlack;
    canvas.Brush().Style = bsClear;
    canvas.SetTextAlign(TA_LEFT | TA_BASELINE);
    canvas.EnhTextOut(100, 200, "#FCLff0000Hallo");
    leinwand.End();
    // 1 cm = 38 pixels at 96 dpi: the text lies right of x = 38 pixels and above y = 76 pixels.
    int roteSpalteMin = 100000;
    // Thresholds rather than exact red let edge pixels blended with white count too.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                roteSpalteMin = std::min(roteSpalteMin, x);
        }
    // The leftmost red column may lie a few pixels right of 38 because of the glyph's side
    // bearing.
    EXPECT_GE(roteSpalteMin, 37);
    EXPECT_LT(roteSpalteMin, 45);
}
