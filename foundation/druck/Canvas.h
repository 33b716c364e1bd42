#pragma once
// A small drawing layer over QPainter that behaves like a device context: it keeps a current font,
// pen and brush, a pen position, a raster operation, a mapping mode with window and viewport extents
// and a text alignment, and it measures text in logical units. TEnhCanvas (foundation/druck/EnhCanvas.h)
// builds on it. Logic only: QtGui, no widgets.
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class QPainter;
class QPaintDevice;
class QFontMetricsF;

// Colour values (foundation/druck/Farben.h) are 0x00BBGGRR; negative values are system colours.
constexpr TFarbe clBlack = 0x000000;
constexpr TFarbe clWhite = 0xFFFFFF;
// System colours (negative values): the colour of the user's scheme with that index.
constexpr TFarbe clSystemFlag = static_cast<TFarbe>(0x80000000u);
constexpr TFarbe clBtnFace = clSystemFlag | 15;
constexpr TFarbe clBtnShadow = clSystemFlag | 16;
constexpr TFarbe clBtnText = clSystemFlag | 18;
constexpr TFarbe clBtnHighlight = clSystemFlag | 20;
constexpr TFarbe cl3DDkShadow = clSystemFlag | 21;
constexpr TFarbe cl3DLight = clSystemFlag | 22;
constexpr TFarbe clWindow = clSystemFlag | 5;
constexpr TFarbe clWindowText = clSystemFlag | 8;

// A colour value as a QColor; system colours come from the application palette, clNone is transparent.
QColor FarbeAlsQColor(TFarbe farbe);

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive, as everywhere in the drawing layer.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Font style set: bold 1, italic 2, underline 4, strike-out 8.
using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// A font: face name (the system's name; mapped to an installed stand-in only when it reaches Qt),
// height in logical units (negative: character height; positive: cell height), style set, colour.
// Size is in whole points at PixelsPerInch.
struct TFont {
    std::string Name = "Arial";
    int Height = -13;
    TFontStyles Style = 0;
    TFarbe Color = clBlack;
    int PixelsPerInch = 96;
    int Orientation = 0;  // tenths of a degree, counter-clockwise

    int Size() const;
    void SetSize(int punkte);
    friend bool operator==(const TFont&, const TFont&) = default;
};

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

struct TPen {
    TFarbe Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

struct TBrush {
    TFarbe Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

// Metrics of a font in logical units.
struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Text alignment flags.
constexpr int TA_NOUPDATECP = 0;
constexpr int TA_UPDATECP = 1;
constexpr int TA_LEFT = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;
constexpr int TA_TOP = 0;
constexpr int TA_BOTTOM = 8;
constexpr int TA_BASELINE = 24;

// Raster operations of the copy mode.
constexpr int cmSrcCopy = 0x00CC0020;
constexpr int cmSrcPaint = 0x00EE0086;
constexpr int cmSrcAnd = 0x008800C6;
constexpr int cmSrcInvert = 0x00660046;
constexpr int cmNotSrcCopy = 0x00330008;

// DrawText format flags.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// DrawEdge edges and flags.
constexpr unsigned BDR_RAISEDOUTER = 0x1;
constexpr unsigned BDR_SUNKENOUTER = 0x2;
constexpr unsigned BDR_RAISEDINNER = 0x4;
constexpr unsigned BDR_SUNKENINNER = 0x8;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr unsigned BF_LEFT = 0x1;
constexpr unsigned BF_TOP = 0x2;
constexpr unsigned BF_RIGHT = 0x4;
constexpr unsigned BF_BOTTOM = 0x8;
constexpr unsigned BF_RECT = 0xF;
constexpr unsigned BF_MIDDLE = 0x800;
constexpr unsigned BF_FLAT = 0x4000;
constexpr unsigned BF_MONO = 0x8000;

// The drawing surface. Either over a painter that someone else has begun (a paint event), or over a
// device with a painter of its own that Begin starts and End finishes (bitmaps, the printer). Without
// an active painter everything measures and nothing draws.
class TCanvas {
public:
    explicit TCanvas(QPainter* painter);                                // not owned; must be active
    explicit TCanvas(QPaintDevice* geraet, bool jetztBeginnen = true);  // device not owned
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Own painter on the device (no effect over a foreign painter).
    bool Begin();
    void End();
    QPainter* Painter() const;  // none when not drawing
    QPaintDevice* Device() const { return geraet_; }

    TFont Font;
    TPen Pen;
    TBrush Brush;
    TPoint PenPos;
    int CopyMode = cmSrcCopy;

    // Device-context state.
    int MapMode() const { return mapMode_; }
    TPoint WindowExt() const { return windowExt_; }
    TPoint ViewportExt() const { return viewportExt_; }
    int TextAlign() const { return textAlign_; }
    void SetMapMode(int modus);
    void SetWindowExt(int x, int y);
    void SetViewportExt(int x, int y);
    void SetTextAlign(int flags);

    int PixelsPerInchX() const;
    int PixelsPerInchY() const;

    // Logical point to device pixels and back.
    QPointF ZuGeraet(double x, double y) const;
    QPointF ZuLogisch(double x, double y) const;

    // Text in the current font, logical units.
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    TTextMetric GetTextMetrics();

    void SetPixel(int x, int y, TFarbe farbe);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polygon(const std::vector<TPoint>& punkte);
    void Rectangle(int l, int t, int r, int b);
    void RoundRect(int l, int t, int r, int b, int eckeBreite, int eckeHoehe);
    void Ellipse(int l, int t, int r, int b);
    void FillRect(const TRect& rechteck);
    void DrawEdge(const TRect& rechteck, unsigned kante, unsigned flags);
    void Draw(int x, int y, const QImage& bild);
    void StretchDraw(const TRect& rechteck, const QImage& bild);
    // Writes text at (x, y) under the text alignment; a brush that is not clear fills the text cell.
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& rechteck, int x, int y, const std::string& text);
    // Text written at an angle (tenths of a degree, counter-clockwise) around (x, y).
    void TextOutRotated(int x, int y, const std::string& text, int winkel);
    // Formatted text; returns the height of the text; DT_CALCRECT measures only and sets the rectangle.
    int DrawText(const std::string& text, TRect& rechteck, unsigned format);

    // The Qt font for the current font (cached).
    const QFont& QtFont();

private:
    const QFontMetricsF& Metrik();
    double SkalaX() const;
    double SkalaY() const;
    QPoint GeraetePunkt(int x, int y) const;
    QRect GeraeteRechteck(int l, int t, int r, int b) const;
    int StiftBreiteGeraet() const;
    // Device pixels, copy mode, pen and brush on the painter.
    void GeraeteZustand(QPainter& p);
    // Left edge of a text of the given width under the text alignment, and its baseline.
    double TextAusrichten(double x, double y, int breite, double& grundlinie);
    void TextZeichnen(QPainter& p, double links, double grundlinie, const QString& text, int breite);

    QPainter* fremd_ = nullptr;
    std::unique_ptr<QPainter> eigen_;
    QPaintDevice* geraet_ = nullptr;

    int mapMode_ = MM_TEXT;
    TPoint windowExt_{1, 1};
    TPoint viewportExt_{1, 1};
    int textAlign_ = TA_TOP;

    // Cache of the Qt font and its metrics for the font last used.
    std::optional<TFont> cacheSchrift_;
    QFont cacheQFont_;
    std::unique_ptr<QFontMetricsF> cacheMetrik_;
    std::optional<TTextMetric> cacheTm_;
};
