/*
 * A canvas in the manner of the Windows GDI, built on QPainter. TCanvas keeps the pen, brush,
 * font, pen position, mapping mode and text alignment. Each drawing call converts its logical
 * coordinates to device pixels through SkalaX and SkalaY and paints between save and restore. The
 * painter is either borrowed (fremd_) or owned and begun on a device (eigen_); without an active
 * painter the drawing calls do nothing. The font becomes a cached QFont with cached metrics and
 * TTextMetric, and DrawText splits, wraps and places lines that it hands to TextOut.
 */
#include "foundation/druck/Canvas.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"

namespace {

// Maps a system colour index to a role of the application palette. Any index not listed gives the
// window colour, and without a GUI application every index gives grey.
QColor SystemFarbe(int index) {
    if (qGuiApp == nullptr) return QColor(Qt::gray);
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
        case 5:
            return pal.color(QPalette::Base);
        case 8:
            return pal.color(QPalette::Text);
        case 13:
            return pal.color(QPalette::Highlight);
        case 14:
            return pal.color(QPalette::HighlightedText);
        case 15:
            return pal.color(QPalette::Button);
        case 16:
            return pal.color(QPalette::Dark);
        case 18:
            return pal.color(QPalette::ButtonText);
        case 20:
            return pal.color(QPalette::Light);
        case 21:
            return pal.color(QPalette::Shadow);
        case 22:
            return pal.color(QPalette::Midlight);
        case 24:
            return pal.color(QPalette::ToolTipBase);
        case 23:
            return pal.color(QPalette::ToolTipText);
        default:
            return pal.color(QPalette::Window);
    }
}

// The width arrives in device pixels, and anything below 1 is raised to 1; psClear gives no
// outline at all.
QPen QtStift(const TPen& pen, int geraeteBreite) {
    if (pen.Style == psClear) return QPen(Qt::NoPen);
    QPen p(FarbeAlsQColor(pen.Color));
    p.setWidth(std::max(1, geraeteBreite));
    switch (pen.Style) {
        case psDash:
            p.setStyle(Qt::DashLine);
            break;
        case psDot:
            p.setStyle(Qt::DotLine);
            break;
        case psDashDot:
            p.setStyle(Qt::DashDotLine);
            break;
        case psDashDotDot:
            p.setStyle(Qt::DashDotDotLine);
            break;
        default:
            p.setStyle(Qt::SolidLine);
            break;
    }
    // Wide pens get round caps and joins, one-pixel pens square caps and miter joins.
    if (geraeteBreite > 1) {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    } else {
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
    }
    return p;
}

QBrush QtPinsel(const TBrush& brush) {
    const QColor c = FarbeAlsQColor(brush.Color);
    switch (brush.Style) {
        case bsClear:
            return QBrush(Qt::NoBrush);
        case bsHorizontal:
            return QBrush(c, Qt::HorPattern);
        case bsVertical:
            return QBrush(c, Qt::VerPattern);
        case bsFDiagonal:
            return QBrush(c, Qt::FDiagPattern);
        case bsBDiagonal:
            return QBrush(c, Qt::BDiagPattern);
        case bsCross:
            return QBrush(c, Qt::CrossPattern);
        case bsDiagCross:
            return QBrush(c, Qt::DiagCrossPattern);
        default:
            return QBrush(c);
    }
}

// Any copy mode not listed draws with ordinary source-over blending.
QPainter::CompositionMode Zusammensetzung(int copyMode) {
    switch (copyMode) {
        case cmSrcPaint:
            return QPainter::RasterOp_SourceOrDestination;
        case cmSrcAnd:
            return QPainter::RasterOp_SourceAndDestination;
        case cmSrcInvert:
            return QPainter::RasterOp_SourceXorDestination;
        case cmNotSrcCopy:
            return QPainter::RasterOp_NotSource;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

// Removes the "&" prefix marks of DrawText ("&&" stands for one "&").
std::string OhnePraefix(const std::string& text) {
    // For example, "&Datei && Ende" becomes "Datei & Ende", and a single "&" at the very end
    // disappears.
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') r += '&', ++i;
            continue;
        }
        r += text[i];
    }
    return r;
}

