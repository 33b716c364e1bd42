// The device-independent canvas: mapping, font sizes, pen widths, grid lines, truncation and blocks.
#include <gtest/gtest.h>

#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/Runden.h"
#include "tests/common/TempOrdner.h"

namespace {

// A bitmap of known resolution with a canvas over it.
struct TBildCanvas {
    // Members are built in declaration order, so Bild exists first; the comma expression runs
    // Vorbereiten before the TCanvas is made over the image, so the canvas sees the chosen
    // resolution and a white page. Moving Leinwand above Bild would hand it an unbuilt image.
    explicit TBildCanvas(int dpi, int breite = 400, int hoehe = 300)
        : Bild(breite, hoehe, QImage::Format_RGB32), Leinwand((Vorbereiten(dpi), &Bild)), Canvas(&Leinwand) {
        Leinwand.Font.Name = "Arial";
    }
    // Converts dots per inch to dots per metre with rounding: 96 dpi gives 96 / 0.0254 = 3779.5,
    // plus 0.5 truncates to 3780. It returns 0 only so that it can stand inside the comma
    // expression of the constructor.
    int Vorbereiten(int dpi) {
        const int proMeter = static_cast<int>(dpi / 0.0254 + 0.5);
        Bild.setDotsPerMeterX(proMeter);
        Bild.setDotsPerMeterY(proMeter);
        Bild.fill(Qt::white);
        return 0;
    }
    // Compares with exact black, so grey edge pixels from blending count as not black.
    bool Schwarz(int x, int y) const { return Bild.pixelColor(x, y) == QColor(Qt::black); }
    QImage Bild;
    TCanvas Leinwand;
    TEnhCanvas Canvas;
};

}  // namespace

// With 100 units per cm every logical result is the same at each resolution; only the viewport
// extent follows the device.
TEST(EnhCanvas, MetrischeAbbildungAufJedemGeraet) {
    for (int dpi : {96, 300, 600}) {
        TBildCanvas b(dpi);
        EXPECT_EQ(b.Canvas.PixelsPerInchX(), dpi);
        b.Canvas.SetMetricMapping(100, 1.0);
        EXPECT_TRUE(b.Canvas.MetricMapping);
        EXPECT_EQ(b.Canvas.MapMode, MM_ISOTROPIC);
        // The viewport extent is dpi / 2.54 rounded: 96 gives 37.8 and so 38, 300 gives 118, 600
        // gives 236.
        EXPECT_EQ(b.Canvas.ViewportExtX, static_cast<int>(Runden(dpi / 2.54))) << dpi;
        EXPECT_EQ(b.Canvas.UnitsPerCmX(), 100);
        EXPECT_EQ(b.Canvas.UnitsPerCmY(), 100);
        EXPECT_EQ(b.Canvas.CmToUnitsX(2.5), 250) << dpi;
        EXPECT_EQ(b.Canvas.CmToUnitsY(2.5), 250) << dpi;
        // 10 points are 10 / 72 inch = 0.3528 cm = 35.3 units, so the height is -35 on every
        // device.
        EXPECT_EQ(b.Canvas.PointsToFontHeight(10), -35) << dpi;
        b.Canvas.SetMetricMapping(100, 1.4);
        // The second argument scales font heights: 35.3 * 1.4 = 49.4 gives -49.
        EXPECT_EQ(b.Canvas.PointsToFontHeight(10), -49) << dpi;
        // One logical unit is 1/100 cm: 1 cm lies at dpi / 2.54 device pixels.
        EXPECT_NEAR(b.Leinwand.ZuGeraet(100, 100).x(), Runden(dpi / 2.54), 1e-9);
    }
}

// Without metric mapping a unit is a device pixel: 96 / 2.54 = 37.8 is truncated to 37 units per
// cm, and 10 points are 10 * 96 / 72 = 13.3 pixels, so -13.
TEST(EnhCanvas, OhneAbbildungZaehlenGeraetepixel) {
    TBildCanvas b(96);
    EXPECT_FALSE(b.Canvas.MetricMapping);
    EXPECT_EQ(b.Canvas.UnitsPerCmX(), 37);
    EXPECT_EQ(b.Canvas.CmToUnitsX(1.0), 37);
    EXPECT_EQ(b.Canvas.PointsToFontHeight(10), -13);
    // Going back, 13 pixels are 13 * 72 / 96 = 9.75 points.
    EXPECT_NEAR(b.Canvas.FontHeightToPoints(-13), 9.75, 1e-9);
    b.Canvas.SetFontSize(10.4);
    EXPECT_EQ(b.Canvas.Font().Height, -13);
    // The size is kept in whole points here, so it reports 10.0 rather than the 9.75 the height
    // alone would give.
    EXPECT_EQ(b.Canvas.FontSize(), 10.0);
    b.Canvas.SetFontSize(10.5);  // half to even: 10 points
    EXPECT_EQ(b.Canvas.FontSize(), 10.0);
    b.Canvas.SetPenWidth(-1);
    EXPECT_EQ(b.Canvas.PenWidth(), 1);  // 37 / 75 truncates to 0, raised to 1
}

