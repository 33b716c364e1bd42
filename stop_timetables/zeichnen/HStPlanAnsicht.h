#pragma once
// The rules of the stop-timetable screen view that need no window: the zoom and its limits, the size of
// the page picture at a zoom, the paper colours, the caption and print title of a timetable, the page
// picture itself and the printing of the shown timetable.
#include <QtGui/QImage>
#include <string>

#include "foundation/druck/Farben.h"

class TDruckAusgabe;
class THaltestellenfahrplan;

class THStPlanAnsicht {
public:
    static constexpr double ZoomMin = 0.1;
    static constexpr double ZoomMax = 2.0;
    // The menu items and buttons multiply or divide by this; the wheel with Ctrl by its square root.
    static constexpr double ZoomSchritt = 1.4;
    // The page handed to the drawing, in centimetres.
    static constexpr double SeitenHoeheCm = 28.0;
    static constexpr double SeitenBreiteCm = 20.2;
    // The two paper colours of the view (0x00BBGGRR): white and yellow RGB(255, 240, 0).
    static constexpr TFarbe PapierWeiss = 0xFFFFFF;
    static constexpr TFarbe PapierGelb = 61695;

    // The picture sizes at zoom 1 follow the screen's pixels per inch.
    explicit THStPlanAnsicht(int pixelProZoll);

    double Zoom() const { return FZoom; }
    // Limits the factor to ZoomMin .. ZoomMax.
    void ZoomSetzen(double faktor);
    void Vergroessern() { ZoomSetzen(FZoom * ZoomSchritt); }
    void Verkleinern() { ZoomSetzen(FZoom / ZoomSchritt); }
    // The mouse wheel with Ctrl: away from the user (positive) zooms in by the square root of the step,
    // towards the user zooms out; 0 changes nothing.
    void Rad(int delta);
    bool VergroessernMoeglich() const { return FZoom < ZoomMax; }
    bool VerkleinernMoeglich() const { return FZoom > ZoomMin; }

    int PixelProZoll() const { return FPixelProZoll; }
    // The picture at zoom 1: rounded(ppi * 28.0 / 2.54) + 10 high, rounded(ppi * 20.2 / 2.54) + 6 wide.
    int HoeheBeiEins() const;
    int BreiteBeiEins() const;
    // The picture at the current zoom: rounded(size at zoom 1 * zoom) + 1.
    int BildHoehe() const;
    int BildBreite() const;
    // Logical units per centimetre of the canvas, so that the drawing's 200 units per centimetre appear at
    // the zoom: rounded(200 / zoom).
    int EinheitenProCm() const;

    // Which paper item is ticked for a stored colour: white, yellow, or neither for any other colour.
    static bool IstWeiss(TFarbe farbe);
    static bool IstGelb(TFarbe farbe);

private:
    int FPixelProZoll;
    double FZoom = 1.0;
};

// "Haltestellenfahrplan " + the stop's short name for the line's transport mode + ", Linie " + the external
// line + " (" + the line with direction + ") - Quorada".
std::string HStPlanAnsichtTitel(const THaltestellenfahrplan& plan);
// The title of the print job: "HStPlan_" + the line with direction + "_" + the stop number.
std::string HStPlanDruckTitel(const THaltestellenfahrplan& plan);

// The page picture at the view's zoom: filled with the paper colour, the timetable drawn for the screen
// (output kind 0) on a 28.0 x 20.2 cm page, black font. Draws the QR text into the timetable as a side
// effect, like every drawing.
QImage HStPlanBildZeichnen(THaltestellenfahrplan& plan, const THStPlanAnsicht& ansicht, TFarbe papier);

// Prints the timetable as one page on the device, as the print run prints a page: the title above,
// landscape for the paper format A5 landscape, the run's printer margins, 200 units per centimetre, black
// font on white, output kind 1. The timetable stays with the caller.
void HStPlanAnsichtDrucken(TDruckAusgabe& drucker, THaltestellenfahrplan& plan);