// The text DrawText writes: without the prefix marks unless DT_NOPREFIX, with DT_EXPANDTABS each tab as
// eight blanks.
std::string DrawTextVorbereiten(const std::string& text, unsigned format) {
    // Prefix marks are removed before tabs are expanded, and each tab becomes exactly eight blanks
    // whatever its column.
    std::string t = (format & DT_NOPREFIX) ? text : OhnePraefix(text);
    if (!(format & DT_EXPANDTABS)) return t;
    std::string e;
    for (char c : t) {
        if (c == '\t')
            e.append(8, ' ');
        else
            e += c;
    }
    return e;
}

void LeerzeichenAmEndeWeg(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

// A line broken at blanks into lines no wider than the width (a word wider than it stands alone), without
// blanks at their ends.
void AnLeerzeichenUmbrechen(TCanvas& canvas, const std::string& z, int maxBreite,
                            std::vector<std::string>& zeilen) {
    std::string aktuell;
    std::size_t i = 0;
    while (i < z.size()) {
        // Each word keeps its trailing blank so that joined words keep their spacing; only the
        // width test and the finished line drop it.
        std::size_t ende = z.find(' ', i);
        ende = ende == std::string::npos ? z.size() : ende + 1;
        const std::string wort = z.substr(i, ende - i);
        std::string probe = aktuell + wort;
        LeerzeichenAmEndeWeg(probe);
        // A word never moves to a new line while the current line is empty, so a word wider than
        // maxBreite stands alone. If every character were one unit wide, "aa bb cc" with room for
        // 5 would give "aa bb" and "cc".
        if (!aktuell.empty() && canvas.TextWidth(probe) > maxBreite) {
            LeerzeichenAmEndeWeg(aktuell);
            zeilen.push_back(aktuell);
            aktuell = wort;
        } else {
            aktuell += wort;
        }
        i = ende;
    }
    LeerzeichenAmEndeWeg(aktuell);
    zeilen.push_back(aktuell);
}

// The lines of a DrawText text: with DT_SINGLELINE one, its line breaks as blanks; else split at CR, LF
// and CR LF, and with DT_WORDBREAK a line wider than the width broken at blanks.
std::vector<std::string> DrawTextZeilen(TCanvas& canvas, const std::string& t, unsigned format,
                                        int maxBreite) {
    std::vector<std::string> zeilen;
    // CR and LF are replaced one after the other, so CR LF gives two blanks.
    if (format & DT_SINGLELINE) {
        std::string z = t;
        std::replace(z.begin(), z.end(), '\r', ' ');
        std::replace(z.begin(), z.end(), '\n', ' ');
        zeilen.push_back(z);
        return zeilen;
    }
    auto zeileHinzu = [&](const std::string& z) {
        if (!(format & DT_WORDBREAK) || canvas.TextWidth(z) <= maxBreite)
            zeilen.push_back(z);
        else
            AnLeerzeichenUmbrechen(canvas, z, maxBreite, zeilen);
    };
    std::size_t i = 0;
    while (true) {
        const std::size_t ende = t.find_first_of("\r\n", i);
        if (ende == std::string::npos) {
            zeileHinzu(t.substr(i));
            break;
        }
        zeileHinzu(t.substr(i, ende - i));
        // CR LF counts as one break, and a lone CR or LF as one each. A text ending in a break
        // yields a final empty line, so "a\r\n" gives "a" and "".
        i = ende + ((t[ende] == '\r' && ende + 1 < t.size() && t[ende + 1] == '\n') ? 2 : 1);
    }
    return zeilen;
}

// The top of the text block: a single line may sit at the bottom or in the middle of the rectangle.
int DrawTextOben(const TRect& rechteck, int hoehe, unsigned format) {
    // Vertical placement applies only to single-line text; a block of several lines always starts
    // at the top.
    if (!(format & DT_SINGLELINE)) return rechteck.Top;
    if (format & DT_BOTTOM) return rechteck.Bottom - hoehe;
    if (format & DT_VCENTER) return rechteck.Top + (rechteck.Height() - hoehe) / 2;
    return rechteck.Top;
}

// The left edge of a line of the width: at the left, right or centre of the rectangle.
int DrawTextLinks(const TRect& rechteck, int breite, unsigned format) {
    if (format & DT_RIGHT) return rechteck.Right - breite;
    if (format & DT_CENTER) return rechteck.Left + (rechteck.Width() - breite) / 2;
    return rechteck.Left;
}

// One ring of a DrawEdge border on the sides the flags name: light colour top and left, dark colour bottom
// and right; the rectangle shrinks by it.
void KantenRing(QPainter& p, QRect& g, unsigned flags, const QColor& hell, const QColor& dunkel) {
    // An empty rectangle draws nothing and stays unchanged, so every later ring on it is skipped
    // as well.
    if (g.width() <= 0 || g.height() <= 0) return;
    // The horizontal lines span the full width and the vertical ones the full height, so corners
    // are painted twice. The dark lines come last, so the top-right and bottom-left corners end up
    // dark.
    if (flags & BF_TOP) p.fillRect(QRect(g.left(), g.top(), g.width(), 1), hell);
    if (flags & BF_LEFT) p.fillRect(QRect(g.left(), g.top(), 1, g.height()), hell);
    if (flags & BF_BOTTOM) p.fillRect(QRect(g.left(), g.bottom(), g.width(), 1), dunkel);
    if (flags & BF_RIGHT) p.fillRect(QRect(g.right(), g.top(), 1, g.height()), dunkel);
    if (flags & BF_TOP) g.setTop(g.top() + 1);
    if (flags & BF_LEFT) g.setLeft(g.left() + 1);
    if (flags & BF_BOTTOM) g.setBottom(g.bottom() - 1);
    if (flags & BF_RIGHT) g.setRight(g.right() - 1);
}

}  // namespace