// In metric mapping the reported size comes from the height and stays fractional: 35 units are 35
// * 72 / 254 = 9.92 points.
TEST(EnhCanvas, SchriftgroesseInMetrischerAbbildungBleibtGebrochen) {
    TBildCanvas b(300);
    b.Canvas.SetMetricMapping(100, 1.0);
    b.Canvas.SetFontSize(10);
    EXPECT_EQ(b.Canvas.Font().Height, -35);
    EXPECT_NEAR(b.Canvas.FontSize(), 35 * 72 / 254.0, 1e-9);
    // 12 points give 42.3 units, so -42, and back 42 * 72 / 254 = 11.9 points, within the 0.2
    // tolerance.
    EXPECT_NEAR(b.Canvas.FontHeightToPoints(b.Canvas.PointsToFontHeight(12)), 12, 0.2);
}

// Negative widths are symbolic and scale with units per cm; the order is not monotonic (-3 gives
// 4, -4 gives 3). Zero and an unknown symbol such as -7 give 1; a positive width is taken as it
// is.
TEST(EnhCanvas, SymbolischeStiftbreiten) {
    TBildCanvas b(600);
    b.Canvas.SetMetricMapping(100, 1.0);
    const std::pair<int, int> faelle[] = {{-1, 1}, {-2, 2}, {-3, 4}, {-4, 3}, {0, 1}, {-7, 1}, {5, 5}};
    for (const auto& [eingabe, breite] : faelle) {
        b.Canvas.SetPenWidth(eingabe);
        EXPECT_EQ(b.Canvas.PenWidth(), breite) << eingabe;
    }
    // Doubling the units per cm doubles the symbolic width: -3 goes from 4 to 8.
    b.Canvas.SetMetricMapping(200, 1.0);
    b.Canvas.SetPenWidth(-3);
    EXPECT_EQ(b.Canvas.PenWidth(), 8);
}

// Switching to MM_TEXT turns metric mapping off while the window extents stay; unit conversions
// fall back to device pixels, 37 per cm at 96 dpi.
TEST(EnhCanvas, MapModeTextSchaltetMetrikAbExtentsBleiben) {
    TBildCanvas b(96);
    b.Canvas.SetMetricMapping(100, 1.0);
    b.Canvas.SetMapMode(MM_TEXT);
    EXPECT_FALSE(b.Canvas.MetricMapping);
    EXPECT_EQ(b.Canvas.WindowExtX, 100);
    EXPECT_EQ(b.Canvas.UnitsPerCmX(), 37);
}

// Mapping and alignment live in the enhanced canvas and are written to the wrapped canvas again on
// each call, so changes made directly on the wrapped canvas do not survive the next call.
TEST(EnhCanvas, JederAufrufSetztAbbildungUndAusrichtungWiederAuf) {
    TBildCanvas b(96);
    b.Canvas.SetMetricMapping(100, 1.0);
    b.Canvas.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    // Someone else changes the device state of the wrapped canvas.
    b.Leinwand.SetMapMode(MM_TEXT);
    b.Leinwand.SetWindowExt(1, 1);
    b.Leinwand.SetTextAlign(TA_TOP);
    // Any call, here a width measure, is enough to put the state back.
    b.Canvas.TextWidth("x");
    EXPECT_EQ(b.Leinwand.MapMode(), MM_ISOTROPIC);
    EXPECT_EQ(b.Leinwand.WindowExt(), (TPoint{100, 100}));
    // The viewport comes back as 96 / 2.54 = 37.8, rounded to 38.
    EXPECT_EQ(b.Leinwand.ViewportExt(), (TPoint{38, 38}));
    EXPECT_EQ(b.Leinwand.TextAlign(), TA_RIGHT | TA_BOTTOM);
    // Without metric mapping only the alignment goes back.
    TEnhCanvas zweite(&b.Leinwand);
    zweite.SetTextAlign(TA_CENTER);
    zweite.TextWidth("x");
    EXPECT_EQ(b.Leinwand.MapMode(), MM_ISOTROPIC);
    EXPECT_EQ(b.Leinwand.TextAlign(), TA_CENTER);
}

// A screen at 96 dpi and a printer at 600 dpi must give the same widths and metrics in logical
// units, mark-up included.
TEST(EnhCanvas, TextbreitenSindGeraeteunabhaengig) {
    TBildCanvas schirm(96), drucker(600);
    for (TBildCanvas* b : {&schirm, &drucker}) {
        b->Canvas.SetMetricMapping(100, 1.0);
        b->Canvas.SetFontSize(10);
    }
    const std::string text = "Fahrplan #BBBLinie 12#bbb ab Hauptbahnhof";
    EXPECT_EQ(schirm.Canvas.EnhTextWidth(text), drucker.Canvas.EnhTextWidth(text));
    EXPECT_GT(schirm.Canvas.EnhTextWidth(text), 500);
    const TTextMetric a = schirm.Canvas.GetTextMetrics(), c = drucker.Canvas.GetTextMetrics();
    EXPECT_EQ(a.tmHeight, c.tmHeight);
    EXPECT_EQ(a.tmAscent, c.tmAscent);
    // The height is exactly ascent plus descent, here 32 + 7 = 39.
    EXPECT_EQ(a.tmHeight, a.tmAscent + a.tmDescent);
    // Liberation Sans at a character height of 35 units: ascent 0.905 and descent 0.212 of the height.
    EXPECT_EQ(a.tmAscent, 32);
    EXPECT_EQ(a.tmDescent, 7);
}

