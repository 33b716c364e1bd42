#pragma once
// TRechteck: a rectangle of four floating values in the caller's length unit (the stop-timetable
// layout, the sticker and picture file). The bottom and right edges are derived, not stored.
class TRechteck {
public:
    double Oben = 0;
    double Hoehe = 0;
    double Links = 0;
    double Breite = 0;

    double Unten() const { return Oben + Hoehe; }
    // Keeps the top and sets the height so that the bottom edge lies at the value.
    void SetUnten(double wert) { Hoehe = wert - Oben; }
    double Rechts() const { return Links + Breite; }
    // Keeps the left edge and sets the width so that the right edge lies at the value.
    void SetRechts(double wert) { Breite = wert - Links; }

    void Setzen(double oben, double hoehe, double links, double breite);
    // From the four edges: Oben, then Hoehe from the bottom, then Links, then Breite from the right.
    void SetzenKanten(double oben, double unten, double links, double rechts);
    void Assign(const TRechteck& andere);
};
