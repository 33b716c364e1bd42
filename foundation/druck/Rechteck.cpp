/*
 * Sets a rectangle from position and size, from its four edges, or from another rectangle.
 */
#include "foundation/druck/Rechteck.h"

void TRechteck::Setzen(double oben, double hoehe, double links, double breite) {
    Oben = oben;
    Hoehe = hoehe;
    Links = links;
    Breite = breite;
}

void TRechteck::SetzenKanten(double oben, double unten, double links, double rechts) {
    // The top must be stored first, since SetUnten derives the height from it; the same holds for
    // Links before SetRechts.
    Oben = oben;
    SetUnten(unten);
    Links = links;
    SetRechts(rechts);
}

void TRechteck::Assign(const TRechteck& andere) {
    Setzen(andere.Oben, andere.Hoehe, andere.Links, andere.Breite);
}