// The stored names map to installed families whatever their case; a name that is installed passes
// through unchanged.
TEST(EnhCanvas, GespeicherteSchriftnamenAufInstallierteSchriften) {
    EXPECT_EQ(QtSchriftName("Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QtSchriftName("times new roman"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QtSchriftName("Courier New"), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QtSchriftName("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
    TBildCanvas b(96);
    // QFontInfo reports the family actually chosen, so this checks that the Arial set in
    // TBildCanvas resolves to an installed font.
    EXPECT_EQ(QFontInfo(b.Leinwand.QtFont()).family(), QStringLiteral("Liberation Sans"));
}

// SetFont puts the alignment back to TA_BASELINE, and a size of 0 leaves the height as it was.
TEST(EnhCanvas, SetFontUndSetDefaults) {
    TBildCanvas b(96);
    b.Canvas.SetTextAlign(TA_CENTER);
    b.Canvas.Font().Height = -20;
    b.Canvas.SetFont("Times New Roman", fsBold | fsItalic, 0);
    EXPECT_EQ(b.Canvas.TextAlign, TA_BASELINE);
    EXPECT_EQ(b.Canvas.Font().Name, "Times New Roman");
    EXPECT_EQ(b.Canvas.Font().Style, fsBold | fsItalic);
    EXPECT_EQ(b.Canvas.Font().Height, -20);
    b.Canvas.SetFont("Arial", 0, 12);
    // A non-zero size is converted like SetFontSize: 12 * 96 / 72 = 16 pixels gives -16.
    EXPECT_EQ(b.Canvas.Font().Height, -16);

    TFont f;
    f.Color = PaletteRGB(1, 2, 3);
    TBrush p{PaletteRGB(4, 5, 6), bsClear};
    // A null argument leaves the matching defaults alone; a font call touches only the font
    // defaults.
    b.Canvas.SetDefaults(&f, nullptr);
    EXPECT_EQ(b.Canvas.DefaultFontColor, PaletteRGB(1, 2, 3));
    EXPECT_EQ(b.Canvas.DefaultBrushStyle, bsSolid);
    // The font colour from the earlier call survives a brush-only call.
    b.Canvas.SetDefaults(nullptr, &p);
    EXPECT_EQ(b.Canvas.DefaultFontColor, PaletteRGB(1, 2, 3));
    EXPECT_EQ(b.Canvas.DefaultBrushColor, PaletteRGB(4, 5, 6));
    EXPECT_EQ(b.Canvas.DefaultBrushStyle, bsClear);
}

// Flags are compared within their horizontal and vertical groups, so TA_BASELINE is not TA_BOTTOM,
// and TA_LEFT is not TA_UPDATECP. The raw values 16 and 3 give false here.
TEST(EnhCanvas, TextAlignIs) {
    TBildCanvas b(96);
    struct TFall {
        int Ausrichtung, Wert;
        bool Ergebnis;
    };
    const TFall faelle[] = {
        {TA_LEFT | TA_BASELINE, TA_LEFT, true}, {TA_RIGHT | TA_BASELINE, TA_LEFT, false},
        {TA_CENTER, TA_RIGHT, false},           {TA_CENTER, TA_CENTER, true},
        {TA_RIGHT | TA_BOTTOM, TA_RIGHT, true}, {TA_BASELINE, TA_BOTTOM, false},
        {TA_BASELINE, TA_BASELINE, true},       {TA_BOTTOM, TA_BOTTOM, true},
        {TA_UPDATECP, TA_UPDATECP, true},       {TA_LEFT, TA_UPDATECP, false},
        {TA_BASELINE | TA_CENTER, 16, false},   {TA_TOP, 3, false},
    };
    for (const TFall& f : faelle) {
        b.Canvas.SetTextAlign(f.Ausrichtung);
        EXPECT_EQ(b.Canvas.TextAlignIs(f.Wert), f.Ergebnis) << f.Ausrichtung << " " << f.Wert;
    }
}

// --- grid lines -----------------------------------------------------------------------------------

TEST(EnhCanvas, GitterlinienPolygon) {
    // Ecken lists the corners in the order GridLinePolygon returns them; std::array comparison
    // makes that order part of the check.
    struct TFall {
        int X1, Y1, X2, Y2, W, Cap;
        std::array<TPoint, 4> Ecken;
    };
    // Each side gets half the width, 2 for width 4. A square end reaches half the width beyond
    // both end points; round ends leave the polygon as flat, since the rounding is drawn
    // separately. A horizontal line lists its corners top edge first.
    const TFall faelle[] = {
        {10, 0, 10, 100, 4, PS_ENDCAP_FLAT, {{{12, 0}, {12, 100}, {8, 100}, {8, 0}}}},
        {10, 0, 10, 100, 4, PS_ENDCAP_SQUARE, {{{12, -2}, {12, 102}, {8, 102}, {8, -2}}}},
        {10, 0, 10, 100, 4, PS_ENDCAP_ROUND, {{{12, 0}, {12, 100}, {8, 100}, {8, 0}}}},
        {0, 10, 100, 10, 4, PS_ENDCAP_SQUARE, {{{-2, 8}, {102, 8}, {102, 12}, {-2, 12}}}},
        // Halves go to the even neighbour: 11.5 gives 12, 8.5 gives 8.
        {10, 0, 10, 100, 3, PS_ENDCAP_FLAT, {{{12, 0}, {12, 100}, {8, 100}, {8, 0}}}},
    };
    for (const TFall& f : faelle) EXPECT_EQ(GridLinePolygon(f.X1, f.Y1, f.X2, f.Y2, f.W, f.Cap), f.Ecken);
}

// A one-pixel grid line covers x 2 to 9; the end point (10, 5) is set only when the end is not
// flat. The pixels come out black although the pen is red, because grid lines take their colour
// from the grid pen, and the pen is back afterwards.
TEST(EnhCanvas, DuenneGitterlinieSetztLetztenPunktNurMitEnden) {
    for (int cap : {PS_ENDCAP_FLAT, PS_ENDCAP_SQUARE, PS_ENDCAP_ROUND}) {
        TBildCanvas b(96, 40, 20);
        b.Canvas.GridPen().EndCap = cap;
        b.Canvas.Pen().Color = PaletteRGB(255, 0, 0);
        b.Canvas.GridLine(2, 5, 10, 5);
        b.Leinwand.End();
        for (int x = 2; x < 10; ++x) EXPECT_TRUE(b.Schwarz(x, 5)) << x;
        EXPECT_EQ(b.Schwarz(10, 5), cap != PS_ENDCAP_FLAT) << cap;
        EXPECT_FALSE(b.Schwarz(1, 5));
        EXPECT_FALSE(b.Schwarz(5, 4));
        EXPECT_FALSE(b.Schwarz(5, 6));
        EXPECT_EQ(b.Canvas.Pen().Color, PaletteRGB(255, 0, 0));  // the pen is put back
        // The pen position ends at the line's end point.
        EXPECT_EQ(b.Canvas.PenPos(), (TPoint{10, 5}));
    }
}

// A wide grid line is filled as its polygon: width 4 around x = 10 covers pixels 8 to 11, and with
// the default flat ends nothing above y = 10. The fill is black, not the blue brush, and the brush
// is back afterwards.
TEST(EnhCanvas, BreiteGitterlinieFuelltIhrRechteck) {
    TBildCanvas b(96, 40, 120);
    b.Canvas.GridPen().SetWidth(4);
    b.Canvas.Brush().Color = PaletteRGB(0, 0, 255);
    b.Canvas.GridLine(10, 10, 10, 110);
    b.Leinwand.End();
    for (int x = 8; x < 12; ++x) EXPECT_TRUE(b.Schwarz(x, 50)) << x;
    EXPECT_FALSE(b.Schwarz(7, 50));
    EXPECT_FALSE(b.Schwarz(12, 50));
    EXPECT_TRUE(b.Schwarz(10, 10));
    EXPECT_FALSE(b.Schwarz(10, 8));
    EXPECT_EQ(b.Canvas.Brush().Color, PaletteRGB(0, 0, 255));
}

TEST(EnhCanvas, BreiteGitterlinieFuelltJeEndeGenauIhrePixel) {
    // A vertical line from (10, 10) to (10, 110) of width 4: the rectangle x 8 to 12; square ends reach
    // 2 further at both ends (y 8 to 112); round ends add circles of radius 2, never the square corners.
    struct TFall {
        // Schwarz lists pixels that must be set and Weiss pixels that must stay white for each end
        // style.
        int Cap;
        std::vector<std::pair<int, int>> Schwarz, Weiss;
    };
    const TFall faelle[] = {
        {PS_ENDCAP_FLAT,
         {{8, 10}, {11, 10}, {8, 109}, {11, 109}, {10, 50}},
         {{7, 50}, {12, 50}, {9, 9}, {9, 110}, {10, 110}, {8, 9}}},
        {PS_ENDCAP_SQUARE,
         {{8, 8}, {11, 8}, {8, 111}, {11, 111}, {9, 9}, {9, 110}},
         {{7, 50}, {12, 50}, {9, 7}, {9, 112}, {7, 8}, {12, 111}}},
        {PS_ENDCAP_ROUND,
         {{9, 9}, {9, 110}, {10, 110}, {8, 50}, {11, 50}},
         {{7, 50}, {12, 50}, {9, 7}, {9, 112}, {8, 111}, {11, 111}}},
    };
    // Each case needs a fresh image, since pixels from one end style would hide the next.
    for (const TFall& f : faelle) {
        TBildCanvas b(96, 40, 120);
        b.Canvas.GridPen().SetWidth(4);
        b.Canvas.GridPen().EndCap = f.Cap;
        b.Canvas.GridLine(10, 10, 10, 110);
        b.Leinwand.End();
        for (auto [x, y] : f.Schwarz) EXPECT_TRUE(b.Schwarz(x, y)) << f.Cap << ": " << x << "," << y;
        for (auto [x, y] : f.Weiss) EXPECT_FALSE(b.Schwarz(x, y)) << f.Cap << ": " << x << "," << y;
    }
}

// With width 3 the outer corner pixels (9, 9) and (40, 40) are filled for flat and round ends
// alike, so the four sides join without gaps at the corners. The middle stays empty: the rectangle
// is only outlined.
TEST(EnhCanvas, GitterrechteckHatGeschlosseneEcken) {
    for (int cap : {PS_ENDCAP_FLAT, PS_ENDCAP_ROUND}) {
        TBildCanvas b(96, 60, 60);
        b.Canvas.GridPen().SetWidth(3);
        b.Canvas.GridPen().EndCap = cap;
        b.Canvas.GridRectangle(10, 10, 40, 40);
        b.Leinwand.End();
        // The pen's end style is the same after the call as before it.
        EXPECT_EQ(b.Canvas.GridPen().EndCap, cap);
        for (auto [x, y] : {std::pair{9, 9}, {40, 9}, {9, 40}, {40, 40}, {25, 9}, {9, 25}})
            EXPECT_TRUE(b.Schwarz(x, y)) << x << "," << y;
        EXPECT_FALSE(b.Schwarz(25, 25));
    }
    // A negative width becomes 1.
    TGridPen stift;
    stift.SetWidth(-5);
    EXPECT_EQ(stift.Width, 1);
}

// --- truncation -----------------------------------------------------------------------------------

TEST(EnhCanvas, TruncateText) {
    // 10 points at 100 units per cm make the widths independent of the 96 dpi device.
    TBildCanvas b(96);
    b.Canvas.SetMetricMapping(100, 1.0);
    b.Canvas.SetFontSize(10);
    EXPECT_EQ(b.Canvas.TruncateText("Bus", 10000, true), "Bus");
    // Even when nothing fits, the first character is kept; the flag chooses the single-character
    // ellipsis (true) or three dots (false).
    EXPECT_EQ(b.Canvas.TruncateText("W", 1, true), "W\x85");
    EXPECT_EQ(b.Canvas.TruncateText("W", 1, false), "W...");

    const std::string text = "Hauptbahnhof Nord";
    // One unit more than the width of the expected result, so exactly "Hauptbahn" plus dots fits
    // and one more letter would not.
    const int m = b.Canvas.TextWidth("Hauptbahn...") + 1;
    const std::string r = b.Canvas.TruncateText(text, m, false);
    EXPECT_EQ(r, "Hauptbahn...");
    EXPECT_LE(b.Canvas.TextWidth(r), m);
}

// Codes take no width and are not cut: the closing "#bbb" stays after the truncated text.
TEST(EnhCanvas, TruncateEnhText) {
    TBildCanvas b(96);
    b.Canvas.SetMetricMapping(100, 1.0);
    b.Canvas.SetFontSize(10);
    const std::string text = "#BBBHauptbahnhof#bbb Nord";
    EXPECT_EQ(b.Canvas.TruncateEnhText(text, 100000, true), text);
    const int m = b.Canvas.EnhTextWidth("#BBBHaupt#bbb\x85");
    EXPECT_EQ(b.Canvas.TruncateEnhText(text, m, true), "#BBBHaupt#bbb\x85");
    // Nothing visible fits: the codes stay, with the ellipsis.
    EXPECT_EQ(b.Canvas.TruncateEnhText("#FCLFF0000ab", 0, false), "#FCLff0000...");
}

// --- block layout ---------------------------------------------------------------------------------

namespace {

// The layout canvas measures at 96 dpi with 100 units per cm and 10 points; Abstand is the line
// pitch that the wrapped layout steps by.
struct TBlock : TBildCanvas {
    TBlock() : TBildCanvas(96, 1200, 800) {
        Canvas.SetMetricMapping(100, 1.0);
        Canvas.SetFontSize(10);
        tm = Canvas.GetTextMetrics();
        // The pitch is the character height plus the external leading, rounded to a whole unit.
        Abstand = static_cast<int>(Runden(tm.tmHeight + tm.tmExternalLeading));
    }
    // Lays the text out in a block of the given width; returns the number of lines by the height.
    TRect Messen(const std::string& text, int breite, bool nurMessen = true) {
        // The block starts at (100, 200) and runs down to 1000, far more than any case here needs,
        // so only the width forces breaks.
        TRect r{100, 200, 100 + breite, 1000};
        return Canvas.EnhTextBlock(r, text, nurMessen);
    }
    TTextMetric tm;
    int Abstand = 0;
};

}  // namespace

// Text that fits on one line gives a rectangle exactly as wide as the text and one character
// height tall, with no leading added.
TEST(EnhCanvasBlock, EinzeiligerWeg) {
    TBlock b;
    TRect r = b.Messen("Linie 12", 5000);
    EXPECT_EQ(r, (TRect{100, 200, 100 + b.Canvas.EnhTextWidth("Linie 12"), 200 + b.tm.tmHeight}));
    r = b.Messen("", 5000);
    // Empty text still takes a line of height, with zero width.
    EXPECT_EQ(r, (TRect{100, 200, 100, 200 + b.tm.tmHeight}));
}

TEST(EnhCanvasBlock, ZeilenumbruchCodes) {
    TBlock b;
    struct TFall {
        const char* Text;
        int Zeilen;
    };
    // "#LBR", CR LF, a lone LF and a lone CR each break once; a break at the very end adds no
    // line, so "Zeile\r\n" is one line, while "a\r\rb" is three.
    const TFall faelle[] = {
        {"A#LBRB", 2}, {"Wort\r\nWort", 2}, {"Wort\nWort", 2}, {"Zeile\r\n", 1}, {"a\r\rb", 3}, {"\r", 1},
    };
    for (const TFall& f : faelle) {
        const TRect r = b.Messen(f.Text, 5000);
        EXPECT_EQ(r.Bottom - r.Top, f.Zeilen * b.Abstand) << f.Text;
    }
    // The block's width is that of its widest line, here "BB" after the break.
    const TRect r = b.Messen("A#LBRBB", 5000);
    EXPECT_EQ(r.Right - r.Left, b.Canvas.TextWidth("BB"));
}

TEST(EnhCanvasBlock, UmbruchNachBindestrichUndVorKlammer) {
    TBlock b;
    struct TFall {
        const char* Text;
        const char* Breiteste;
        int Zeilen;
    };
    const TFall faelle[] = {
        {"Bus-Linie", "Linie", 2},
        {"12-15", "12-15", 1},  // no letter before the hyphen: the word stays whole
        {"Bahnhof(Nord)", "Bahnhof", 2},
        {"Halt Nord", "Nord", 2},  // lines keep the blank that ends their token
    };
    for (const TFall& f : faelle) {
        // The width lets the widest expected piece fit but never the whole text, min keeping it
        // one unit below the full width.
        const int schmal = b.Canvas.TextWidth(f.Breiteste) + 2;
        const TRect r = b.Messen(f.Text, std::min(schmal, b.Canvas.TextWidth(f.Text) - 1));
        EXPECT_EQ(r.Bottom - r.Top, f.Zeilen * b.Abstand) << f.Text;
    }
    // A word longer than the block stays whole, with its blank.
    const TRect r = b.Messen("Hauptbahnhof Nord", b.Canvas.TextWidth("Nord") + 2);
    EXPECT_EQ(r.Bottom - r.Top, 2 * b.Abstand);
    EXPECT_EQ(r.Right - r.Left, b.Canvas.TextWidth("Hauptbahnhof "));
    // This shows the blank has a width, so the width check above really counts it.
    EXPECT_GT(b.Canvas.TextWidth("Hauptbahnhof "), b.Canvas.TextWidth("Hauptbahnhof"));
}

TEST(EnhCanvasBlock, StilWirdUeberZeilenMitgetragen) {
    TBlock b;
    // "eins" in bold and plain: a block just wide enough for the plain word breaks after "eins " only
    // when the bold style carries over into the measure of the following tokens.
    const std::string text = "#BBBeins zwei drei";
    // Bold "zwei drei" misses by one unit; plain "zwei drei" still fits, so only the carried bold
    // style forces a third line.
    const int breite = b.Canvas.EnhTextWidth("#BBBzwei drei") - 1;
    const TRect r = b.Messen(text, breite);
    EXPECT_EQ(r.Bottom - r.Top, 3 * b.Abstand);
    const TRect ohne = b.Messen("eins zwei drei", breite);
    EXPECT_EQ(ohne.Bottom - ohne.Top, 2 * b.Abstand);
}

TEST(EnhCanvasBlock, ZeilenabstandGiltFuerEinenUmbruchBlock) {
    TBlock b;
    // NextLineSpacing scales the pitch of the next wrapped block only.
    b.Canvas.NextLineSpacing = 0.9;
    // A block without breaks does not use the factor, so it stays at 0.9 for the next one.
    b.Messen("kurz", 5000);
    EXPECT_EQ(b.Canvas.NextLineSpacing, 0.9);
    const TRect r = b.Messen("a#LBRb#LBRc", 5000);
    // Each of the three lines is the pitch times 0.9, rounded; after use the factor is back at
    // 1.0.
    EXPECT_EQ(r.Bottom - r.Top, 3 * static_cast<int>(Runden((b.tm.tmHeight + b.tm.tmExternalLeading) * 0.9)));
    EXPECT_EQ(b.Canvas.NextLineSpacing, 1.0);
}

TEST(EnhCanvasBlock, SchriftUndAusrichtungBleiben) {
    TBlock b;
    b.Canvas.SetTextAlign(TA_CENTER | TA_TOP);
    b.Canvas.Font().Style = fsItalic;
    // Drawing (false) runs the codes on the canvas itself; the font style and alignment set before
    // must still be there afterwards, even after the unclosed "#BBB" of the second call.
    b.Messen("#BBBfett#LBR#UUUunter", 5000, false);
    b.Messen("#BBBfett", 5000, false);
    EXPECT_EQ(b.Canvas.Font().Style, fsItalic);
    EXPECT_EQ(b.Canvas.TextAlign, TA_CENTER | TA_TOP);
    // Drawing leaves no measure run open.
    EXPECT_EQ(b.Canvas.MeasureRunDepth, 0);
}

TEST(EnhCanvasBlock, NextWrapToken) {
    struct TFall {
        std::string Text;
        std::vector<std::string> Tokens;
    };
    // A hyphen ends a token only after a letter, and then takes a following blank with it; a token
    // ends before an opening bracket and after a slash; a CR stands alone; each blank ends its
    // token, so two blanks make two tokens.
    const TFall faelle[] = {
        {"Bus-Linie fährt", {"Bus-", "Linie ", "fährt"}},
        {"12-15", {"12-15"}},
        {"Bahnhof(Nord)", {"Bahnhof", "(Nord)"}},
        {"a - b", {"a ", "- ", "b"}},
        {"Nord- Süd", {"Nord- ", "Süd"}},
        {"x/y", {"x/", "y"}},
        {"Ende\rNeu", {"Ende", "\r", "Neu"}},
        {"  ", {" ", " "}},
        {"Straße-A", {"Straße-", "A"}},
        {"a\xD7-b", {"a\xD7-b"}},  // × is no letter
        {"[x]{y}", {"[x]", "{y}"}},
    };
    for (const TFall& f : faelle) {
        std::vector<std::string> tokens;
        // Positions count from 1; NextWrapToken moves p past each token and returns an empty
        // string at the end, where p is one past the text.
        int p = 1;
        for (std::string t = NextWrapToken(f.Text, p); !t.empty(); t = NextWrapToken(f.Text, p))
            tokens.push_back(t);
        EXPECT_EQ(tokens, f.Tokens) << f.Text;
        EXPECT_EQ(p, static_cast<int>(f.Text.size()) + 1);
    }
}

// Unlike TCanvas::DrawText, as the next test shows, the enhanced canvas returns the height and
// leaves the caller's rectangle as it was.
TEST(EnhCanvas, DrawTextAendertRechteckNicht) {
    TBildCanvas b(96);
    const TRect r{10, 10, 200, 100};
    const int h = b.Canvas.DrawText("eins\r\nzwei", r, DT_CALCRECT);
    EXPECT_EQ(h, 2 * b.Canvas.GetTextMetrics().tmHeight);
    EXPECT_EQ(r, (TRect{10, 10, 200, 100}));
}

// The lines DrawText makes of a text, measured with DT_CALCRECT: their number by the height, the widest
// by the width (the rectangle's width stays where word breaking fits every line).
TEST(EnhCanvas, DrawTextZeilenUndBreite) {
    TBildCanvas b(96);
    TCanvas& c = b.Leinwand;
    // Heights and widths are those of the wrapped canvas without mapping, so in device pixels.
    const int zeile = c.GetTextMetrics().tmHeight;
    const int schmal = c.TextWidth("eins zwei");
    struct Fall {
        const char* text;
        unsigned format;
        int zeilen;
        const char* breitester;  // nullptr: the rectangle keeps its width
    };
    // A trailing CR LF counts as an empty second line here, unlike in EnhTextBlock. With
    // DT_SINGLELINE the CR LF pair measures as two blanks. "&" marks a prefix and is dropped, "&&"
    // gives one "&", and DT_NOPREFIX keeps both as text. With DT_EXPANDTABS a tab measures as
    // eight blanks. With word breaking every line fits and the width stays, trailing blanks before
    // a break make no extra line, and a word wider than the rectangle widens it.
    const Fall faelle[] = {
        {"eins\r\nzweiundzwanzig", 0, 2, "zweiundzwanzig"},
        {"eins\rzwei\ndreizehn", 0, 3, "dreizehn"},
        {"eins\r\n", 0, 2, "eins"},
        {"eins\r\nzwei", DT_SINGLELINE, 1, "eins  zwei"},
        {"&Datei", 0, 1, "Datei"},
        {"a&&b", 0, 1, "a&b"},
        {"&Datei", DT_NOPREFIX, 1, "&Datei"},
        {"a\tb", DT_EXPANDTABS, 1, "a        b"},
        {"a\tb", 0, 1, "a\tb"},
        {"eins zwei drei", DT_WORDBREAK, 2, nullptr},
        {"eins zwei  \r\ndrei", DT_WORDBREAK, 2, nullptr},
        {"Donaudampfschifffahrt eins", DT_WORDBREAK, 2, "Donaudampfschifffahrt"},
    };
    for (const Fall& f : faelle) {
        // DrawText writes the measured size back into r, so each case starts from a fresh
        // rectangle.
        TRect r{10, 20, 10 + schmal, 500};
        EXPECT_EQ(c.DrawText(f.text, r, f.format | DT_CALCRECT), f.zeilen * zeile) << f.text;
        EXPECT_EQ(r.Bottom, 20 + f.zeilen * zeile) << f.text;
        EXPECT_EQ(r.Right, 10 + (f.breitester ? c.TextWidth(f.breitester) : schmal)) << f.text;
    }
}

// Where DrawText puts a line: left, centre or right; a single line also at the top, the middle or the
// bottom, while more lines always begin at the top.
TEST(EnhCanvas, DrawTextAusrichtung) {
    const TRect r{100, 50, 300, 250};
    struct Fall {
        const char* text;
        unsigned format;
        int spalte;  // 0 left, 1 centre, 2 right
        int reihe;   // 0 top, 1 middle, 2 bottom
    };
    const Fall faelle[] = {
        {"X", DT_SINGLELINE, 0, 0},
        {"X", DT_SINGLELINE | DT_CENTER | DT_VCENTER, 1, 1},
        {"X", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 2, 2},
        {"X\r\nX", DT_RIGHT | DT_BOTTOM, 2, 0},
    };
    for (const Fall& f : faelle) {
        // Each case draws on a fresh image, so the box holds only its own text.
        TBildCanvas b(96);
        TCanvas& c = b.Leinwand;
        const int breite = c.TextWidth("X");
        const int hoehe = c.GetTextMetrics().tmHeight;
        TRect rechteck = r;
        c.DrawText(f.text, rechteck, f.format);
        int links = b.Bild.width(), rechts = -1, oben = b.Bild.height();
        for (int y = 0; y < b.Bild.height(); ++y)
            for (int x = 0; x < b.Bild.width(); ++x)
                if (b.Bild.pixelColor(x, y) != QColor(Qt::white)) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, y);
                }
        ASSERT_GE(rechts, 0) << f.text << " " << f.format;
        // The centre is found with integer division, as DrawText is expected to place it.
        const int x0 = f.spalte == 0   ? r.Left
                       : f.spalte == 1 ? r.Left + (r.Width() - breite) / 2
                                       : r.Right - breite;
        const int y0 = f.reihe == 0   ? r.Top
                       : f.reihe == 1 ? r.Top + (r.Height() - hoehe) / 2
                                      : r.Bottom - hoehe;
        // One pixel of slack on each side allows for glyph side bearings.
        EXPECT_GE(links, x0 - 1) << f.format;
        EXPECT_LE(rechts, x0 + breite + 1) << f.format;
        EXPECT_GE(oben, y0) << f.format;
        // The ink begins a little below the top of the cell, so the top is only bounded to the
        // upper half.
        EXPECT_LE(oben, y0 + hoehe / 2) << f.format;
    }
}