QColor FarbeAlsQColor(TFarbe farbe) {
    // clNone is transparent, a negative value names a system colour by its low byte, and every
    // other value is split by FarbeZuRGB.
    if (farbe == clNone) return QColor(Qt::transparent);
    if (farbe < 0) return SystemFarbe(farbe & 0xFF);
    int r = 0, g = 0, b = 0;
    FarbeZuRGB(farbe, r, g, b);
    return QColor(r, g, b);
}

// --- TFont ----------------------------------------------------------------------------------------

int TFont::Size() const {
    // A negative Height is the em size in pixels. For example, Height -11 at 96 dpi gives 11 * 72
    // / 96 = 8.25, which rounds to 8 points.
    if (PixelsPerInch <= 0) return 0;
    return RundenInt(-static_cast<double>(Height) * 72.0 / PixelsPerInch);
}

void TFont::SetSize(int punkte) {
    // Uses the current PixelsPerInch, so it must be set first. For example, SetSize(8) at 96 dpi
    // stores Height = -round(10.667) = -11.
    Height = -RundenInt(static_cast<double>(punkte) * PixelsPerInch / 72.0);
}

// --- TCanvas --------------------------------------------------------------------------------------

TCanvas::TCanvas(QPainter* painter) : fremd_(painter), geraet_(painter ? painter->device() : nullptr) {
    // The resolution is set before SetSize, because SetSize converts points with it.
    Font.PixelsPerInch = PixelsPerInchY();
    Font.SetSize(8);
}

TCanvas::TCanvas(QPaintDevice* geraet, bool jetztBeginnen) : geraet_(geraet) {
    Font.PixelsPerInch = PixelsPerInchY();
    Font.SetSize(8);
    if (jetztBeginnen) Begin();
}

TCanvas::~TCanvas() {
    End();
}

bool TCanvas::Begin() {
    // A borrowed painter is never begun or ended here; its own active state is the answer.
    if (fremd_) return fremd_->isActive();
    if (!geraet_) return false;
    // The owned painter is created on first use and reused for later Begin calls; End only ends
    // it.
    if (!eigen_) eigen_ = std::make_unique<QPainter>();
    if (eigen_->isActive()) return true;
    return eigen_->begin(geraet_);
}

void TCanvas::End() {
    if (eigen_ && eigen_->isActive()) eigen_->end();
}

QPainter* TCanvas::Painter() const {
    if (fremd_) return fremd_->isActive() ? fremd_ : nullptr;
    if (eigen_ && eigen_->isActive()) return eigen_.get();
    return nullptr;
}

