#pragma once
// The three uses of the line-sketch drawing - screen, printer and clipboard picture - as one table of
// settings, and the one sequence every caller runs: clear brush, pen width, base font, extent, fitting
// and drawing.
#include <string>

class TEnhCanvas;
class TLinienskizze;

enum class TSkizzenAusgabeArt { Bildschirm, Drucker, Zwischenablage };

struct TSkizzenAusgabe {
    int EinheitenProCm;        // metric mapping, font scale 1
    double Stiftbreite;        // cm
    bool Planschrift;          // base font: the plan font at 8 pt, else the properties' screen font
    bool AusrichtungUnten;     // the caller sets bottom alignment (screen only)
    double RandLinks;          // margins in cm; the screen's are multiplied by the zoom
    double RandRechts;
    double RandOben;
    double TitelAbstand;
    double RandUnten;
    double FussAbstand;
    bool ZoomAufRaender;       // margins scale with the zoom
    bool FarbeAusEigenschaften;  // colour from the properties' colour printout, else always in colour
};

// The settings of a use.
const TSkizzenAusgabe& SkizzenAusgabe(TSkizzenAusgabeArt art);

// The clipboard picture's drawing area in units (at 38 units per cm).
constexpr int SkizzeZwischenablageBreite = 640;
constexpr int SkizzeZwischenablageHoehe = 480;

// Draws the sketch on the canvas for the use: the canvas is switched to the metric mapping of the use,
// the drawing area is breiteCm by hoeheCm, zoom scales the screen's margins and the texts.
void LinienskizzeAusgeben(TLinienskizze& skizze, TEnhCanvas& canvas, TSkizzenAusgabeArt art, double breiteCm,
                          double hoeheCm, double zoom);

class TDruckAusgabe;

// The title of a sketch's print job, which the print dialog proposes as the PDF file's name: "Linienverlauf"
// (or "Tarifzonenplan" for the tariff-zone plan) and the keys of the lines shown (a comma or blank separated
// text, as the sketch was given them), each once after "_".
std::string LinienskizzeDruckTitel(const std::string& linien, bool tarifzonenplan);

// Prints the sketch on one landscape page of the printer under the job title (the printer's use of the
// table above); the page size comes from the printer. A failure aborts the job and passes on.
void LinienskizzeDrucken(TLinienskizze& skizze, TDruckAusgabe& drucker, const std::string& titel);
