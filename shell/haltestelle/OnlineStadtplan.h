#pragma once
// The address of the online city map (OpenStreetMap) that "Online-Stadtplan" opens: the view over the fare
// association's area, or the view of a regional edition.
#include <string>

class TVersionsdaten;

struct TStadtplanAnsicht {
    int Zoom;
    double Breite;  // latitude
    double Laenge;  // longitude
};

// The view of the edition (the fare association's area without a regional edition flag).
TStadtplanAnsicht OnlineStadtplanAnsicht(const TVersionsdaten* version);
// "https://www.openstreetmap.org/#map=" + zoom + "/" + latitude + "/" + longitude.
std::string OnlineStadtplanAdresse(const TStadtplanAnsicht& ansicht);