void TCanvas::SetMapMode(int modus) {
    mapMode_ = modus;
}
void TCanvas::SetWindowExt(int x, int y) {
    windowExt_ = {x, y};
}
void TCanvas::SetViewportExt(int x, int y) {
    viewportExt_ = {x, y};
}
void TCanvas::SetTextAlign(int flags) {
    textAlign_ = flags;
}

int TCanvas::PixelsPerInchX() const {
    return geraet_ ? geraet_->logicalDpiX() : 96;
}
int TCanvas::PixelsPerInchY() const {
    return geraet_ ? geraet_->logicalDpiY() : 96;
}

double TCanvas::SkalaX() const {
    // MM_TEXT or an unset window extent means one logical unit per device pixel. Otherwise, for
    // example, a viewport of 600 over a window of 1000 gives 0.6.
    if (mapMode_ == MM_TEXT || windowExt_.X == 0) return 1.0;
    return static_cast<double>(viewportExt_.X) / windowExt_.X;
}

double TCanvas::SkalaY() const {
    if (mapMode_ == MM_TEXT || windowExt_.Y == 0) return 1.0;
    return static_cast<double>(viewportExt_.Y) / windowExt_.Y;
}

QPointF TCanvas::ZuGeraet(double x, double y) const {
    return {x * SkalaX(), y * SkalaY()};
}

QPointF TCanvas::ZuLogisch(double x, double y) const {
    return {x / SkalaX(), y / SkalaY()};
}

QPoint TCanvas::GeraetePunkt(int x, int y) const {
    // Each coordinate is rounded on its own; at scale 0.6, 25 becomes 15.
    return {RundenInt(x * SkalaX()), RundenInt(y * SkalaY())};
}

QRect TCanvas::GeraeteRechteck(int l, int t, int r, int b) const {
    // The corners are ordered first, so a rectangle given right to left or bottom up still gets a
    // non-negative size; its width is right - left, which leaves out the right and bottom edges.
    const QPoint a = GeraetePunkt(std::min(l, r), std::min(t, b));
    const QPoint e = GeraetePunkt(std::max(l, r), std::max(t, b));
    return {a.x(), a.y(), e.x() - a.x(), e.y() - a.y()};
}

int TCanvas::StiftBreiteGeraet() const {
    // A width of 0 or below is a one-pixel pen at any scale. Otherwise the width is scaled by the
    // horizontal factor and kept at least 1.
    if (Pen.Width <= 0) return 1;
    return std::max(1, RundenInt(Pen.Width * SkalaX()));
}

// --- fonts ----------------------------------------------------------------------------------------

const QFont& TCanvas::QtFont() {
    // The cache compares all four inputs of the conversion. The colour is not one of them, because
    // it is set on the pen when text is drawn.
    if (cacheSchrift_ && cacheSchrift_->Name == Font.Name && cacheSchrift_->Height == Font.Height &&
        cacheSchrift_->Style == Font.Style && cacheSchrift_->PixelsPerInch == Font.PixelsPerInch)
        return cacheQFont_;
    QFont f(QtSchriftName(Font.Name));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setBold((Font.Style & fsBold) != 0);
    f.setItalic((Font.Style & fsItalic) != 0);
    f.setUnderline((Font.Style & fsUnderline) != 0);
    f.setStrikeOut((Font.Style & fsStrikeOut) != 0);
    int em = 0;
    if (Font.Height < 0) {
        em = -Font.Height;
    } else if (Font.Height > 0) {
        // A positive height is the cell height: ascent plus descent.
        f.setPixelSize(1000);
        const QFontMetricsF m(f);
        const double zelle = m.ascent() + m.descent();
        em = zelle > 0 ? RundenInt(Font.Height * 1000.0 / zelle) : Font.Height;
    } else {
        // A height of 0 falls back to 8 points at the font's resolution, for example 11 pixels at
        // 96 dpi.
        em = RundenInt(8.0 * Font.PixelsPerInch / 72.0);
    }
    f.setPixelSize(std::max(1, em));
    cacheQFont_ = f;
    cacheSchrift_ = Font;
    // A new QFont makes the cached metrics stale, so both caches are dropped here and rebuilt on
    // demand.
    cacheMetrik_.reset();
    cacheTm_.reset();
    return cacheQFont_;
}

