/*
 * Paints a cell description on the canvas. Cells marked as not drawn are skipped; the rest are
 * clipped to their rectangle, filled with their background, and then have their elements drawn in
 * list order, each dispatched by kind. A mark-up text records where the stop name ends, so
 * elements flagged HinterName are placed from that end with a running distance that each one
 * advances. Marks-font symbols fall back to drawn figures when that font is missing. The
 * TFahrplanZelle accessors search the elements in order and return the first match.
 */
#include "timetable_window/fenster/FahrplanGitterZelle.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <algorithm>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/SchriftNamen.h"
#include "timetable_window/fenster/FahrplanSymbolbilder.h"

namespace {

// SymboleZeichnen checks on every call whether this font is installed; if not,
// ErsatzSymbolZeichnen draws figures in its place.
constexpr const char* MarkenSchrift = "Wingdings";

// Every alignment anchors on the baseline, so an element's Y is always its baseline; Links and any
// other value map to TA_LEFT.
int AusrichtungsFlags(TTextAusrichtung a) {
    switch (a) {
        case TTextAusrichtung::Rechts:
            return TA_RIGHT | TA_BASELINE;
        case TTextAusrichtung::Mitte:
            return TA_CENTER | TA_BASELINE;
        default:
            return TA_LEFT | TA_BASELINE;
    }
}

// The left edge of a text of the width aligned at x.
int LinkerRand(int x, int breite, TTextAusrichtung a) {
    // For width 40 at x 100: Rechts gives 60, Mitte 80, Links 100; an odd width 41 centred at 100
    // also starts at 80 because the division truncates.
    if (a == TTextAusrichtung::Rechts) return x - breite;
    if (a == TTextAusrichtung::Mitte) return x - breite / 2;
    return x;
}

void SchriftSetzen(TEnhCanvas& c, const TZellenElement& e) {
    c.Font() = e.Schrift;
    // clNone leaves the brush clear so the text is drawn transparently; any other colour paints a
    // solid box behind the text.
    if (e.Grund == clNone) {
        c.Brush().Style = bsClear;
    } else {
        c.Brush().Style = bsSolid;
        c.Brush().Color = e.Grund;
    }
}

// A symbol of the marks font drawn as a figure of about the font's height with its left edge at x.
int ErsatzSymbolZeichnen(TEnhCanvas& c, char zeichen, int x, int grundlinie, const TFont& schrift,
                         bool zeichnen) {
    // The figure size comes from the font ascent less one, at least 5; that size is also returned
    // as the advance, even for the triangle, which is only 0.8 h wide.
    const int h = std::max(5, c.GetTextMetrics().tmAscent - 1);
    // Measuring passes, and canvases without a painter, return the size without drawing.
    if (!zeichnen) return h;
    QPainter* p = c.Handle();
    if (!p) return h;
    // save and restore keep this pen, brush and antialiasing from reaching later elements.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(FarbeAlsQColor(schrift.Color));
    // The figure stands on the baseline: ascent 12 gives h 11, and with baseline 40 the top is 29.
    const int oben = grundlinie - h;
    switch (static_cast<unsigned char>(zeichen)) {
        case 0xE8:  // an arrow to the right
            p->drawRect(QRectF(x, oben + h * 0.35, h * 0.5, h * 0.3));
            p->drawPolygon(QPolygonF({QPointF(x + h * 0.45, oben), QPointF(x + h, oben + h * 0.5),
                                      QPointF(x + h * 0.45, oben + h)}));
            break;
        case 0xE2:  // a diamond
            p->drawPolygon(QPolygonF({QPointF(x + h * 0.5, oben), QPointF(x + h, oben + h * 0.5),
                                      QPointF(x + h * 0.5, oben + h), QPointF(x, oben + h * 0.5)}));
            break;
        default:  // the thousands mark: a triangle to the right
            p->drawPolygon(
                QPolygonF({QPointF(x, oben), QPointF(x + h * 0.8, oben + h * 0.5), QPointF(x, oben + h)}));
            break;
    }
    p->restore();
    return h;
}

// Width of symbol characters in the marks font (or of their figures), drawn at x when zeichnen.
int SymboleZeichnen(TEnhCanvas& c, const std::string& zeichen, int x, int grundlinie, const TFont& schrift,
                    bool zeichnen) {
    const bool schriftDa = SchriftVorhanden(MarkenSchrift);
    // The caller's font is restored at the end, so measuring or drawing symbols leaves the canvas
    // font unchanged.
    const TFont alt = c.Font();
    c.Font() = schrift;
    c.Font().Name = MarkenSchrift;
    int breite = 0;
    for (char z : zeichen) {
        if (schriftDa) {
            const std::string eins(1, z);
            // Each character is measured and drawn on its own, so the total width is the sum of
            // the single widths.
            const int w = c.TextWidth(eins);
            if (zeichnen) {
                c.SetTextAlign(TA_LEFT | TA_BASELINE);
                c.TextOut(x + breite, grundlinie, eins);
            }
            breite += w;
        } else {
            breite += ErsatzSymbolZeichnen(c, z, x + breite, grundlinie, schrift, zeichnen);
        }
    }
    c.Font() = alt;
    return breite;
}

}  // namespace