// DrawEdge: each ring of the border in its colours (light top and left, dark bottom and right) on the
// sides the flags name, flat borders in one colour, and the middle in the button colour.
TEST(EnhCanvas, DrawEdgeRingeUndMitte) {
    // DrawEdge takes its colours from the application palette, so each role gets its own colour
    // here and the palette from before is set back at the end. EXPECT failures do not stop the
    // test, so the restore still runs.
    const QPalette vorher = QGuiApplication::palette();
    QPalette palette = vorher;
    const QColor licht(0, 200, 0), hervor(200, 0, 0), schatten(0, 0, 200), dunkel(200, 200, 0),
        knopf(200, 0, 200), weiss(Qt::white);
    palette.setColor(QPalette::Midlight, licht);
    palette.setColor(QPalette::Light, hervor);
    palette.setColor(QPalette::Dark, schatten);
    palette.setColor(QPalette::Shadow, dunkel);
    palette.setColor(QPalette::Button, knopf);
    QGuiApplication::setPalette(palette);
    struct Fall {
        unsigned kante;
        unsigned flags;
        // Pixels (0,0) and (9,9) of the outer ring, (1,1) and (8,8) of the inner one, (5,5) in the middle.
        QColor aussenOben, aussenUnten, innenOben, innenUnten, mitte;
    };
    // Raised edges are Midlight and Shadow outside, Light and Dark inside; sunken ones swap light
    // and dark. Etched and bump use one pair twice in opposite order. A flat border is one Dark
    // ring with the inner ring in the button colour. BDR_RAISEDOUTER on the top and left alone
    // draws only the outer ring there; the rest is the middle fill.
    const Fall faelle[] = {
        {EDGE_RAISED, BF_RECT | BF_MIDDLE, licht, dunkel, hervor, schatten, knopf},
        {EDGE_SUNKEN, BF_RECT | BF_MIDDLE, schatten, hervor, dunkel, licht, knopf},
        {EDGE_ETCHED, BF_RECT, schatten, hervor, hervor, schatten, weiss},
        {EDGE_BUMP, BF_RECT, licht, dunkel, dunkel, licht, weiss},
        {EDGE_RAISED, BF_RECT | BF_FLAT, schatten, schatten, knopf, knopf, weiss},
        {BDR_RAISEDOUTER, BF_TOP | BF_LEFT | BF_MIDDLE, licht, knopf, knopf, knopf, knopf},
    };
    for (const Fall& f : faelle) {
        TBildCanvas b(96);
        // The rectangle's right and bottom edges are exclusive, so pixel (10, 10) must stay white.
        b.Leinwand.DrawEdge(TRect{0, 0, 10, 10}, f.kante, f.flags);
        const std::string fall = std::to_string(f.kante) + "/" + std::to_string(f.flags);
        EXPECT_EQ(b.Bild.pixelColor(0, 0), f.aussenOben) << fall;
        EXPECT_EQ(b.Bild.pixelColor(9, 9), f.aussenUnten) << fall;
        EXPECT_EQ(b.Bild.pixelColor(1, 1), f.innenOben) << fall;
        EXPECT_EQ(b.Bild.pixelColor(8, 8), f.innenUnten) << fall;
        EXPECT_EQ(b.Bild.pixelColor(5, 5), f.mitte) << fall;
        EXPECT_EQ(b.Bild.pixelColor(10, 10), weiss) << fall;
    }
    QGuiApplication::setPalette(vorher);
}