const QFontMetricsF& TCanvas::Metrik() {
    // Called for its side effect: it refreshes cacheQFont_ and clears cacheMetrik_ whenever Font
    // has changed.
    QtFont();
    if (!cacheMetrik_) cacheMetrik_ = std::make_unique<QFontMetricsF>(cacheQFont_);
    return *cacheMetrik_;
}

int TCanvas::TextWidth(const std::string& text) {
    if (text.empty()) return 0;
    return RundenInt(Metrik().horizontalAdvance(AnsiZuQString(text)));
}

int TCanvas::TextHeight(const std::string&) {
    return GetTextMetrics().tmHeight;
}

TTextMetric TCanvas::GetTextMetrics() {
    // Metrik() comes before the cache check because it resets cacheTm_ when the font has changed.
    const QFontMetricsF& m = Metrik();
    if (cacheTm_) return *cacheTm_;
    TTextMetric tm;
    tm.tmAscent = RundenInt(m.ascent());
    tm.tmDescent = RundenInt(m.descent());
    // The height is the rounded ascent plus the rounded descent, not the rounded sum. Internal
    // leading is whatever the height exceeds the em pixel size by, and never below 0.
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - cacheQFont_.pixelSize());
    tm.tmExternalLeading = std::max(0, RundenInt(m.leading()));
    tm.tmAveCharWidth = RundenInt(m.averageCharWidth());
    tm.tmMaxCharWidth = RundenInt(m.maxWidth());
    cacheTm_ = tm;
    return tm;
}

// --- drawing --------------------------------------------------------------------------------------

void TCanvas::GeraeteZustand(QPainter& p) {
    // The transform is reset because GeraetePunkt has already converted the shapes to device
    // pixels; antialiasing is off so that edges fall on whole pixels.
    p.resetTransform();
    p.setCompositionMode(Zusammensetzung(CopyMode));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QtStift(Pen, StiftBreiteGeraet()));
    p.setBrush(QtPinsel(Brush));
}

void TCanvas::SetPixel(int x, int y, TFarbe farbe) {
    QPainter* p = Painter();
    if (!p) return;
    p->save();
    p->resetTransform();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The pixel is painted with plain source-over whatever CopyMode is, and the painter state is
    // restored afterwards.
    p->fillRect(QRect(GeraetePunkt(x, y), QSize(1, 1)), FarbeAlsQColor(farbe));
    p->restore();
}

void TCanvas::MoveTo(int x, int y) {
    PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    QPainter* p = Painter();
    // The pen position moves to the end point even when nothing is drawn.
    const TPoint von = PenPos;
    PenPos = {x, y};
    if (!p || Pen.Style == psClear) return;
    p->save();
    GeraeteZustand(*p);
    const QPoint a = GeraetePunkt(von.X, von.Y);
    const QPoint b = GeraetePunkt(x, y);
    if (StiftBreiteGeraet() > 1) {
        p->drawLine(a, b);
    } else {
        // A thin line covers its start point and stops one pixel short of its end point.
        const int dx = b.x() - a.x(), dy = b.y() - a.y();
        const int n = std::max(std::abs(dx), std::abs(dy));
        if (n > 0) {
            // For example, from (0,0) to (10,4): n is 10 and the line ends at (9, round(3.6)) =
            // (9,4). Two equal points give n 0 and draw nothing.
            const QPoint vorEnde(a.x() + RundenInt(static_cast<double>(n - 1) * dx / n),
                                 a.y() + RundenInt(static_cast<double>(n - 1) * dy / n));
            p->drawLine(a, vorEnde);
        }
    }
    p->restore();
}

void TCanvas::Polygon(const std::vector<TPoint>& punkte) {
    QPainter* p = Painter();
    if (!p || punkte.empty()) return;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(punkte.size()));
    for (const TPoint& pt : punkte) poly << GeraetePunkt(pt.X, pt.Y);
    p->save();
    GeraeteZustand(*p);
    // With psClear, GeraeteZustand has already set no pen, so the brush alone fills the polygon.
    if (Pen.Style == psClear) {
        p->drawPolygon(poly);
    } else {
        // Fill first, then the outline with the pen.
        p->setPen(Qt::NoPen);
        p->drawPolygon(poly);
        p->setPen(QtStift(Pen, StiftBreiteGeraet()));
        p->setBrush(Qt::NoBrush);
        p->drawPolygon(poly);
    }
    p->restore();
}

