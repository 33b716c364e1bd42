#pragma once
// The points of a line sketch: a plain map point, a route point with its circle and level, and a stop
// label. Coordinates are Gauss-Krüger metres (easting X, northing Y, northing upwards); the screen
// position is what TLinienskizze::Abbilden computed for the current drawing area (-1 until then).
#include <cstdint>
#include <string>

#include "foundation/druck/Canvas.h"

// The colours of the levels of route points and labels.
inline const TFarbe SkizzeGruen = PaletteRGB(0, 128, 0);
inline const TFarbe SkizzeRot = PaletteRGB(255, 0, 0);
inline const TFarbe SkizzeBlau = PaletteRGB(0, 0, 255);
inline const TFarbe SkizzeSilber = PaletteRGB(192, 192, 192);
inline const TFarbe SkizzeGrau = PaletteRGB(128, 128, 128);
inline const TFarbe SkizzeSchwarz = PaletteRGB(0, 0, 0);

// Circle radii in centimetres on paper: route ends, ordinary stops (1.5 pt).
constexpr double SkizzeRadiusEnde = 0.07935;
constexpr double SkizzeRadiusHalt = 0.0529166667;

// Numbers from here on are support points (route points that are no stop).
constexpr std::int32_t SkizzeStutzpunktNummern = 9000000;

class TSimplePunkt {
public:
    TSimplePunkt() { TSimplePunkt::Clear(); }
    virtual ~TSimplePunkt() = default;
    virtual void Clear() {
        X = Y = BildX = BildY = -1;
    }

    std::int32_t X = -1;      // easting
    std::int32_t Y = -1;      // northing
    std::int32_t BildX = -1;  // screen position
    std::int32_t BildY = -1;
};

class TPolygonPunkt : public TSimplePunkt {
public:
    TPolygonPunkt() { TPolygonPunkt::Clear(); }
    void Clear() override {
        TSimplePunkt::Clear();
        Nummer = 0;
        Radius = 2.0;
        Fuellfarbe = clWindow;
        Randfarbe = clWindowText;
        Ebene = 0;
        GepunktetWeiter = false;
    }

    // Stop number; 0 a gap in the polyline; negative a rail station at its track-side support point;
    // SkizzeStutzpunktNummern and above a support point.
    std::int32_t Nummer = 0;
    double Radius = 2.0;  // centimetres on paper
    TFarbe Fuellfarbe = clWindow;
    TFarbe Randfarbe = clWindowText;  // for a label: its text colour
    std::int32_t Ebene = 0;           // level (for a label: its priority); lower is more important
    bool GepunktetWeiter = false;     // the line to the next point is drawn dotted
};

class TPunktBeschriftung : public TPolygonPunkt {
public:
    TPunktBeschriftung() { TPunktBeschriftung::Clear(); }
    void Clear() override {
        TPolygonPunkt::Clear();
        PlatziertX = PlatziertY = -1;
        Name.clear();
        Text2.clear();
        Nummer = 0;
        Platziert = false;
    }

    // The text for a labelling kind: 1 the name, 2 the second text, 3 the number without sign, else empty.
    std::string Text(int art) const;

    std::int32_t PlatziertX = -1;  // left edge of the placed text
    std::int32_t PlatziertY = -1;  // bottom edge of the placed text
    std::string Name;
    std::string Text2;
    bool Platziert = false;
};
