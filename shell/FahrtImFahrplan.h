#pragma once
// What "Fahrt im Fahrplan zeigen" of the result window hands to the line-timetable window: the plan of the
// selected point's line and the legs ridden on that line, and the traffic-day type of a leg's plan, which
// the line sketch uses too.
#include <cstdint>
#include <string>
#include <vector>

class TAnzeigeFahrt;

// The traffic-day type of the plan a leg rides: a night bus (mode 12) from the night before (vtagV) when
// it runs up to 12:00, else from the night after (ftag); a footpath (mode 14) type 1; any other line the
// travel day's vtag.
std::int32_t PlanVerkehrstag(int verkehrsmittel, std::int32_t zeit, std::int32_t vtagV, std::int32_t vtag,
                             std::int32_t ftag);

// The line-timetable window's order.
struct TFahrtImFahrplan {
    std::string Linie;          // line key with direction letter
    std::int32_t Verkehrstag = 0;
    // Per leg on that line: its trip number, then the plan rows of its boarding stop, of the intermediate
    // stops shown and of its alighting stop.
    std::vector<std::vector<std::int32_t>> Teilfahrten;
    std::int32_t Zeile = 0;     // plan row of the selected point
    std::int32_t Fahrt = 0;     // trip number of the selected point
};

// The order for point n (1-based) of the display model: the legs of every point on its line key (a
// departure starts a leg, the points after it append their rows); false when there is no point n.
bool FahrtImFahrplanBilden(const TAnzeigeFahrt& anzeige, int n, TFahrtImFahrplan& auftrag);
