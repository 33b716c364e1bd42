#pragma once
// What "Fahrt im Fahrplan zeigen" of the result window hands to a new line-timetable window: the selected
// point's line key and the day type of its plan, the legs ridden on that line (per leg the trip, then the
// plan rows of its boarding point, its shown intermediate stops and its alighting point), and the row and
// trip to put the cursor on.
#include <cstdint>
#include <string>
#include <vector>

class TAnzeigeFahrt;

struct TFahrtImFahrplan {
    std::string Linie;
    int VTag = 0;
    std::vector<std::vector<std::int32_t>> Teilfahrten;
    int Zeile = 0;
    int Fahrt = 0;
};

// The point the commands of a point act on: the selected point, or point 1 when the display has points and
// no row after the first is selected; 0 when none. gewaehlterPunkt is the point of the selected point row
// (0 when the selected row is none), zeile the selected row of the detail list (-1 none).
int BefehlsPunkt(const TAnzeigeFahrt& anzeige, int gewaehlterPunkt, int zeile);

// The day type of the point's plan: a night bus the display's VTagV for a time up to 12:00, else its FTag;
// a footpath 1; any other line the display's VTag, and the VTagV for a trip of the day before's plan
// (Vortag).
int FahrtImFahrplanVTag(const TAnzeigeFahrt& anzeige, int punkt);

// The data for the point (1 to n); a point outside gives an empty line key.
TFahrtImFahrplan FahrtImFahrplanDaten(const TAnzeigeFahrt& anzeige, int punkt);
