/*
 * Draws the timetable grid's pictograms with QPainter and hands them out by name. On its first
 * call Symbolbild fills a function-local static map by running every drawing function once through
 * AlleZeichnen. Later calls only look the name up, and an unknown name gets a static null QImage,
 * so every returned reference stays valid for the run. Each picture starts from a transparent
 * LeeresBild of height Hoehe and is 9 pixels wide, except the taxi at 11 and the bicycle at 13.
 */
#include "timetable_window/fenster/FahrplanSymbolbilder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>
#include <map>

namespace {

// The height of every picture; all drawing coordinates assume rows 0 to 8.
constexpr int Hoehe = 9;

QImage LeeresBild(int breite) {
    QImage bild(breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

// A sheet of a stop timetable (a framed white page with two text lines).
void Blatt(QPainter& p) {
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::white);
    p.drawRect(1, 0, 6, 8);
    p.drawLine(3, 3, 5, 3);
    p.drawLine(3, 5, 5, 5);
}

QImage Rollstuhl() {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    p.fillRect(0, 0, 9, 9, QColor(0, 90, 170));
    p.setPen(Qt::white);
    p.drawPoint(4, 1);
    p.drawLine(4, 2, 4, 5);
    p.drawLine(4, 5, 6, 5);
    p.drawLine(6, 5, 7, 7);
    // Antialiasing is switched on only after the straight strokes, so those stay on whole pixels
    // while the wheel arc is smoothed. Qt counts arc angles in sixteenths of a degree, so this arc
    // starts at the top and runs 250 degrees counter-clockwise.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(1.5, 3.5, 4.5, 4.5), 90 * 16, 250 * 16);
    return bild;
}

QImage Taxi() {
    QImage bild = LeeresBild(11);
    QPainter p(&bild);
    p.fillRect(0, 0, 11, 9, QColor(255, 210, 0));
    // x = 0, 2, 4, 6, 8, 10 gives six black 1-by-2 squares along the top edge.
    for (int x = 0; x < 11; x += 2) p.fillRect(x, 0, 1, 2, Qt::black);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawRect(2, 4, 6, 2);  // the body of the car
    p.drawLine(3, 3, 7, 3);  // its roof
    p.drawPoint(3, 7);       // the wheels
    p.drawPoint(7, 7);
    return bild;
}

QImage Telefon() {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 0));
    p.drawEllipse(QRectF(0, 0, 9, 9));
    p.setBrush(Qt::black);
    // The handset: two ear pieces joined by a handle.
    p.drawRect(QRectF(1.5, 2.5, 2, 2));
    p.drawRect(QRectF(5.5, 2.5, 2, 2));
    p.drawRect(QRectF(2.5, 1.5, 4, 1.5));
    p.drawRect(QRectF(2.5, 5.5, 4, 2));
    return bild;
}

QImage Fahrrad() {
    QImage bild = LeeresBild(13);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Wheels of diameter 5 centred at (3, 6) and (10, 6); the frame lines start and end at these
    // centres.
    const QPen stift(QColor(0, 128, 0), 1.2);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.5, 3.5, 5, 5));
    p.drawEllipse(QRectF(7.5, 3.5, 5, 5));
    p.drawLine(QPointF(3, 6), QPointF(5.5, 2.5));
    p.drawLine(QPointF(5.5, 2.5), QPointF(10, 6));
    p.drawLine(QPointF(3, 6), QPointF(7, 6));
    p.drawLine(QPointF(7, 6), QPointF(9, 2));
    p.drawLine(QPointF(4.5, 1.5), QPointF(6.5, 1.5));
    return bild;
}

QImage Bedarfshalt() {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 60));
    p.drawEllipse(QRectF(0, 0, 9, 9));
    // Antialiasing goes off again after the disc, so the white strokes fall on whole pixels:
    // vertical strokes at x = 2, 4 and 6 from row 2 to 5, and a cross stroke in row 6.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::white);
    // An open hand raised to stop the bus: four fingers and the palm.
    for (int x = 2; x <= 6; x += 2) p.drawLine(x, 2, x, 5);
    p.drawLine(2, 6, 6, 6);
    return bild;
}

// With false the sheet is struck once from bottom left to top right (HSTHSTPLANDEAK9); with true
// the other diagonal is added to make a cross (FAHRTHSTPLANDEAK9).
QImage BlattDurchgestrichen(bool kreuz) {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    Blatt(p);
    p.setPen(QPen(QColor(220, 0, 0), 1.5));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(QPointF(0.5, 8.5), QPointF(8.5, 0.5));
    if (kreuz) p.drawLine(QPointF(0.5, 0.5), QPointF(8.5, 8.5));
    return bild;
}

// An arrow to the right into (einsteigen) or out of a door post.
QImage Pfeil(bool einsteigen) {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    // Boarding is green, with the post at x = 8 and the arrow from x = 0 pointing at it. Alighting
    // is red, with the post at x = 0 and the arrow from x = 2 to 8 pointing away. Without a pen,
    // each rectangle fills exactly its given size.
    const QColor farbe = einsteigen ? QColor(0, 128, 0) : QColor(200, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    const int pfosten = einsteigen ? 8 : 0;
    p.drawRect(pfosten, 0, 1, 9);
    const int x0 = einsteigen ? 0 : 2;
    p.drawRect(x0, 3, 3, 3);
    p.drawPolygon(QPolygon({QPoint(x0 + 3, 1), QPoint(x0 + 6, 4), QPoint(x0 + 3, 7)}));
    return bild;
}

QImage KeinEinAus() {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.6, 0.6, 7.8, 7.8));
    p.drawLine(QPointF(2.5, 2.5), QPointF(6.5, 6.5));
    p.drawLine(QPointF(2.5, 6.5), QPointF(6.5, 2.5));
    return bild;
}

// A flag on a pole: filled for the trip-related, framed for the line-related intermediate destination.
QImage Fahne(bool gefuellt) {
    QImage bild = LeeresBild(9);
    QPainter p(&bild);
    const QColor farbe(128, 0, 128);
    p.setPen(farbe);
    p.drawLine(1, 0, 1, 8);
    // The pen stays purple in both cases, so the framed flag keeps its outline.
    p.setBrush(gefuellt ? QBrush(farbe) : QBrush(Qt::NoBrush));
    p.drawPolygon(QPolygon({QPoint(2, 0), QPoint(7, 2), QPoint(2, 4)}));
    return bild;
}

// The keys are exactly the twelve names of SymbolbildNamen.
std::map<std::string, QImage> AlleZeichnen() {
    return {
        {"ROLLI9", Rollstuhl()},
        {"TAXI9", Taxi()},
        {"ANRUF9", Telefon()},
        {"STADTRAD9", Fahrrad()},
        {"BEDHST9", Bedarfshalt()},
        {"HSTHSTPLANDEAK9", BlattDurchgestrichen(false)},
        {"FAHRTHSTPLANDEAK9", BlattDurchgestrichen(true)},
        {"NUREIN", Pfeil(true)},
        {"NURAUS", Pfeil(false)},
        {"KEINEINAUS", KeinEinAus()},
        {"ZWISCHENZIELFAHRT9", Fahne(true)},
        {"ZWISCHENZIELLINIE9", Fahne(false)},
    };
}

}  // namespace

const QImage& Symbolbild(const std::string& name) {
    static const std::map<std::string, QImage> bilder = AlleZeichnen();
    static const QImage leer;
    const auto it = bilder.find(name);
    return it == bilder.end() ? leer : it->second;
}
