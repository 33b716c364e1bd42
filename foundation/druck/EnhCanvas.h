#pragma once
// TEnhCanvas: the drawing layer under every printout and several screen views. It wraps a TCanvas
// (foundation/druck/Canvas.h) and adds an optional metric mapping (one logical unit = 1/U cm on any device),
// font sizes in points, symbolic pen widths, grid lines drawn as filled shapes, text truncation and
// the output, measuring and block layout of texts with inline mark-up (foundation/druck/EnhString.h).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"

class TSpecialCharacters;

// End caps of grid lines.
constexpr int PS_ENDCAP_ROUND = 0;
constexpr int PS_ENDCAP_SQUARE = 256;
constexpr int PS_ENDCAP_FLAT = 512;

// Description of grid lines: colour (in its brush), width in logical units (at least 1), end cap.
class TGridPen {
public:
    TGridPen() = default;
    TBrush Brush{clBlack, bsSolid};
    int Width = 1;
    int EndCap = PS_ENDCAP_FLAT;
    void SetColor(TFarbe farbe) { Brush.Color = farbe; }
    void SetWidth(int breite) { Width = breite > 1 ? breite : 1; }
};

// The four corners of the filled part of a grid line of width breite from (x1, y1) to (x2, y2).
std::array<TPoint, 4> GridLinePolygon(int x1, int y1, int x2, int y2, int breite, int endCap);

// The ellipsis the truncations append: the single character 0x85 (Windows-1252) or three dots.
std::string Auslassungszeichen(bool ellipsenZeichen);

// One token of the word wrap of a block: text and 1-based start position; returns the token (empty
// when p > length) and sets p to the position after it.
std::string NextWrapToken(const std::string& text, int& p);

class TEnhCanvas {
public:
    explicit TEnhCanvas(TCanvas* canvas);
    TEnhCanvas(TCanvas* canvas, TSpecialCharacters* table);  // CreateWithSpecialCharacters
    ~TEnhCanvas();
    TEnhCanvas(const TEnhCanvas&) = delete;
    TEnhCanvas& operator=(const TEnhCanvas&) = delete;

    // Fields.
    TCanvas* Canvas = nullptr;  // not owned
    int MapMode = MM_TEXT;
    int WindowExtX = 1;
    int WindowExtY = 1;
    int ViewportExtX = 1;
    int ViewportExtY = 1;
    double FontScale = 1.0;
    int TextAlign = TA_BASELINE;
    TSpecialCharacters* SpecialCharacters = nullptr;  // not owned
    std::unique_ptr<TGridPen> GridPenRef;
    bool MetricMapping = false;
    TFarbe DefaultFontColor = clBlack;
    TFarbe DefaultBrushColor = clWhite;
    TBrushStyle DefaultBrushStyle = bsSolid;
    int MeasureRunDepth = 0;
    double DefaultLineSpacing = 1.0;
    double NextLineSpacing = 1.0;

    // State.
    QPainter* Handle() const;
    TFont& Font();
    TBrush& Brush();
    TPen& Pen();
    TGridPen& GridPen();
    int CopyMode() const;
    void SetCopyMode(int modus);
    TPoint PenPos() const;
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    int UnitsPerCmX() const;
    int UnitsPerCmY() const;
    void SetMapMode(int modus);
    void SetWindowExt(int x, int y);
    void SetViewportExt(int x, int y);
    void SetTextAlign(int flags);
    void SetMetricMapping(int unitsPerCm, double fontScale);
    void ApplyMapping();
    void SetDefaults(const TFont* font, const TBrush* brush);
    void BeginMeasureRun();
    void EndMeasureRun();

    // Conversions and fonts.
    int CmToUnitsX(double cm) const;
    int CmToUnitsY(double cm) const;
    int PointsToFontHeight(double punkte) const;
    double FontHeightToPoints(int hoehe) const;
    void SetFont(const std::string& name, TFontStyles stil, double punkte);
    double FontSize() const;
    void SetFontSize(double punkte);
    TTextMetric GetTextMetrics();
    int PenWidth() const;
    void SetPenWidth(int breite);

    // Drawing.
    void SetPixel(int x, int y, TFarbe farbe);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polygon(const std::vector<TPoint>& punkte);
    void Rectangle(int l, int t, int r, int b);
    void RoundRect(int l, int t, int r, int b, int eckeBreite, int eckeHoehe);
    void Ellipse(int l, int t, int r, int b);
    void Circle(int x, int y, int r);
    void FillRect(const TRect& rechteck);
    void DrawEdge(const TRect& rechteck, unsigned kante, unsigned flags);
    void Draw(int x, int y, const QImage& bild);
    void StretchDraw(const TRect& rechteck, const QImage& bild);
    void StretchDrawDIB(const TRect& rechteck, const QImage& bild);
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& rechteck, int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    int DrawText(const std::string& text, const TRect& rechteck, unsigned format);
    void TextOutRotated(int x, int y, const std::string& text, int winkel);
    void GridLine(int x1, int y1, int x2, int y2);
    void GridLineTo(int x, int y);
    void GridLineH(int x1, int y, int x2);
    void GridLineV(int x, int y1, int y2);
    void GridRectangle(int l, int t, int r, int b);
    bool TextAlignIs(int wert) const;
    std::string TruncateText(const std::string& text, int maxBreite, bool ellipsenZeichen);

    // Mark-up text (foundation/druck/EnhString.h).
    void EnhTextOut(int x, int y, const std::string& text);
    int EnhTextWidth(const std::string& text);
    // Word-wrapped block in r (in and out: right and bottom become the used extent); returns r.
    TRect EnhTextBlock(TRect& r, const std::string& text, bool nurMessen);
    std::string TruncateEnhText(const std::string& text, int maxBreite, bool ellipsenZeichen);
};
