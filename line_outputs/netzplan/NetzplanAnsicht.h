#pragma once
// What the plan viewer computes: the zoom steps and limits, picture coordinates of a mouse position, the
// hot-spot radius, the window's client size and the printed picture's rectangle.
#include <cstdint>
#include <string>

constexpr double NetzplanZoomMin = 0.25;
constexpr double NetzplanZoomMax = 3.0;

double NetzplanZoomBegrenzen(double zoom);
// One step of the plus / minus commands (square root of 2) and of the wheel with Ctrl (fourth root of 2),
// within the limits. A plus step only from below the maximum, a minus step only from above the minimum.
double NetzplanZoomPlus(double zoom);
double NetzplanZoomMinus(double zoom);
double NetzplanZoomRad(double zoom, int delta);

// The picture pixel of a position on the zoomed picture.
int NetzplanBildKoordinate(int position, double zoom);
// The hit radius of the hot spots in picture pixels: round(6 / zoom).
int NetzplanTrefferradius(double zoom);

struct TNetzplanGroesse {
    int Breite = 0;
    int Hoehe = 0;
};
// The client size of the window: never wider or higher than the picture at zoom 1, the zoomed picture or
// 90 % of the screen, plus 4 pixels of frame and the symbol panel's height.
TNetzplanGroesse NetzplanClientGroesse(int bildBreite, int bildHoehe, double zoom, int bildschirmBreite,
                                       int bildschirmHoehe, int panelHoehe);

struct TNetzplanDruckRechteck {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
// The printed picture: a tenth of the page height free above and below, the width by the picture's
// aspect and the printer's resolutions, centred.
TNetzplanDruckRechteck NetzplanDruckRechteck(int seitenBreite, int seitenHoehe, int bildBreite, int bildHoehe,
                                             int aufloesungX, int aufloesungY);

// The picture or coordinate file named in the info-graphics table, below the data folder datPfad of the
// program folder; empty for a name that is absolute or leaves the folder.
std::string InfoGrafikDateiPfad(const std::string& datPfad, const std::string& name);