void TCanvas::Rectangle(int l, int t, int r, int b) {
    QPainter* p = Painter();
    if (!p) return;
    const QRect g = GeraeteRechteck(l, t, r, b);
    p->save();
    GeraeteZustand(*p);
    // The fill covers the whole device rectangle, and the outline is drawn on top of it
    // afterwards.
    if (Brush.Style != bsClear) p->fillRect(g, QtPinsel(Brush));
    if (Pen.Style != psClear && g.width() > 0 && g.height() > 0) {
        const int w = StiftBreiteGeraet();
        QPen stift = QtStift(Pen, w);
        stift.setJoinStyle(Qt::MiterJoin);
        p->setPen(stift);
        p->setBrush(Qt::NoBrush);
        // The outline lies inside the rectangle, which excludes its right and bottom edges.
        const double h = w / 2.0;
        // For example, width 3 on a 10-pixel rectangle at 0: the path runs from 1 to 8, so the
        // stroke spans -0.5 to 2.5 and 6.5 to 9.5, covering pixels 0 to 9.
        p->drawRect(QRectF(g.left() + h - 0.5, g.top() + h - 0.5, g.width() - w, g.height() - w));
    }
    p->restore();
}

void TCanvas::RoundRect(int l, int t, int r, int b, int eckeBreite, int eckeHoehe) {
    QPainter* p = Painter();
    if (!p) return;
    const QRect g = GeraeteRechteck(l, t, r, b);
    const QPointF ecke = ZuGeraet(eckeBreite, eckeHoehe);
    p->save();
    GeraeteZustand(*p);
    // The corner sizes are full ellipse diameters, halved into Qt's radii; the -1 keeps the shape
    // off the excluded right and bottom edges.
    p->drawRoundedRect(QRectF(g.left(), g.top(), g.width() - 1, g.height() - 1), std::abs(ecke.x()) / 2,
                       std::abs(ecke.y()) / 2);
    p->restore();
}

void TCanvas::Ellipse(int l, int t, int r, int b) {
    QPainter* p = Painter();
    if (!p) return;
    const QRect g = GeraeteRechteck(l, t, r, b);
    p->save();
    GeraeteZustand(*p);
    p->drawEllipse(QRectF(g.left(), g.top(), g.width() - 1, g.height() - 1));
    p->restore();
}

void TCanvas::FillRect(const TRect& rechteck) {
    QPainter* p = Painter();
    if (!p || Brush.Style == bsClear) return;
    p->save();
    GeraeteZustand(*p);
    p->fillRect(GeraeteRechteck(rechteck.Left, rechteck.Top, rechteck.Right, rechteck.Bottom),
                QtPinsel(Brush));
    p->restore();
}

void TCanvas::DrawEdge(const TRect& rechteck, unsigned kante, unsigned flags) {
    QPainter* p = Painter();
    if (!p) return;
    QRect g = GeraeteRechteck(rechteck.Left, rechteck.Top, rechteck.Right, rechteck.Bottom);
    p->save();
    GeraeteZustand(*p);
    // BF_FLAT or BF_MONO draw each ring in one colour instead of a light and dark pair.
    const bool flach = (flags & (BF_FLAT | BF_MONO)) != 0;
    auto ring = [&](const QColor& hell, const QColor& dunkel) { KantenRing(*p, g, flags, hell, dunkel); };
    const QColor licht = SystemFarbe(22), hervor = SystemFarbe(20), schatten = SystemFarbe(16),
                 dunkel = SystemFarbe(21);
    if (flach) {
        // Rings are drawn outer first. Each shrinks g by one pixel on the flagged sides, so the
        // inner ring sits inside the outer one and BF_MIDDLE fills what is left.
        if (kante & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) ring(schatten, schatten);
        if (kante & (BDR_RAISEDINNER | BDR_SUNKENINNER)) ring(SystemFarbe(15), SystemFarbe(15));
    } else {
        // When both bits of a ring are set, raised wins over sunken.
        if (kante & BDR_RAISEDOUTER)
            ring(licht, dunkel);
        else if (kante & BDR_SUNKENOUTER)
            ring(schatten, hervor);
        if (kante & BDR_RAISEDINNER)
            ring(hervor, schatten);
        else if (kante & BDR_SUNKENINNER)
            ring(dunkel, licht);
    }
    if ((flags & BF_MIDDLE) && g.width() > 0 && g.height() > 0) p->fillRect(g, SystemFarbe(15));
    p->restore();
}

