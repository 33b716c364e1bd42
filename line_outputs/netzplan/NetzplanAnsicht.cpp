/*
 * Plain arithmetic for the plan viewer: zoom steps clamped to NetzplanZoomMin..NetzplanZoomMax,
 * conversion from zoomed positions to picture pixels, the hit radius, the window's client size and
 * the print rectangle. Nothing is stored here; callers pass the current zoom and sizes on every
 * call.
 */
#include "line_outputs/netzplan/NetzplanAnsicht.h"

#include <algorithm>
#include <cmath>

#include "foundation/system/Runden.h"
#include "shell/bilder/HinweisBilder.h"

double NetzplanZoomBegrenzen(double zoom) { return std::clamp(zoom, NetzplanZoomMin, NetzplanZoomMax); }

double NetzplanZoomPlus(double zoom) {
    // Two plus steps double the zoom. Starting at 1.0 the steps give 1.414, then 2.0, then 2.83,
    // and the next step is clamped to 3.0.
    return zoom < NetzplanZoomMax ? NetzplanZoomBegrenzen(zoom * std::sqrt(2.0)) : zoom;
}

double NetzplanZoomMinus(double zoom) {
    return zoom > NetzplanZoomMin ? NetzplanZoomBegrenzen(zoom / std::sqrt(2.0)) : zoom;
}

double NetzplanZoomRad(double zoom, int delta) {
    // Four wheel notches make one doubling, the same as two plus steps. Only the sign of delta
    // counts, not its size.
    const double faktor = std::sqrt(std::sqrt(2.0));
    if (delta > 0) return NetzplanZoomBegrenzen(zoom * faktor);
    if (delta < 0) return NetzplanZoomBegrenzen(zoom / faktor);
    return zoom;
}

// Divides by the zoom: a click at 300 on a picture shown at zoom 1.5 lands on picture pixel 200.
int NetzplanBildKoordinate(int position, double zoom) { return RundenInt(position / zoom); }

int NetzplanTrefferradius(double zoom) { return RundenInt(6.0 / zoom); }

TNetzplanGroesse NetzplanClientGroesse(int bildBreite, int bildHoehe, double zoom, int bildschirmBreite,
                                       int bildschirmHoehe, int panelHoehe) {
    const int gezeigtBreite = RundenInt(bildBreite * zoom);
    const int gezeigtHoehe = RundenInt(bildHoehe * zoom);
    TNetzplanGroesse g;
    // Example: a picture 1000 pixels wide at zoom 0.5 shows 500 pixels, and a 1920-pixel screen
    // allows 1728. The smallest value, 500, plus 4 gives a client width of 504.
    g.Breite = std::min({bildBreite, gezeigtBreite, RundenInt(0.9 * bildschirmBreite)}) + 4;
    g.Hoehe = std::min({bildHoehe, gezeigtHoehe, RundenInt(0.9 * bildschirmHoehe)}) + panelHoehe + 4;
    return g;
}

TNetzplanDruckRechteck NetzplanDruckRechteck(int seitenBreite, int seitenHoehe, int bildBreite, int bildHoehe,
                                             int aufloesungX, int aufloesungY) {
    TNetzplanDruckRechteck r;
    const int h = seitenHoehe / 10;
    r.Top = h;
    r.Bottom = seitenHoehe - h;
    // With no picture height or no vertical resolution, Left and Right stay 0 and only Top and
    // Bottom are set.
    if (bildHoehe <= 0 || aufloesungY <= 0) return r;
    // Turns the printed height into a width that keeps the picture's aspect, scaled by the ratio
    // of the resolutions so that non-square printer pixels do not stretch it. Example: a page
    // height of 1000 gives Top 100, Bottom 900 and a span of 800. A picture of 400 by 200 at equal
    // resolutions then needs a width of 1600.
    const double w = static_cast<double>(r.Bottom - r.Top) * bildBreite / bildHoehe * aufloesungX / aufloesungY;
    r.Left = (seitenBreite - RundenInt(w)) / 2;
    r.Right = (seitenBreite + RundenInt(w)) / 2;
    return r;
}

std::string InfoGrafikDateiPfad(const std::string& datPfad, const std::string& name) {
    return HinweisBildPfad(datPfad, name);
}