const TZellenElement* TFahrplanZelle::Erstes(TZellenElementArt art) const {
    for (const TZellenElement& e : Elemente)
        if (e.Art == art) return &e;
    return nullptr;
}

// Text and Schrift use the same match rule, so both describe the same element.
std::string TFahrplanZelle::Text() const {
    for (const TZellenElement& e : Elemente)
        if (e.Art == TZellenElementArt::Text || e.Art == TZellenElementArt::Markup) return e.Text;
    return {};
}

TFont TFahrplanZelle::Schrift() const {
    for (const TZellenElement& e : Elemente)
        if (e.Art == TZellenElementArt::Text || e.Art == TZellenElementArt::Markup) return e.Schrift;
    return {};
}

bool TFahrplanZelle::HatBild(const std::string& name) const {
    return std::any_of(Elemente.begin(), Elemente.end(), [&](const TZellenElement& e) {
        return e.Art == TZellenElementArt::Bild && e.Text == name;
    });
}

namespace {

// Where the elements behind the stop name go: the right end of the name drawn last and the distance of the
// next element from it.
struct TNamensLauf {
    int NameEnde = 0;
    int Abstand = 10;
    // A HinterName element ignores its own X and follows the running name end plus distance.
    int X(const TZellenElement& e) const { return e.HinterName ? NameEnde + Abstand : e.X; }
};

// A text whose first character comes from the marks font, aligned as a whole.
void SymbolAnfangZeichnen(TEnhCanvas& c, const TZellenElement& e, const std::string& text, int x) {
    const std::string rest = text.substr(1);
    // Symbol and rest are measured first and aligned as one block: ws 10 and wr 30 right-aligned
    // at 100 put the symbol at 60 and the rest at 70.
    const int ws = SymboleZeichnen(c, text.substr(0, 1), 0, e.Y, e.Schrift, false);
    const int wr = c.TextWidth(rest);
    const int links = LinkerRand(x, ws + wr, e.Ausrichtung);
    SymboleZeichnen(c, text.substr(0, 1), links, e.Y, e.Schrift, true);
    SchriftSetzen(c, e);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(links + ws, e.Y, rest);
}

// A plain or mark-up text; a mark-up text is the stop name the elements behind it follow.
void TextZeichnen(TEnhCanvas& c, const TZellenElement& e, const TRect& r, const TRect& fuellung,
                  TNamensLauf& lauf) {
    SchriftSetzen(c, e);
    std::string text = e.Text;
    if (!e.KuerzenMuster.empty()) {
        // The rectangle is inclusive, hence the +1: Left 0, Right 99 and a 16-pixel pattern leave
        // 100-4-16 = 80 pixels, clamped at 0.
        const int max = (r.Right - r.Left + 1) - 4 - c.TextWidth(e.KuerzenMuster);
        text = c.TruncateEnhText(text, std::max(0, max), false);
    }
    int x = lauf.X(e);
    // The pattern's width, measured in the element's font, moves the anchor left.
    if (!e.AbzugMuster.empty()) x -= c.TextWidth(e.AbzugMuster);
    if (e.ErstesZeichenSymbol && !text.empty()) {
        SymbolAnfangZeichnen(c, e, text, x);
    } else if (e.Art == TZellenElementArt::Markup) {
        c.SetTextAlign(AusrichtungsFlags(e.Ausrichtung));
        c.EnhTextOut(x, e.Y, text);
        // NameEnde is the right edge of the mark-up text whatever its alignment; resetting Abstand
        // to 10 puts the first trailing element 10 pixels behind it.
        lauf.NameEnde = LinkerRand(x, c.EnhTextWidth(text), e.Ausrichtung) + c.EnhTextWidth(text);
        lauf.Abstand = 10;
    } else {
        c.SetTextAlign(AusrichtungsFlags(e.Ausrichtung));
        if (e.Abschneiden)
            c.TextRect(fuellung, x, e.Y, text);
        else
            c.TextOut(x, e.Y, text);
    }
    // Texts advance the distance only by a non-negative Vorschub, so the default -1 adds nothing.
    if (e.HinterName) lauf.Abstand += std::max(0, e.Vorschub);
}

void BildZeichnen(TEnhCanvas& c, const TZellenElement& e, TNamensLauf& lauf) {
    const QImage& bild = Symbolbild(e.Text);
    if (bild.isNull()) return;
    // Y is the picture's bottom edge, so its top is Y minus its height.
    c.Draw(lauf.X(e), e.Y - bild.height(), bild);
    // A negative Vorschub advances by the picture's width plus one pixel.
    if (e.HinterName) lauf.Abstand += e.Vorschub < 0 ? bild.width() + 1 : e.Vorschub;
}

void LinieZeichnen(TEnhCanvas& c, const TZellenElement& e) {
    QPainter* p = c.Handle();
    if (!p) return;
    p->save();
    // A pen width of 0 is Qt's cosmetic one-pixel line.
    p->setPen(QPen(FarbeAlsQColor(e.Farbe), 0));
    p->drawLine(e.X, e.Y, e.X2, e.Y2);
    p->restore();
}

}  // namespace

