/*
 * Implements the canvas wrapper. The state setters record the mapping mode, extents and text
 * alignment in fields and pass them on, and ApplyMapping, called before drawing and measuring,
 * reapplies them so a metric mapping stays in effect for every such call. Unit and font
 * conversions branch on MetricMapping between the window extent, taken as units per cm, and the
 * device resolution. Grid lines are drawn as a one-unit line plus a filled polygon and round caps,
 * with pen and brush restored by scope guards. Free helpers compute that polygon, the ellipsis and
 * the word-wrap tokens.
 */
#include "foundation/druck/EnhCanvas.h"

#include <algorithm>
#include <cmath>

#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/Runden.h"
#include "foundation/text/TextHelfer.h"

namespace {

// Letters for the wrap rule are ASCII letters, four listed single bytes, and every byte from 192
// up except 215 and 247.
bool IstBuchstabe(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c == 138 || c == 140 || c == 154 || c == 156) return true;
    return c >= 192 && c != 215 && c != 247;
}

}  // namespace

std::string Auslassungszeichen(bool zeichen) {
    return zeichen ? std::string("\x85") : std::string("...");
}

// theta is measured from the y axis (atan2 of dx over dy), so (a, b) is the half-width offset
// across the line and (c, d) the extension along it for square caps. E.g. (0,0)-(10,0) with width
// 4 and a flat cap gives a=0, b=2 and corners (0,-2), (10,-2), (10,2), (0,2); a square cap widens
// these to x = -2 and 12.
std::array<TPoint, 4> GridLinePolygon(int x1, int y1, int x2, int y2, int breite, int endCap) {
    const double h = breite / 2.0;
    const double e = endCap == PS_ENDCAP_SQUARE ? h : 0.0;
    const double theta = std::atan2(static_cast<double>(x2 - x1), static_cast<double>(y2 - y1));
    const double a = h * std::cos(theta), b = h * std::sin(theta);
    const double c = e * std::sin(theta), d = e * std::cos(theta);
    return {{{RundenInt(x1 + a - c), RundenInt(y1 - b - d)},
             {RundenInt(x2 + a + c), RundenInt(y2 - b + d)},
             {RundenInt(x2 - a + c), RundenInt(y2 + b + d)},
             {RundenInt(x1 - a - c), RundenInt(y1 + b - d)}}};
}

// A token is a lone leading CR or space, a word with its trailing space, a piece ending before a
// CR or an opening bracket, or a piece ending at a hyphen or slash after a letter. E.g. "Ab-cd ef"
// from p=1 gives "Ab-", then "cd ", then "ef" at the end.
std::string NextWrapToken(const std::string& text, int& p) {
    const int n = static_cast<int>(text.size());
    // A p outside 1..n gives an empty token, which the block layout reads as the end of the text.
    if (p < 1 || p > n) return {};
    // 1-based access.
    auto z = [&](int i) { return text[static_cast<std::size_t>(i - 1)]; };
    auto nimm = [&](int bis) {
        std::string token =
            text.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(bis - p + 1));
        p = bis + 1;
        return token;
    };
    for (int i = p;; ++i) {
        // Checked first, so z(i + 1) below never reads past the end.
        if (i == n) return nimm(n);
        if (i == p && (z(i) == '\r' || z(i) == ' ')) return nimm(i);
        if (z(i) == ' ') return nimm(i);
        const char naechstes = z(i + 1);
        // Breaking before a CR or an opening bracket puts it at the start of the next token.
        if (naechstes == '\r' || naechstes == '(' || naechstes == '[' || naechstes == '{') return nimm(i);
        if (i > p && (z(i) == '-' || z(i) == '/') && IstBuchstabe(static_cast<unsigned char>(z(i - 1))))
            return nimm(naechstes == ' ' ? i + 1 : i);
    }
}

// --- construction and state -----------------------------------------------------------------------

TEnhCanvas::TEnhCanvas(TCanvas* canvas) : Canvas(canvas) {
    // The canvas's current font colour and brush become the defaults; without a canvas they keep
    // their initial values.
    if (Canvas) SetDefaults(&Canvas->Font, &Canvas->Brush);
}

TEnhCanvas::TEnhCanvas(TCanvas* canvas, TSpecialCharacters* table) : TEnhCanvas(canvas) {
    SpecialCharacters = table;
}

TEnhCanvas::~TEnhCanvas() = default;

QPainter* TEnhCanvas::Handle() const {
    return Canvas ? Canvas->Painter() : nullptr;
}
TFont& TEnhCanvas::Font() {
    return Canvas->Font;
}
TBrush& TEnhCanvas::Brush() {
    return Canvas->Brush;
}
TPen& TEnhCanvas::Pen() {
    return Canvas->Pen;
}

