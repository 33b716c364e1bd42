// Drawing of a line sketch: boundaries and area labels, titles, footer, scale bar, frame, route lines,
// stop circles and the stop labels, each layer from the same canvas state.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Runden.h"
#include "line_outputs/linienskizze/Linienskizze.h"
#include "settings/ablage/Webadressen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"

namespace {

// Keeps font, pen, brush and text alignment of the canvas and restores them at the end of a layer.
class TSkEbeneSichern {
public:
    // Copies the canvas's font, pen and brush and its text alignment at construction; the
    // destructor puts them back when the layer's scope ends.
    explicit TSkEbeneSichern(TEnhCanvas& c)
        : FC(c), FFont(c.Font()), FPen(c.Pen()), FBrush(c.Brush()), FAusrichtung(c.TextAlign) {}
    ~TSkEbeneSichern() {
        FC.Font() = FFont;
        FC.Pen() = FPen;
        FC.Brush() = FBrush;
        FC.SetTextAlign(FAusrichtung);
    }
    // Copying is deleted, so the state is restored only once.
    TSkEbeneSichern(const TSkEbeneSichern&) = delete;
    TSkEbeneSichern& operator=(const TSkEbeneSichern&) = delete;

private:
    TEnhCanvas& FC;
    TFont FFont;
    TPen FPen;
    TBrush FBrush;
    int FAusrichtung;
};

void SkLinie(TEnhCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

// Returns positions only. The one lasting effect on the canvas is the font set here, which
// Zeichnen shields by calling this inside its own TSkEbeneSichern.
TSkizzenFusszeile TLinienskizze::FusszeileAnordnen(TEnhCanvas& canvas, double zoom) const {
    canvas.SetFont(Planschrift, 0, 8 * zoom);
    TSkizzenFusszeile l;
    const int h = canvas.TextHeight("X");
    const int rand = canvas.CmToUnitsX(0.2 * zoom);
    l.Grundlinie = FussY - RundenInt(0.3 * h);
    l.LinksAnfang = RahmenLinks + rand;
    l.LinksEnde = l.LinksAnfang + canvas.EnhTextWidth(std::string(SkizzeFusstext) + ProduktWebAdresse);
    l.RechtsEnde = RahmenRechts - rand;
    l.RechtsAnfang = l.RechtsEnde - canvas.EnhTextWidth(SkizzeGrenzenQuelle);

    // The bar reaches from c - g div 2 to its text's end behind c + g div 2.
    const int g = MassstabLaenge;
    const int textBreite = canvas.EnhTextWidth("  " + MassstabText);
    // (g + 1) / 2 + g / 2 equals g for any g ≥ 0, so breite is the bar length plus the width of
    // its text.
    const int breite = (g + 1) / 2 + g / 2 + textBreite;
    const auto setzen = [&](int mitte, int grundlinie) {
        l.MassstabMitte = mitte;
        l.MassstabGrundlinie = grundlinie;
        l.MassstabLinks = mitte - g / 2;
        l.MassstabRechts = mitte + g / 2 + textBreite;
        // This matches the top of the end ticks that Zeichnen draws: baseline − h/3 − h/5.
        l.MassstabOben = grundlinie - h / 3 - h / 5;
    };
    setzen(RundenInt(RahmenLinks + (RahmenRechts - RahmenLinks) / 2.0), l.Grundlinie);
    // The first choice is the frame's middle. It is kept when the whole bar, text included, stays
    // more than one margin away from both footer texts.
    if (l.MassstabLinks > l.LinksEnde + rand && l.MassstabRechts < l.RechtsAnfang - rand) return l;
    const int luecke = l.RechtsAnfang - l.LinksEnde - 2 * rand;
    if (luecke > breite + 2) {
        // The bar is centred in the gap. For example, a gap of 300 and a width of 200 put its left
        // end 50 units after the product text's end plus margin; the +1 matches the one-unit
        // longer right end in Zeichnen.
        setzen(l.LinksEnde + rand + (luecke - breite) / 2 + g / 2 + 1, l.Grundlinie);
        return l;
    }
    // Too narrow between the texts: one line below the footer line.
    setzen(l.MassstabMitte, FussY + h);
    return l;
}

// The layers are drawn in a fixed order, so later ones lie on top. Each layer is scoped by
// TSkEbeneSichern, so every layer starts from the canvas state set here.
void TLinienskizze::Zeichnen(TEnhCanvas& canvas, bool farbig, double zoom, bool rahmen) {
    canvas.Font().Style = 0;
    canvas.Font().Color = clBlack;
    canvas.Brush().Color = clWhite;
    canvas.Brush().Style = bsClear;
    canvas.Pen().Color = clBlack;

    // 1. Boundaries with their area labels, then the white masks outside the frame.
    if (Eigenschaften.Stadtgrenze || Eigenschaften.GroBraum) {
        const TSkEbeneSichern sichern(canvas);
        if (Eigenschaften.Kreisnamen) {
            const TSkEbeneSichern schrift(canvas);
            canvas.SetFont(Planschrift, fsBold, 0);
            canvas.SetTextAlign(TA_BASELINE | TA_CENTER);
            for (int i = 0; i < Gebietsbeschriftungen.Count(); ++i) {
                const TBeschriftung& b = *Gebietsbeschriftungen.Items(i);
                // A negative height sets the character height. A label is skipped when the
                // resulting point size falls outside its own MINSIZEPT..MAXSIZEPT, so area names
                // show only at suitable zoom levels.
                canvas.Font().Height = -b.Schrifthoehe;
                const int punkte = std::abs(RundenInt(canvas.FontSize()));
                if (punkte < b.MINSIZEPT || punkte > b.MAXSIZEPT) continue;
                canvas.Brush().Style = bsClear;
                canvas.Font().Color =
                    FarbTabellen ? FarbTabellen->FarbeOderStandard(b.FARBE, 0, SkizzeSilber) : SkizzeSilber;
                canvas.EnhTextOut(b.BildX, b.BildY, b.TEXT);
            }
        }
        // Polygons are drawn from last to first, so polygon 0, the city boundary, lies over the
        // others.
        for (int g = Grenzen.Count() - 1; g >= 0; --g) {
            const TPolygon& polygon = *Grenzen.Items(g);
            if (polygon.Count() == 0) continue;
            if (farbig) {
                const TPolygon* farbQuelle = &polygon;
                // When the city boundary is off and polygon 1 has points, polygon 0 takes its pen
                // colour from the first point of polygon 1.
                if (g == 0 && !Eigenschaften.Stadtgrenze && Grenzen.Count() >= 2 && Grenzen.Items(1)->Count() > 0)
                    farbQuelle = Grenzen.Items(1);
                canvas.Pen().Color = farbQuelle->Items(0)->Randfarbe;
            }
            canvas.MoveTo(polygon.Items(0)->BildX, polygon.Items(0)->BildY);
            for (int i = 1; i < polygon.Count(); ++i) canvas.LineTo(polygon.Items(i)->BildX, polygon.Items(i)->BildY);
        }
        canvas.Brush().Color = clWhite;
        canvas.Brush().Style = bsSolid;
        // The four white rectangles cover the areas above, left of, right of and below the frame,
        // down to FussY + l. They hide boundary lines and labels that run past the frame, and they
        // come before the titles and footer so those stay visible.
        const int l = RahmenLinks, r = RahmenRechts, o = RahmenOben, u = RahmenUnten;
        canvas.FillRect({0, 0, r + l, o});
        canvas.FillRect({0, 0, l, FussY + l});
        canvas.FillRect({r, 0, r + l, FussY + l});
        canvas.FillRect({0, u, r + l, FussY + l});
    }

    // 2. Titles.
    {
        const TSkEbeneSichern sichern(canvas);
        canvas.SetFont(Planschrift, 0, 16 * zoom);
        canvas.SetTextAlign(TA_BASELINE);
        const int x = RahmenLinks + canvas.CmToUnitsX(0.2 * zoom);
        const int h = canvas.TextHeight("X");
        // The title's baseline sits 2.5/3 of a line height below TitelY, and the subtitle, at 12
        // points, sits 1.3 line heights lower.
        const int y = RundenInt(TitelY + h * 2.5 / 3);
        canvas.EnhTextOut(x, y, farbig ? TitelFarbig() : Titel);
        canvas.SetFontSize(12 * zoom);
        canvas.EnhTextOut(x, y + RundenInt(1.3 * h), farbig ? UntertitelFarbig() : Untertitel);
    }

    // 3. Footer.
    const TSkizzenFusszeile fuss = [&] {
        const TSkEbeneSichern sichern(canvas);
        return FusszeileAnordnen(canvas, zoom);
    }();
    {
        const TSkEbeneSichern sichern(canvas);
        canvas.SetFont(Planschrift, 0, 8 * zoom);
        canvas.SetTextAlign(TA_BASELINE);
        canvas.EnhTextOut(fuss.LinksAnfang, fuss.Grundlinie, std::string(SkizzeFusstext) + ProduktWebAdresse);
        canvas.EnhTextOut(fuss.RechtsAnfang, fuss.Grundlinie, SkizzeGrenzenQuelle);
    }

    // 4. Scale bar.
    {
        const TSkEbeneSichern sichern(canvas);
        canvas.SetFont(Planschrift, 0, 8 * zoom);
        canvas.SetTextAlign(TA_BASELINE);
        const int h = canvas.TextHeight("X");
        const int b = fuss.MassstabGrundlinie;
        // The bar lies h/3 above the text baseline, and its end ticks reach h/5 up and down from
        // it. The right end is one unit longer than c + g/2.
        const int e = b - h / 3;
        const int f = h / 5;
        const int c = fuss.MassstabMitte;
        const int g = MassstabLaenge;
        SkLinie(canvas, c - g / 2, e, c + g / 2 + 1, e);
        SkLinie(canvas, c - g / 2, e - f, c - g / 2, e + f + 1);
        SkLinie(canvas, c + g / 2 + 1, e - f, c + g / 2 + 1, e + f + 1);
        // The two leading spaces are part of the text that FusszeileAnordnen measured, so the
        // width it reserved matches what is drawn here.
        canvas.EnhTextOut(c + g / 2, b, "  " + MassstabText);
    }

    // 5. Frame.
    if (rahmen && RahmenLinks >= 1 && RahmenOben >= 1) {
        const TSkEbeneSichern sichern(canvas);
        canvas.Brush().Style = bsClear;
        canvas.Rectangle(RahmenLinks, TitelY, RahmenRechts, FussY);
    }

    // 6. Route lines; gaps are never bridged.
    {
        const TSkEbeneSichern sichern(canvas);
        for (int r = 0; r < Routen.Count(); ++r) {
            const TPolygon& route = *Routen.Items(r);
            // A segment is drawn only between two neighbouring points that both have a non-zero
            // number; points numbered 0 break the line.
            for (int i = 0; i + 1 < route.Count(); ++i) {
                const TPolygonPunkt& a = *route.Items(i);
                const TPolygonPunkt& b = *route.Items(i + 1);
                if (a.Nummer == 0 || b.Nummer == 0) continue;
                // The mark on a segment's first point makes the segment dotted and silver;
                // otherwise it is solid in the route's colour.
                if (a.GepunktetWeiter) {
                    canvas.Pen().Style = psDot;
                    canvas.Pen().Color = SkizzeSilber;
                } else {
                    canvas.Pen().Style = psSolid;
                    canvas.Pen().Color = route.Linienfarbe;
                }
                SkLinie(canvas, a.BildX, a.BildY, b.BildX, b.BildY);
            }
        }
    }

    // 7. Stop circles: background first, then route points from the highest level down to 0.
    {
        const TSkEbeneSichern sichern(canvas);
        canvas.Brush().Style = bsSolid;
        const auto kreis = [&](const TPolygonPunkt& p) {
            // Circles whose centre lies outside the frame are not drawn. The radius is given in
            // centimetres and is converted separately for each axis.
            if (!ImRahmen(p)) return;
            canvas.Brush().Color = farbig ? p.Fuellfarbe : clBlack;
            canvas.Pen().Color = farbig ? p.Randfarbe : clBlack;
            const int rx = canvas.CmToUnitsX(p.Radius);
            const int ry = canvas.CmToUnitsY(p.Radius);
            canvas.Ellipse(p.BildX - rx, p.BildY - ry, p.BildX + rx, p.BildY + ry);
        };
        for (int i = 0; i < HintergrundHaltestellen.Count(); ++i) {
            const TPolygonPunkt& p = *HintergrundHaltestellen.Items(i);
            // Background stops are drawn only up to the level limit HStAbZOrder, and below every
            // route circle.
            if (p.Ebene <= Eigenschaften.HStAbZOrder) kreis(p);
        }
        int hoechste = 0;
        for (int r = 0; r < Routen.Count(); ++r)
            for (int i = 0; i < Routen.Items(r)->Count(); ++i)
                hoechste = std::max(hoechste, Routen.Items(r)->Items(i)->Ebene);
        // Going from the highest level down means level 0 is drawn last and ends on top. Points
        // numbered 0 and points with no radius get no circle.
        for (int ebene = hoechste; ebene >= 0; --ebene)
            for (int r = 0; r < Routen.Count(); ++r)
                for (int i = 0; i < Routen.Items(r)->Count(); ++i) {
                    const TPolygonPunkt& p = *Routen.Items(r)->Items(i);
                    if (p.Ebene == ebene && p.Nummer != 0 && p.Radius > 0) kreis(p);
                }
    }

    // 8. Stop labels.
    {
        const TSkEbeneSichern sichern(canvas);
        BeschriftungenZeichnen(canvas, farbig);
    }
}

void TLinienskizze::BeschriftungenZeichnen(TEnhCanvas& canvas, bool farbig) {
    canvas.Brush().Style = bsClear;
    // Every placement flag is cleared first, so placements from an earlier drawing never block
    // this one.
    HStBeschriftungen.PlatziertSetzen(false);
    canvas.Pen().Color = clBlack;
    // Candidates are given by their left and bottom edges.
    canvas.SetTextAlign(TA_LEFT | TA_BOTTOM);
    const int art = Eigenschaften.Beschriftungsart;
    int hoechste = 0;
    for (int i = 0; i < HStBeschriftungen.Count(); ++i)
        hoechste = std::max(hoechste, HStBeschriftungen.Items(i)->Ebene);
    const int d1 = canvas.CmToUnitsX(0.15);
    const int d2 = canvas.CmToUnitsX(0.3);
    // Levels are placed in ascending order, so lower levels claim space first. No level above
    // HStAbZOrder is labelled.
    for (int ebene = 0; ebene <= hoechste; ++ebene) {
        if (ebene > Eigenschaften.HStAbZOrder) break;
        for (int i = 0; i < HStBeschriftungen.Count(); ++i) {
            TPunktBeschriftung& b = *HStBeschriftungen.Items(i);
            if (b.Ebene != ebene || b.Radius <= 0 || !ImRahmen(b)) continue;
            const std::string text = b.Text(art);
            if (text.empty()) continue;
            const int x = b.BildX, y = b.BildY;
            const int w = canvas.TextWidth(text);
            const int h = canvas.TextHeight(text);
            struct TVersuch {
                int Links, Unten, Dx, Dy;
            };
            // With left and bottom alignment and y growing downwards, the candidates are tried in
            // this order: upper right, upper left, lower right, lower left, then level on the
            // right and on the left, the last two at the wider distance. Dx and Dy point the 0.1
            // cm leader tick from the stop towards the label.
            const TVersuch versuche[] = {
                {x + d1, y, 1, -1},          {x - d1 - w, y, -1, -1},          {x + d1, y + h, 1, 1},
                {x - d1 - w, y + h, -1, 1},  {x + d2, y + h / 2, 1, 0},        {x - d2 - w, y + h / 2, -1, 0},
            };
            // The first candidate that passes the check is used and recorded. When none passes,
            // the label stays unplaced and is not drawn.
            for (const TVersuch& v : versuche) {
                if (!BeschriftungPruefen(canvas, i, v.Links, v.Unten, w, h)) continue;
                b.PlatziertX = v.Links;
                b.PlatziertY = v.Unten;
                const TFarbe farbe = farbig ? b.Randfarbe : clBlack;
                canvas.Font().Color = farbe;
                canvas.TextOut(v.Links, v.Unten, text);
                canvas.Pen().Color = farbe;
                SkLinie(canvas, x, y, x + canvas.CmToUnitsX(v.Dx * 0.1), y + canvas.CmToUnitsY(v.Dy * 0.1));
                b.Platziert = true;
                break;
            }
        }
    }
}

bool TLinienskizze::BeschriftungPruefen(TEnhCanvas& canvas, int index, int links, int unten, int w,
                                        int h) const {
    // A candidate must lie wholly inside the frame.
    if (links < RahmenLinks || links + w > RahmenRechts || unten - h < RahmenOben || unten > RahmenUnten)
        return false;
    const int art = Eigenschaften.Beschriftungsart;
    const auto drin = [](int px, int py, int l, int r, int o, int u) {
        return px >= l && px <= r && py >= o && py <= u;
    };
    for (int i = 0; i < HStBeschriftungen.Count(); ++i) {
        if (i == index) continue;
        const TPunktBeschriftung& b = *HStBeschriftungen.Items(i);
        if (!b.Platziert) continue;
        const std::string text = b.Text(art);
        const int wi = canvas.TextWidth(text);
        const int hi = canvas.TextHeight(text);
        // The placed label's box is measured with the current font. Right and top are shifted by
        // one so that the bounds are inclusive.
        const int l = b.PlatziertX, r = b.PlatziertX + wi - 1, o = b.PlatziertY - hi + 1, u = b.PlatziertY;
        // A candidate is rejected when one of its corners lies in a placed box, or when one of a
        // placed box's corners lies in the candidate.
        if (drin(links, unten, l, r, o, u) || drin(links + w, unten, l, r, o, u) ||
            drin(links + w, unten - h, l, r, o, u) || drin(links, unten - h, l, r, o, u))
            return false;
        const int cl = links, cr = links + w - 1, co = unten - h - 1, cu = unten;
        if (drin(l, u, cl, cr, co, cu) || drin(r, u, cl, cr, co, cu) || drin(r, o, cl, cr, co, cu) ||
            drin(l, o, cl, cr, co, cu))
            return false;
    }
    return true;
}
