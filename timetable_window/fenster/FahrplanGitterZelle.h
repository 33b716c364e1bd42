#pragma once
// One cell of the timetable grid as a description: its background and what is drawn on it, in order -
// texts (plain or mark-up, with font, colour, alignment and an optional brush behind them), symbols of the
// marks font, pictures, lines and single pixels. The grid drawing (FahrplanGitterZeichnung.h) builds it
// from the plan; the window paints it with FahrplanZelleZeichnen; tests read it without pixels.
//
// Positions are in the grid's pixels. A text stands on its baseline at X, left-aligned, right-aligned or
// centred there. The elements marked HinterName follow the stop name, whose width only the painter knows:
// the first is drawn 10 pixels behind the name's end, each moving the next one on by its Vorschub (a
// picture by its width + 1 when Vorschub is -1).
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"

class TEnhCanvas;

enum class TZellenElementArt {
    Text,    // plain text
    Markup,  // text with TEnhString mark-up
    Symbol,  // characters of the marks font ("Wingdings")
    Bild,    // one of the grid's pictures (FahrplanSymbolbilder.h); X left edge, Y bottom edge
    Linie,   // from (X, Y) to (X2, Y2), both ends drawn
    Pixel,   // the pixel (X, Y)
};

enum class TTextAusrichtung { Links, Rechts, Mitte };

struct TZellenElement {
    TZellenElementArt Art = TZellenElementArt::Text;
    std::string Text;        // text, symbol characters or picture name
    TFont Schrift;           // font of texts and symbols (name, size, style, colour)
    TFarbe Grund = clNone;   // brush behind a text; clNone: transparent
    TFarbe Farbe = clBlack;  // colour of lines and pixels
    int X = 0;
    int Y = 0;
    int X2 = 0;
    int Y2 = 0;
    TTextAusrichtung Ausrichtung = TTextAusrichtung::Links;
    bool Abschneiden = false;  // clipped to the cell
    // The first character comes from the marks font ("Wingdings"), the rest from Schrift.
    bool ErstesZeichenSymbol = false;
    // Placed behind the stop name (see above).
    bool HinterName = false;
    int Vorschub = -1;
    // A text shortened to the cell width less 4 pixels less the width of this pattern.
    std::string KuerzenMuster;
    // A text right-aligned at X less the width of this pattern in its own font.
    std::string AbzugMuster;
};

struct TFahrplanZelle {
    TRect Rechteck;
    // False for the cells the grid does not draw at all: they keep what the grid painted.
    bool Gezeichnet = true;
    TFarbe Grund = clNone;
    std::vector<TZellenElement> Elemente;

    // The first element of a kind, nullptr when none.
    const TZellenElement* Erstes(TZellenElementArt art) const;
    // The text of the first plain or mark-up text, empty when none.
    std::string Text() const;
    // The font of that text (a default font when none).
    TFont Schrift() const;
    // A picture of that name is drawn.
    bool HatBild(const std::string& name) const;
};

// Paints the cell on the canvas: the background, then every element in order. Symbols of the marks font
// are drawn as simple figures when that font is not installed.
void FahrplanZelleZeichnen(TEnhCanvas& canvas, const TFahrplanZelle& zelle);