TGridPen& TEnhCanvas::GridPen() {
    // The grid pen is created on first use, so every canvas starts with width 1 and flat caps.
    if (!GridPenRef) GridPenRef = std::make_unique<TGridPen>();
    return *GridPenRef;
}

int TEnhCanvas::CopyMode() const {
    return Canvas->CopyMode;
}
void TEnhCanvas::SetCopyMode(int modus) {
    Canvas->CopyMode = modus;
}
TPoint TEnhCanvas::PenPos() const {
    return Canvas->PenPos;
}
int TEnhCanvas::PixelsPerInchX() const {
    return Canvas->PixelsPerInchX();
}
int TEnhCanvas::PixelsPerInchY() const {
    return Canvas->PixelsPerInchY();
}

int TEnhCanvas::UnitsPerCmX() const {
    // Under metric mapping the window extent is the number of units per cm; otherwise it is device
    // pixels per cm, truncated, e.g. 300 dpi gives 118.
    if (MetricMapping) return Canvas->WindowExt().X;
    return static_cast<int>(PixelsPerInchX() / 2.54);
}

int TEnhCanvas::UnitsPerCmY() const {
    if (MetricMapping) return Canvas->WindowExt().Y;
    return static_cast<int>(PixelsPerInchY() / 2.54);
}

void TEnhCanvas::SetMapMode(int modus) {
    MapMode = modus;
    Canvas->SetMapMode(modus);
    // Only a return to MM_TEXT clears MetricMapping; other modes leave the flag as it is.
    if (modus == MM_TEXT) MetricMapping = false;
}

void TEnhCanvas::SetWindowExt(int x, int y) {
    WindowExtX = x;
    WindowExtY = y;
    Canvas->SetWindowExt(x, y);
}

void TEnhCanvas::SetViewportExt(int x, int y) {
    ViewportExtX = x;
    ViewportExtY = y;
    Canvas->SetViewportExt(x, y);
}

void TEnhCanvas::SetTextAlign(int flags) {
    TextAlign = flags;
    Canvas->SetTextAlign(flags);
}

// Maps unitsPerCm logical units isotropically onto one cm of device pixels, e.g. 100 units per cm
// at 600 dpi maps window 100 onto viewport 236.
void TEnhCanvas::SetMetricMapping(int unitsPerCm, double fontScale) {
    SetMapMode(MM_ISOTROPIC);
    SetWindowExt(unitsPerCm, unitsPerCm);
    SetViewportExt(RundenInt(PixelsPerInchX() / 2.54), RundenInt(PixelsPerInchY() / 2.54));
    FontScale = fontScale;
    MetricMapping = true;
    ApplyMapping();
}

// Without metric mapping, only the text alignment is reapplied.
void TEnhCanvas::ApplyMapping() {
    if (!Canvas) return;
    if (MetricMapping) {
        Canvas->SetMapMode(MapMode);
        Canvas->SetWindowExt(WindowExtX, WindowExtY);
        Canvas->SetViewportExt(ViewportExtX, ViewportExtY);
    }
    Canvas->SetTextAlign(TextAlign);
}

void TEnhCanvas::SetDefaults(const TFont* font, const TBrush* brush) {
    if (font) DefaultFontColor = font->Color;
    if (brush) {
        DefaultBrushColor = brush->Color;
        DefaultBrushStyle = brush->Style;
    }
}

// Measure runs nest by counting, and EndMeasureRun stops at zero, so an unmatched end does
// nothing.
void TEnhCanvas::BeginMeasureRun() {
    ++MeasureRunDepth;
}

void TEnhCanvas::EndMeasureRun() {
    if (MeasureRunDepth > 0) --MeasureRunDepth;
}

// --- conversions and fonts ------------------------------------------------------------------------

int TEnhCanvas::CmToUnitsX(double cm) const {
    // E.g. 10 cm at 600 dpi without mapping gives int(600 * 3.937) = 2362, truncated rather than
    // rounded.
    if (MetricMapping) return static_cast<int>(cm * UnitsPerCmX());
    return static_cast<int>(PixelsPerInchX() * (cm / 2.54));
}

int TEnhCanvas::CmToUnitsY(double cm) const {
    if (MetricMapping) return static_cast<int>(cm * UnitsPerCmY());
    return static_cast<int>(PixelsPerInchY() * (cm / 2.54));
}

int TEnhCanvas::PointsToFontHeight(double punkte) const {
    // Heights are stored negative, and with mapping FontScale enlarges the points, e.g. 12 pt at
    // 100 units per cm and scale 1 gives -RundenInt(42.33) = -42.
    if (MetricMapping) return -RundenInt(UnitsPerCmX() * (FontScale * punkte) * 2.54 / 72);
    return -RundenInt(PixelsPerInchX() * punkte / 72);
}

