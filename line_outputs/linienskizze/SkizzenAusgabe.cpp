/*
 * Draws a line sketch through one shared sequence for screen, printer and clipboard, with a
 * settings table that holds each use's differences. SkizzenAusgabe looks up a use's row,
 * LinienskizzeAusgeben applies it to the canvas and fits and draws the sketch, and
 * LinienskizzeDrucken wraps that in a landscape print job. LinienskizzeDruckTitel builds the job's
 * name from the line keys.
 */
#include "line_outputs/linienskizze/SkizzenAusgabe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "line_outputs/linienskizze/Linienskizze.h"

namespace {

// Rows are indexed by the enum's order: Bildschirm, then Drucker, then Zwischenablage. Reordering
// either the enum or this table swaps the settings between uses.
constexpr std::array<TSkizzenAusgabe, 3> SkAusgaben = {{
    // units, pen, plan font, bottom, left, right, top, title, bottom, footer, zoomed, colour from properties
    {38, 0.01, false, true, 0.5, 0.5, 2.0, 1.5, 1.0, 0.5, true, false},
    {100, 0.03, true, false, 2, 2, 3.5, 1.5, 2.5, 0.5, false, true},
    {38, 0.03, true, false, 2, 2, 3.5, 1.5, 2.5, 0.5, false, false},
}};

}  // namespace

std::string LinienskizzeDruckTitel(const std::string& linien, bool tarifzonenplan) {
    std::string titel = tarifzonenplan ? "Tarifzonenplan" : "Linienverlauf";
    std::vector<std::string> gesehen;
    std::size_t pos = 0;
    // The keys are split at each comma or blank. Empty pieces, such as the one between ", ", are
    // dropped, as are repeats: "10, 12,10" gives "Linienverlauf_10_12".
    while (pos < linien.size()) {
        const std::size_t ende = std::min(linien.find_first_of(", ", pos), linien.size());
        const std::string linie = linien.substr(pos, ende - pos);
        if (!linie.empty() && std::find(gesehen.begin(), gesehen.end(), linie) == gesehen.end()) {
            gesehen.push_back(linie);
            titel += "_" + linie;
        }
        // At the last key, ende equals the size, so pos moves past the end and the loop stops.
        pos = ende + 1;
    }
    return titel;
}

const TSkizzenAusgabe& SkizzenAusgabe(TSkizzenAusgabeArt art) {
    return SkAusgaben[static_cast<std::size_t>(art)];
}

void LinienskizzeAusgeben(TLinienskizze& skizze, TEnhCanvas& canvas, TSkizzenAusgabeArt art, double breiteCm,
                          double hoeheCm, double zoom) {
    const TSkizzenAusgabe& a = SkizzenAusgabe(art);
    // Only the screen row scales its margins. With zoom 2, the screen's 0.5 cm left margin becomes
    // 1 cm before it is converted to units.
    const double z = a.ZoomAufRaender ? zoom : 1.0;
    // Texts scale with the zoom only on screen; the printer and the clipboard always draw at text
    // zoom 1.
    const double textZoom = art == TSkizzenAusgabeArt::Bildschirm ? zoom : 1.0;
    // The mapping must be set before any CmToUnits call below, because those conversions depend on
    // it.
    canvas.SetMetricMapping(a.EinheitenProCm, 1);
    canvas.Brush().Style = bsClear;
    canvas.Pen().Width = std::max(1, canvas.CmToUnitsX(a.Stiftbreite));
    if (a.Planschrift)
        canvas.SetFont(skizze.Planschrift, 0, 8);
    else
        canvas.SetFont(skizze.Eigenschaften.Schriftart, 0, skizze.Eigenschaften.Schriftgrosse);
    if (a.AusrichtungUnten) canvas.SetTextAlign(TA_BOTTOM);

    std::int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The extent also covers the city boundary and the wider area when the properties switch them
    // on.
    skizze.AusdehnungBestimmen(minX, minY, maxX, maxY, skizze.Eigenschaften.Stadtgrenze,
                               skizze.Eigenschaften.GroBraum);
    const auto cm = [&](double wert) { return canvas.CmToUnitsX(wert); };
    const int breite = cm(breiteCm);
    const int hoehe = canvas.CmToUnitsY(hoeheCm);
    // The drawing area is inset by the margins on all four sides; the title and footer distances
    // are passed to Abbilden separately.
    skizze.Abbilden(cm(a.RandLinks * z), canvas.CmToUnitsY(a.RandOben * z), breite - cm(a.RandRechts * z),
                    hoehe - canvas.CmToUnitsY(a.RandUnten * z), canvas.CmToUnitsY(a.TitelAbstand * z),
                    canvas.CmToUnitsY(a.FussAbstand * z), minX, minY, maxX, maxY);
    const bool farbig = a.FarbeAusEigenschaften ? skizze.Eigenschaften.AusdruckFarbig : true;
    skizze.Zeichnen(canvas, farbig, textZoom, skizze.Eigenschaften.Rahmen);
}

void LinienskizzeDrucken(TLinienskizze& skizze, TDruckAusgabe& drucker, const std::string& titel) {
    drucker.SetOrientation(1);
    drucker.SetTitle(titel);
    drucker.BeginDoc();
    try {
        TEnhCanvas& canvas = drucker.DruckCanvas();
        // The page is measured in device pixels before LinienskizzeAusgeben switches the canvas to
        // the printer row's metric mapping. For example, 3300 pixels at 300 per inch gives 27.94
        // cm.
        canvas.SetMapMode(MM_TEXT);
        const double breiteCm = drucker.PageWidth() * 2.54 / canvas.PixelsPerInchX();
        const double hoeheCm = drucker.PageHeight() * 2.54 / canvas.PixelsPerInchY();
        LinienskizzeAusgeben(skizze, canvas, TSkizzenAusgabeArt::Drucker, breiteCm, hoeheCm, 1);
    } catch (...) {
        drucker.Abort();
        drucker.SetOrientation(0);
        throw;
    }
    drucker.EndDoc();
    // Portrait is restored after a successful job too.
    drucker.SetOrientation(0);
}
