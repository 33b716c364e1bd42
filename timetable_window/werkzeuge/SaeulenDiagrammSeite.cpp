/*
 * Provides the shared drawing for bar-chart pages. The scale and time-step helpers pick axis
 * steps. TSaeulenDiagrammSeite turns centimetres into canvas units with fixed margins.
 * SaeulenDiagrammZeichnen draws axes, grid, labels and bars at a fixed origin and height. Before
 * drawing, callers fill a TSaeulenDiagramm with values, Oben, Schritt, Beschriftung, Striche,
 * width and the gap flag. Oben, Schritt, Beschriftung and Striche divide or step, so each must be
 * above zero.
 */
#include "timetable_window/werkzeuge/SaeulenDiagrammSeite.h"

#include <algorithm>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// Chart geometry in centimetres.
constexpr double DiagrammUrsprungX = 2.0;
// Y grows downward: the zero line lies at 13.5 cm and the chart top at 3.0 cm.
constexpr double DiagrammUrsprungY = 13.5;
constexpr double DiagrammHoehe = 10.5;

}  // namespace

void SaeulenDiagrammSkala(int hoechsterWert, int& oben, int& schritt) {
    // A minimum of 5 gives empty or small counts a scale. The top always lies strictly above the
    // value: 0 gives 5 step 1, 7 gives 10 step 5, 50 gives 55 step 5, 100 gives 110 step 10, 230
    // gives 250 step 50, 620 gives 700 step 100.
    const int b = std::max(5, hoechsterWert);
    if (b > 500) {
        oben = (b / 100 + 1) * 100;
        schritt = 100;
    } else if (b > 100) {
        oben = (b / 50 + 1) * 50;
        schritt = 50;
    } else if (b > 50) {
        oben = (b / 10 + 1) * 10;
        schritt = 10;
    } else if (b == 5) {
        oben = 5;
        schritt = 1;
    } else {
        oben = (b / 5 + 1) * 5;
        schritt = 5;
    }
}

void SaeulenDiagrammZeitschritte(int laenge, int stunden, int& beschriftung, int& striche) {
    // Clamping to at least 1 avoids a division by zero. For 15-minute intervals over 19 hours, e =
    // 120/15 = 8, which labels every 8th position (2 hours) and puts ticks every 4.
    const int l = std::max(1, laenge);
    int e;
    if (stunden >= 18)
        e = 120 / l;
    else if (stunden >= 12)
        e = 60 / l;
    else if (stunden >= 6)
        e = 30 / l;
    else if (stunden >= 3)
        e = 15 / l;
    else if (stunden == 0)
        e = 1;
    else
        e = 10 / l;
    // Intervals longer than the bracket's minutes give 0: every position is labelled then.
    beschriftung = std::max(1, e);
    // An even label step halves for the ticks; an odd one, such as 15/5 = 3, puts ticks only at
    // labels.
    striche = beschriftung % 2 == 0 ? beschriftung / 2 : beschriftung;
}

std::string SaeulenDiagrammSchrift() {
    // The font comes from the extended settings unless they are missing or name no font; otherwise
    // Arial is used.
    return ::ErweiterteEinstellungen && !::ErweiterteEinstellungen->SFSchriftart.empty()
               ? ::ErweiterteEinstellungen->SFSchriftart
               : std::string("Arial");
}

// A fixed 0.5 cm left margin is added to every x and a 0.3 cm top margin to every y.
int TSaeulenDiagrammSeite::X(double cm) const {
    return C.CmToUnitsX(cm + 0.5);
}

int TSaeulenDiagrammSeite::Y(double cm) const {
    return C.CmToUnitsY(cm + 0.3);
}

// Alignment 0 starts the text at x, 1 centres it on x and 2 ends it at x. y is always the
// baseline.
void TSaeulenDiagrammSeite::Text(double x, double y, const std::string& text, int ausrichtung) {
    int px = X(x);
    const int breite = C.EnhTextWidth(text);
    if (ausrichtung == 1) px -= breite / 2;
    if (ausrichtung == 2) px -= breite;
    C.SetTextAlign(TA_BASELINE | TA_LEFT);
    C.EnhTextOut(px, Y(y), text);
}

void TSaeulenDiagrammSeite::Linie(double x1, double y1, double x2, double y2, TFarbe farbe) {
    C.Canvas->Pen.Color = farbe;
    C.Canvas->Pen.Style = psSolid;
    C.MoveTo(X(x1), Y(y1));
    C.LineTo(X(x2), Y(y2));
}

double TSaeulenDiagrammSeite::ZeilenHoehe() const {
    // Gives the current font's text height in centimetres, so call it after SetFont; the guard
    // keeps the divisor at least 1.
    const int einheiten = std::max(1, C.UnitsPerCmY());
    return static_cast<double>(C.TextHeight("X")) / einheiten;
}