double TEnhCanvas::FontHeightToPoints(int hoehe) const {
    // This inverts PointsToFontHeight without rounding, so a size read back can differ from the
    // one set by a fraction of a point.
    if (MetricMapping) return -(hoehe * 72.0) / (UnitsPerCmX() * FontScale * 2.54);
    return -(hoehe * 72.0) / PixelsPerInchX();
}

void TEnhCanvas::SetFont(const std::string& name, TFontStyles stil, double punkte) {
    // SetFont always resets the alignment to baseline, whatever alignment was set before.
    SetTextAlign(TA_BASELINE);
    Font().Name = name;
    Font().Style = stil;
    if (punkte > 0) SetFontSize(punkte);
}

double TEnhCanvas::FontSize() const {
    if (MetricMapping) return FontHeightToPoints(Canvas->Font.Height);
    return Canvas->Font.Size();
}

void TEnhCanvas::SetFontSize(double punkte) {
    // Without mapping, the size is rounded to whole points, so a loop that subtracts one point
    // moves exactly one size down.
    if (MetricMapping)
        Font().Height = PointsToFontHeight(punkte);
    else
        Font().SetSize(RundenInt(punkte));
}

TTextMetric TEnhCanvas::GetTextMetrics() {
    return Canvas->GetTextMetrics();
}

int TEnhCanvas::PenWidth() const {
    return Canvas->Pen.Width;
}

// Negative widths are symbolic fractions of a cm (-1 = 1/75, -2 = 1/50, -3 = 1/25, -4 = 1/33),
// e.g. -2 at 100 units per cm gives 2. Any result below 1, including 0 and other negatives,
// becomes 1.
void TEnhCanvas::SetPenWidth(int breite) {
    int w = breite;
    switch (breite) {
        case -1:
            w = UnitsPerCmX() / 75;
            break;
        case -2:
            w = UnitsPerCmX() / 50;
            break;
        case -3:
            w = UnitsPerCmX() / 25;
            break;
        case -4:
            w = UnitsPerCmX() / 33;
            break;
        default:
            break;
    }
    Pen().Width = std::max(w, 1);
}

// --- drawing --------------------------------------------------------------------------------------

void TEnhCanvas::SetPixel(int x, int y, TFarbe farbe) {
    Canvas->SetPixel(x, y, farbe);
}

void TEnhCanvas::MoveTo(int x, int y) {
    ApplyMapping();
    Canvas->MoveTo(x, y);
}

void TEnhCanvas::LineTo(int x, int y) {
    ApplyMapping();
    Canvas->LineTo(x, y);
}

void TEnhCanvas::Polygon(const std::vector<TPoint>& punkte) {
    ApplyMapping();
    Canvas->Polygon(punkte);
}

void TEnhCanvas::Rectangle(int l, int t, int r, int b) {
    ApplyMapping();
    Canvas->Rectangle(l, t, r, b);
}

void TEnhCanvas::RoundRect(int l, int t, int r, int b, int eckeBreite, int eckeHoehe) {
    ApplyMapping();
    Canvas->RoundRect(l, t, r, b, eckeBreite, eckeHoehe);
}

void TEnhCanvas::Ellipse(int l, int t, int r, int b) {
    ApplyMapping();
    Canvas->Ellipse(l, t, r, b);
}

void TEnhCanvas::Circle(int x, int y, int r) {
    Ellipse(x - r, y - r, x + r, y + r);
}

void TEnhCanvas::FillRect(const TRect& rechteck) {
    ApplyMapping();
    Canvas->FillRect(rechteck);
}

void TEnhCanvas::DrawEdge(const TRect& rechteck, unsigned kante, unsigned flags) {
    ApplyMapping();
    Canvas->DrawEdge(rechteck, kante, flags);
}

void TEnhCanvas::Draw(int x, int y, const QImage& bild) {
    ApplyMapping();
    Canvas->Draw(x, y, bild);
}

void TEnhCanvas::StretchDraw(const TRect& rechteck, const QImage& bild) {
    ApplyMapping();
    Canvas->StretchDraw(rechteck, bild);
}

void TEnhCanvas::StretchDrawDIB(const TRect& rechteck, const QImage& bild) {
    // Pictures are device independent here: a picture without bits draws nothing.
    ApplyMapping();
    if (bild.isNull()) return;
    Canvas->StretchDraw(rechteck, bild);
}

void TEnhCanvas::TextOut(int x, int y, const std::string& text) {
    ApplyMapping();
    Canvas->TextOut(x, y, text);
}

void TEnhCanvas::TextRect(const TRect& rechteck, int x, int y, const std::string& text) {
    ApplyMapping();
    Canvas->TextRect(rechteck, x, y, text);
}

