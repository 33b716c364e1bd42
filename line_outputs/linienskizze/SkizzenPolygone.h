#pragma once
// The polylines of a line sketch (TPolygon: route or boundary), the lists of polylines (TPolygone, which
// also reads the boundary file MARLBECK.TXT) and the stop labels (TPunktBeschriftungen).
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"
#include "line_outputs/linienskizze/SkizzenPunkte.h"

class TPolygon : public TMyList<TPolygonPunkt> {
public:
    TPolygon() = default;
    void Clear() override {
        TMyList<TPolygonPunkt>::Clear();
        Linienfarbe = clBlack;
    }
    TFarbe Linienfarbe = clBlack;
};

class TPolygone : public TMyList<TPolygon> {
public:
    // Empties the list and reads the boundary file: lines that are empty or begin with "%" are skipped;
    // every other line holds an easting and a northing (integers, separated by a comma or blanks; more
    // values are ignored). Consecutive lines with both values above 0 form one polygon; any other line ends
    // it, and a separator at the start or two in a row give an empty polygon. A line without two integers
    // raises EInOutError naming the file and the line; the polygons read before stay.
    void LadenAusDatei(const std::string& dateiName);
};

class TPunktBeschriftungen : public TMyList<TPunktBeschriftung> {
public:
    // The first label with the stop number (linear), -1 when none.
    int IndexOfNr(std::int32_t nummer) const;
    // Sets every label's placed flag.
    void PlatziertSetzen(bool wert);
};