void SaeulenDiagrammZeichnen(TSaeulenDiagrammSeite& s, const TSaeulenDiagramm& d,
                             const std::string& schrift) {
    TEnhCanvas& canvas = s.C;
    canvas.SetFont(schrift, 0, 10);
    const double h10 = s.ZeilenHoehe();
    const int n = static_cast<int>(d.Werte.size());
    double w = 0, g = 0;
    // With gaps, each gap is w/1.5 wide; for Breite 19.4 and n = 4, w = 19.4/6 ≈ 3.23 and g ≈
    // 2.16. Without gaps, n = 64 gives w ≈ 0.30.
    if (n > 0) {
        if (d.Luecken) {
            w = d.Breite / (n + (n - 1) / 1.5);
            g = w / 1.5;
        } else {
            w = d.Breite / n;
        }
    }
    const TFarbe grau = PaletteRGB(128, 128, 128);
    // Every bar owns a slot w+g wide, and the axis and grid run to the end of the last slot.
    const double ende = DiagrammUrsprungX + (w + g) * n;
    s.Linie(DiagrammUrsprungX, DiagrammUrsprungY, ende, DiagrammUrsprungY, clBlack);
    s.Linie(DiagrammUrsprungX, DiagrammUrsprungY, DiagrammUrsprungX, DiagrammUrsprungY - DiagrammHoehe,
            clBlack);
    // Value ticks run from 0 to Oben in steps of Schritt, with a grey gridline except at 0. Each
    // label is right-aligned 0.3 cm left of the axis and lowered a third of a line to sit level
    // with its tick.
    for (int v = 0; v <= d.Oben; v += d.Schritt) {
        const double y = DiagrammUrsprungY - DiagrammHoehe * v / d.Oben;
        s.Linie(DiagrammUrsprungX - 0.2, y, DiagrammUrsprungX, y, clBlack);
        if (v > 0) s.Linie(DiagrammUrsprungX, y, ende, y, grau);
        s.Text(DiagrammUrsprungX - 0.3, y + h10 / 3, std::to_string(v), 2);
    }
    // Positions run to n so the end of the last bar gets a tick. Ticks fall on multiples of
    // Striche, and labels and gridlines on multiples of Beschriftung.
    for (int i = 0; i <= n && n > 0; ++i) {
        if (i % d.Beschriftung != 0 && i % d.Striche != 0) continue;
        const double x = DiagrammUrsprungX + (w + g) * i;
        s.Linie(x, DiagrammUrsprungY, x, DiagrammUrsprungY + 0.2, clBlack);
        if (i % d.Beschriftung != 0) continue;
        if (i > 0) s.Linie(x, DiagrammUrsprungY, x, DiagrammUrsprungY - DiagrammHoehe, grau);
        s.Text(x, DiagrammUrsprungY + 0.3 + h10, d.Zeit(i), 1);
    }
    canvas.Canvas->Brush.Color = d.Farbe;
    canvas.Canvas->Brush.Style = bsSolid;
    canvas.Canvas->Pen.Color = d.Farbe;
    for (int i = 0; i < n; ++i) {
        const double links = DiagrammUrsprungX + (w + g) * i + g / 2;
        const double hoehe = DiagrammHoehe * d.Werte[static_cast<std::size_t>(i)] / d.Oben;
        // Values of zero or less draw no bar.
        if (hoehe <= 0) continue;
        canvas.Rectangle(s.X(links), s.Y(DiagrammUrsprungY - hoehe), s.X(links + w), s.Y(DiagrammUrsprungY));
    }
    canvas.Canvas->Brush.Style = bsClear;
    canvas.SetFont(schrift, fsBold, 10);
    s.Text(DiagrammUrsprungX + d.Breite / 2, 15.0, "Uhrzeit", 1);
    const int titelBreite = canvas.TextWidth("Anzahl");
    canvas.SetTextAlign(TA_BASELINE | TA_LEFT);
    // The rotated title starts half its width below 8.25 cm, so it is centred on that height.
    canvas.TextOutRotated(s.X(0.5), s.Y(8.25) + titelBreite / 2, "Anzahl", 900);
}

void SaeulenDiagrammFuss(TSaeulenDiagrammSeite& s, const std::string& schrift, double rechts,
                         const std::string& text) {
    s.C.SetFont(schrift, 0, 8);
    // The time of printing is shown as the short date plus hh:mm:ss.
    const TDateTime jetzt = JetztDatumZeit();
    int stunde = 0, minute = 0, sekunde = 0, ms = 0;
    ZeitZerlegen(jetzt, stunde, minute, sekunde, ms);
    s.Text(0, 15.9,
           "Erstellt am " + KurzDatumText(jetzt) + " " + ZweiStellig(stunde) + ":" + ZweiStellig(minute) +
               ":" + ZweiStellig(sekunde),
           0);
    s.Text(rechts, 15.9, text, 2);
}
