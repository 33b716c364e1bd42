#pragma once
// The legend below a departure-areas plan: per departure area or mast of the stop, the lines leaving there
// and their directions, in the order of the departure-area table.
#include <QtGui/QImage>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class TAbBereichListe;
class THaltestellen;

// One row of the legend.
struct TAbBereichEintrag {
    char Bereich = '\0';     // area letter or mast character
    std::string Linie;       // the line with direction letter
    std::string Richtungen;  // destination names joined by " – "
};

// The rows of the stop in table order; the directions are the destination names of the row's destination
// stops for the line's mode of transport.
std::vector<TAbBereichEintrag> AbBereichEintraege(std::int32_t nr, const TAbBereichListe& liste,
                                                  const THaltestellen& haltestellen);
// Every row has a capital letter A-Z as area (the header then reads "Abfahrts-" / "bereich", else "Mast").
bool AbBereicheSindBuchstaben(const std::vector<TAbBereichEintrag>& eintraege);

// Draws the picture into the rectangle from (x, y) of width w (height in the picture's proportion) and the
// legend below it through the drawing layer with the global special-character table: each area as its
// framed letter symbol, each line as its line symbol, rapid-transit stops of the directions with their
// symbols (the plain substitutes without the symbol fonts). The font is the timetable font, 8 points when
// printing, 9.5 on screen. Returns the legend's bottom.
int AbfahrtsbereichePlanZeichnen(QPainter& painter, int x, int y, int w, bool drucken, const QImage& bild,
                                 const std::vector<TAbBereichEintrag>& eintraege);

// The plan with its legend for the screen: as wide as the picture, cut below the legend.
QImage AbfahrtsbereichePlanMitLegende(const QImage& bild, const std::vector<TAbBereichEintrag>& eintraege);