void TCanvas::Draw(int x, int y, const QImage& bild) {
    if (bild.isNull()) return;
    // Draws at natural size: the target is the picture's own width and height in logical units, so
    // a scaled mapping scales the picture too.
    StretchDraw(TRect{x, y, x + bild.width(), y + bild.height()}, bild);
}

void TCanvas::StretchDraw(const TRect& rechteck, const QImage& bild) {
    QPainter* p = Painter();
    if (!p || bild.isNull()) return;
    p->save();
    GeraeteZustand(*p);
    // Smooth scaling is switched on only for pictures, after GeraeteZustand has turned
    // antialiasing off.
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(GeraeteRechteck(rechteck.Left, rechteck.Top, rechteck.Right, rechteck.Bottom), bild);
    p->restore();
}

// --- text -----------------------------------------------------------------------------------------

double TCanvas::TextAusrichten(double x, double y, int breite, double& grundlinie) {
    const TTextMetric tm = GetTextMetrics();
    double links = x;
    // The horizontal bits are masked out with TA_CENTER. Right alignment ends the text at x, and
    // centre places it around x; for example, x 100 and width 40 give 60 for right and 80 for
    // centre.
    switch (textAlign_ & TA_CENTER) {
        case TA_RIGHT:
            links = x - breite;
            break;
        case TA_CENTER:
            links = x - breite / 2.0;
            break;
        default:
            break;
    }
    // Top alignment, the default, puts the baseline one ascent below y; bottom alignment puts it
    // one descent above y.
    switch (textAlign_ & TA_BASELINE) {
        case TA_BASELINE:
            grundlinie = y;
            break;
        case TA_BOTTOM:
            grundlinie = y - tm.tmDescent;
            break;
        default:
            grundlinie = y + tm.tmAscent;
            break;
    }
    return links;
}

void TCanvas::TextZeichnen(QPainter& p, double links, double grundlinie, const QString& text, int breite) {
    if (Brush.Style != bsClear) {
        const TTextMetric tm = GetTextMetrics();
        // The background box spans the ascent above and the descent below the baseline, over the
        // string's measured width.
        p.fillRect(QRectF(links, grundlinie - tm.tmAscent, breite, tm.tmHeight), QtPinsel(Brush));
    }
    p.setFont(QtFont());
    p.setPen(FarbeAlsQColor(Font.Color));
    p.drawText(QPointF(links, grundlinie), text);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    // With TA_UPDATECP the given x and y are ignored and the pen position is used instead.
    const bool cp = (textAlign_ & TA_UPDATECP) != 0;
    if (cp) x = PenPos.X, y = PenPos.Y;
    const int breite = TextWidth(text);
    QPainter* p = Painter();
    if (p && !text.empty()) {
        double grundlinie = 0;
        const double links = TextAusrichten(x, y, breite, grundlinie);
        p->save();
        p->setCompositionMode(Zusammensetzung(CopyMode));
        // Text is drawn in logical units under a scaling transform, unlike shapes, so font pixel
        // sizes and metrics stay logical.
        p->setTransform(QTransform::fromScale(SkalaX(), SkalaY()));
        TextZeichnen(*p, links, grundlinie, AnsiZuQString(text), breite);
        p->restore();
    }
    // After the text the pen position moves to x + width when aligned left and to x - width when
    // aligned right; it stays put when centred.
    if (cp) {
        if ((textAlign_ & TA_CENTER) == TA_LEFT)
            PenPos.X = x + breite;
        else if ((textAlign_ & TA_CENTER) == TA_RIGHT)
            PenPos.X = x - breite;
    }
}