TEST(TmpFont, InstalliertUndEntferntEineSchriftdatei) {
    TempOrdner tmp;
    const std::filesystem::path quelle = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    // ASSERT stops the test early when the font file is not installed on the machine.
    ASSERT_TRUE(std::filesystem::exists(quelle));
    std::filesystem::create_directories(tmp.Pfad() / "SYSTEM");
    // The copy is in lower case while Install is given upper case and backslashes; the test
    // expects Install to find it anyway.
    std::filesystem::copy_file(quelle, tmp.Pfad() / "SYSTEM" / "opnvsy.ttf");
    TTmpFont schrift;
    schrift.Install(tmp.Text() + "SYSTEM\\OPNVSY.TTF", tmp.Text() + "SYSTEM\\OPNVSY.FOT", true);
    EXPECT_TRUE(schrift.Installed);
    schrift.Remove();
    EXPECT_FALSE(schrift.Installed);
    // A missing file leaves the font uninstalled but its path is still kept in FontFile.
    schrift.Install(tmp.Text() + "SYSTEM\\FEHLT.TTF", tmp.Text() + "SYSTEM\\FEHLT.FOT", false);
    EXPECT_FALSE(schrift.Installed);
    EXPECT_EQ(schrift.FontFile, tmp.Text() + "SYSTEM\\FEHLT.TTF");
    tmp.Schreiben("SYSTEM/kaputt.ttf", "keine Schrift");
    // A file that exists but holds no font is not installed either.
    schrift.Install(tmp.Text() + "SYSTEM\\KAPUTT.TTF", "", false);
    EXPECT_FALSE(schrift.Installed);
}
