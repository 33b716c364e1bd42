#pragma once
// The bar-chart page that the count of simultaneous trips and the service frequencies of a stop print:
// one landscape page in centimetres placed through the canvas's metric mapping (0.5 cm from the left,
// 0.3 cm from the top), a bar per interval over the time axis from x = 2 cm, the value axis 10.5 cm high
// from y = 13.5 cm, the axis titles "Uhrzeit" and "Anzahl", and a foot with the time of printing. The
// printouts draw their own heads above it with the page's text helpers.
#include <functional>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TEnhCanvas;

// The value axis for the largest value: top and label step. B = max(5, largest); above 500 hundreds,
// above 100 fifties, above 50 tens, 6 to 50 fives (the top always above B), 5 gives 5 in steps of 1.
void SaeulenDiagrammSkala(int hoechsterWert, int& oben, int& schritt);
// The label step E of the time axis (in intervals) for the interval length L in minutes and the span of
// H whole hours: 120 / L from 18 hours, 60 / L from 12, 30 / L from 6, 15 / L from 3, 10 / L for 1 and 2,
// 1 for none; at least 1. The tick step F is E / 2 when E is even, else E.
void SaeulenDiagrammZeitschritte(int laenge, int stunden, int& beschriftung, int& striche);

// The font face of the chart pages: the standard face of the extended settings, "Arial" without one.
std::string SaeulenDiagrammSchrift();

// Positions in centimetres on the page, and the texts and lines drawn there.
class TSaeulenDiagrammSeite {
public:
    explicit TSaeulenDiagrammSeite(TEnhCanvas& canvas) : C(canvas) {}
    int X(double cm) const;
    int Y(double cm) const;
    // A marked-up text on the baseline, left (0), centred (1) or right-aligned (2) at x.
    void Text(double x, double y, const std::string& text, int ausrichtung);
    void Linie(double x1, double y1, double x2, double y2, TFarbe farbe);
    // The height of a line of the current font in centimetres.
    double ZeilenHoehe() const;
    TEnhCanvas& C;
};

// What the chart shows.
struct TSaeulenDiagramm {
    std::vector<double> Werte;             // one bar per interval
    std::function<std::string(int)> Zeit;  // the label at axis position i (0 to the number of bars)
    int Oben = 5;                          // top and step of the value axis (SaeulenDiagrammSkala)
    int Schritt = 1;
    int Beschriftung = 1;  // label and tick steps of the time axis (SaeulenDiagrammZeitschritte)
    int Striche = 1;
    double Breite = 19.5;  // the width that the bars (and the gaps) fill, cm
    bool Luecken = true;   // gaps of 2/3 of a bar's width between the bars; without them the bars touch
    TFarbe Farbe = PaletteRGB(30, 144, 255);
};

// Draws the axes with their grey grid, the labels, the bars and the axis titles in the face schrift.
void SaeulenDiagrammZeichnen(TSaeulenDiagrammSeite& seite, const TSaeulenDiagramm& diagramm,
                             const std::string& schrift);
// The foot at y = 15.9 cm: "Erstellt am d.m.yyyy hh:mm:ss" (the clock of the modal seam) on the left, the
// text right-aligned at rechts (cm).
void SaeulenDiagrammFuss(TSaeulenDiagrammSeite& seite, const std::string& schrift, double rechts,
                         const std::string& text);