void FahrplanZelleZeichnen(TEnhCanvas& c, const TFahrplanZelle& z) {
    // An undrawn cell gets no clip and no fill, so what is already painted stays.
    if (!z.Gezeichnet) return;
    const TRect& r = z.Rechteck;
    // r includes its right and bottom edges, so the fill rectangle extends one pixel further to
    // cover the last column and row.
    const TRect fuellung{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
    // Nothing of a cell reaches into its neighbours (a long text is cut at the cell's edge).
    QPainter* painter = c.Handle();
    if (painter) {
        painter->save();
        // IntersectClip narrows any clip already set; the +1 widths match the inclusive rectangle.
        painter->setClipRect(QRect(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1),
                             Qt::IntersectClip);
    }
    if (z.Grund != clNone) {
        c.Brush().Style = bsSolid;
        c.Brush().Color = z.Grund;
        c.FillRect(fuellung);
    }
    TNamensLauf lauf;
    // Until a mark-up text is drawn, HinterName elements count from the cell's left edge: the
    // first lands at Left + 10.
    lauf.NameEnde = r.Left;
    for (const TZellenElement& e : z.Elemente) {
        switch (e.Art) {
            case TZellenElementArt::Text:
            case TZellenElementArt::Markup:
                TextZeichnen(c, e, r, fuellung, lauf);
                break;
            case TZellenElementArt::Symbol: {
                const int w = SymboleZeichnen(c, e.Text, 0, e.Y, e.Schrift, false);
                SymboleZeichnen(c, e.Text, LinkerRand(e.X, w, e.Ausrichtung), e.Y, e.Schrift, true);
                break;
            }
            case TZellenElementArt::Bild:
                BildZeichnen(c, e, lauf);
                break;
            case TZellenElementArt::Linie:
                LinieZeichnen(c, e);
                break;
            case TZellenElementArt::Pixel:
                c.SetPixel(e.X, e.Y, e.Farbe);
                break;
        }
    }
    // Restoring the painter removes this cell's clip before the next cell is painted.
    if (painter) painter->restore();
}