void TCanvas::TextRect(const TRect& rechteck, int x, int y, const std::string& text) {
    QPainter* p = Painter();
    if (!p) return;
    p->save();
    p->setTransform(QTransform::fromScale(SkalaX(), SkalaY()));
    const QRectF r(rechteck.Left, rechteck.Top, rechteck.Width(), rechteck.Height());
    p->setClipRect(r, Qt::IntersectClip);
    if (Brush.Style != bsClear) p->fillRect(r, QtPinsel(Brush));
    // The state is restored and rebuilt between fill and text, so the fill uses the default
    // composition and only the text uses CopyMode.
    p->restore();
    p->save();
    p->setTransform(QTransform::fromScale(SkalaX(), SkalaY()));
    p->setClipRect(r, Qt::IntersectClip);
    // The text is placed at x and y by the current alignment, independent of the rectangle; only
    // the clip ties it to the rectangle.
    const int breite = TextWidth(text);
    double grundlinie = 0;
    const double links = TextAusrichten(x, y, breite, grundlinie);
    p->setCompositionMode(Zusammensetzung(CopyMode));
    TextZeichnen(*p, links, grundlinie, AnsiZuQString(text), breite);
    p->restore();
}

void TCanvas::TextOutRotated(int x, int y, const std::string& text, int winkel) {
    QPainter* p = Painter();
    if (!p || text.empty()) return;
    const int breite = TextWidth(text);
    p->save();
    p->setCompositionMode(Zusammensetzung(CopyMode));
    p->setTransform(QTransform::fromScale(SkalaX(), SkalaY()));
    p->translate(x, y);
    // The angle is in tenths of a degree counter-clockwise, and Qt turns clockwise on screen,
    // hence the sign; 900 makes the text read from bottom to top.
    p->rotate(-winkel / 10.0);
    double grundlinie = 0;
    // The alignment is worked out at the origin after the translation, so it applies along the
    // rotated baseline.
    const double links = TextAusrichten(0, 0, breite, grundlinie);
    TextZeichnen(*p, links, grundlinie, AnsiZuQString(text), breite);
    p->restore();
}

int TCanvas::DrawText(const std::string& text, TRect& rechteck, unsigned format) {
    const std::string t = DrawTextVorbereiten(text, format);
    const TTextMetric tm = GetTextMetrics();
    const int maxBreite = rechteck.Width();
    const std::vector<std::string> zeilen = DrawTextZeilen(*this, t, format, maxBreite);
    int breiteste = 0;
    for (const auto& z : zeilen) breiteste = std::max(breiteste, TextWidth(z));
    const int hoehe = static_cast<int>(zeilen.size()) * tm.tmHeight;
    const int oben = DrawTextOben(rechteck, hoehe, format);
    // DT_CALCRECT only measures and draws nothing. Bottom is set from the block height, and Right
    // becomes Left plus the widest line unless wrapping kept every line inside the width.
    if (format & DT_CALCRECT) {
        if (!(format & DT_WORDBREAK) || breiteste > maxBreite) rechteck.Right = rechteck.Left + breiteste;
        rechteck.Bottom = rechteck.Top + hoehe;
        return hoehe;
    }
    QPainter* p = Painter();
    if (p) {
        const int altAusrichtung = textAlign_;
        // TextOut runs with top-left alignment, so each line's y is its top; the caller's
        // alignment is restored afterwards.
        textAlign_ = TA_TOP | TA_LEFT;
        p->save();
        // The clip is set in logical units through the scaling transform, which is then dropped
        // again, because TextOut sets its own transform.
        if (!(format & DT_NOCLIP)) {
            p->setTransform(QTransform::fromScale(SkalaX(), SkalaY()));
            p->setClipRect(QRectF(rechteck.Left, rechteck.Top, rechteck.Width(), rechteck.Height()),
                           Qt::IntersectClip);
            p->resetTransform();
        }
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            TextOut(DrawTextLinks(rechteck, TextWidth(zeilen[i]), format),
                    oben + static_cast<int>(i) * tm.tmHeight, zeilen[i]);
        p->restore();
        textAlign_ = altAusrichtung;
    }
    return (oben - rechteck.Top) + hoehe;
}