int TEnhCanvas::TextWidth(const std::string& text) {
    ApplyMapping();
    return Canvas->TextWidth(text);
}

int TEnhCanvas::TextHeight(const std::string& text) {
    ApplyMapping();
    return Canvas->TextHeight(text);
}

int TEnhCanvas::DrawText(const std::string& text, const TRect& rechteck, unsigned format) {
    ApplyMapping();
    // DrawText receives a copy, so the caller's rectangle is left unchanged.
    TRect kopie = rechteck;
    return Canvas->DrawText(text, kopie, format);
}

void TEnhCanvas::TextOutRotated(int x, int y, const std::string& text, int winkel) {
    Canvas->TextOutRotated(x, y, text, winkel);
}

void TEnhCanvas::GridLine(int x1, int y1, int x2, int y2) {
    TGridPen& gp = GridPen();
    const int w = gp.Width;
    {
        // The thin core line is drawn in the grid colour with a 1-unit pen, and the guard restores
        // the previous pen when the block ends.
        const TBeimVerlassen stiftZurueck([this, stift = Pen()] { Pen() = stift; });
        Pen().Color = gp.Brush.Color;
        Pen().Width = 1;
        MoveTo(x1, y1);
        LineTo(x2, y2);
        // Square and round caps also set the end pixel of the core line.
        if (gp.EndCap == PS_ENDCAP_SQUARE || gp.EndCap == PS_ENDCAP_ROUND) SetPixel(x2, y2, Pen().Color);
    }
    // Width 1 ends here; wider lines add the outline filled with the grid brush and no pen, so
    // only the fill is drawn.
    if (w <= 1) return;
    const TBeimVerlassen zurueck([this, pinsel = Brush(), stil = Pen().Style] {
        Pen().Style = stil;
        Brush() = pinsel;
    });
    Brush() = gp.Brush;
    Pen().Style = psClear;
    const auto ecken = GridLinePolygon(x1, y1, x2, y2, w, gp.EndCap);
    Polygon(std::vector<TPoint>(ecken.begin(), ecken.end()));
    // Round caps add circles of half the width, rounded, at both ends.
    if (gp.EndCap == PS_ENDCAP_ROUND) {
        const int r = RundenInt(w / 2.0);
        Circle(x1, y1, r);
        Circle(x2, y2, r);
    }
    // The pen position is left at the end point, so a following GridLineTo continues from there.
    MoveTo(x2, y2);
}

void TEnhCanvas::GridLineTo(int x, int y) {
    const TPoint p = PenPos();
    GridLine(p.X, p.Y, x, y);
}

void TEnhCanvas::GridLineH(int x1, int y, int x2) {
    GridLine(x1, y, x2, y);
}

void TEnhCanvas::GridLineV(int x, int y1, int y2) {
    GridLine(x, y1, x, y2);
}

void TEnhCanvas::GridRectangle(int l, int t, int r, int b) {
    TGridPen& gp = GridPen();
    // All four sides use square caps so the corners are filled; the caller's end cap is restored
    // on exit.
    const TBeimVerlassen endeZurueck([&gp, endCap = gp.EndCap] { gp.EndCap = endCap; });
    gp.EndCap = PS_ENDCAP_SQUARE;
    GridLine(l, t, r, t);
    GridLine(l, t, l, b);
    GridLine(l, b, r, b);
    GridLine(r, t, r, b);
}

// Alignment flags share bit groups: horizontal values are compared under mask 6, vertical ones
// under 24 and the update flag under 1. E.g. with TA_BASELINE | TA_RIGHT, TextAlignIs(TA_RIGHT) is
// true; unlisted values give false.
bool TEnhCanvas::TextAlignIs(int wert) const {
    int maske = 0;
    switch (wert) {
        case TA_LEFT:
        case TA_RIGHT:
        case TA_CENTER:
            maske = 6;
            break;
        case TA_UPDATECP:
            maske = 1;
            break;
        case TA_BOTTOM:
        case TA_BASELINE:
            maske = 24;
            break;
        default:
            return false;
    }
    return (TextAlign & maske) == wert;
}

// Drops one character at a time from the end until the text plus the ellipsis fits. It stops once
// one character is left, so the result can still be wider than maxBreite.
std::string TEnhCanvas::TruncateText(const std::string& text, int maxBreite, bool ellipsenZeichen) {
    if (TextWidth(text) <= maxBreite) return text;
    const std::string ellipse = Auslassungszeichen(ellipsenZeichen);
    std::string t = text;
    while (t.size() >= 2) {
        if (TextWidth(t + ellipse) <= maxBreite) break;
        t.pop_back();
    }
    return t + ellipse;
}
