/*
 * Draws the named pictograms with QPainter onto a fresh, transparent, antialiased square image.
 * FahrplanBild picks the drawing by exact name, and the helpers draw in 14-unit coordinates that
 * equal the pixel size, so nothing is scaled. Each helper sets its own pen and brush before
 * drawing.
 */
#include "timetable_window/fenster/FahrplanBilder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

namespace {

// The drawings below use a 14 x 14 grid.
void Hand(QPainter& p) {
    const QColor farbe(40, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(3.5, 6.0, 7.5, 7.0), 2.0, 2.0);
    // Four fingers, the middle ones longest.
    const double spitzen[] = {3.2, 1.2, 1.6, 3.0};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(3.5 + i * 1.9, spitzen[i], 1.6, 8.0 - spitzen[i]), 0.8, 0.8);
    // simplified() merges the overlapping palm and finger rectangles into one outline before it is
    // filled.
    p.drawPath(hand.simplified());
    // The thumb, spread to the left.
    p.setPen(QPen(farbe, 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.0, 10.0), QPointF(1.5, 6.8));
}

void Pfeil(QPainter& p, double von, double bis, const QColor& farbe) {
    p.setPen(QPen(farbe, 2.0, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 3 units short of the tip, inside the triangle whose base lies at bis - 4, so
    // the flat line end is hidden under the head.
    p.drawLine(QPointF(von, 7.0), QPointF(bis - 3.0, 7.0));
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(QPolygonF({QPointF(bis - 4.0, 3.2), QPointF(bis, 7.0), QPointF(bis - 4.0, 10.8)}));
}

void Tuer(QPainter& p, double x, const QColor& farbe) {
    p.setPen(QPen(farbe, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, 1.5), QPointF(x, 12.5));
}

void Verbot(QPainter& p) {
    const QColor farbe(90, 90, 90);
    p.setPen(QPen(farbe, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.8, 1.8, 10.4, 10.4));
    p.drawLine(QPointF(3.6, 10.4), QPointF(10.4, 3.6));
}

void Wimpel(QPainter& p, const QColor& farbe) {
    p.setPen(QPen(QColor(60, 60, 60), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3.0, 1.0), QPointF(3.0, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(QPolygonF({QPointF(3.7, 1.5), QPointF(12.5, 4.5), QPointF(3.7, 7.5)}));
}

}  // namespace

QImage FahrplanBild(std::string_view name) {
    QImage bild(FahrplanBildGroesse, FahrplanBildGroesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "BEDHST9") {
        Hand(p);
    } else if (name == "NURAUS") {
        // A door at the left edge with a red arrow pointing away from it; NUREIN mirrors this with
        // a green arrow that ends before a door at the right edge.
        Tuer(p, 1.5, QColor(90, 90, 90));
        Pfeil(p, 3.0, 13.5, QColor(200, 0, 0));
    } else if (name == "NUREIN") {
        Pfeil(p, 0.5, 11.0, QColor(0, 140, 0));
        Tuer(p, 12.5, QColor(90, 90, 90));
    } else if (name == "KEINEINAUS") {
        Verbot(p);
    } else if (name == "ZWISCHENZIELFAHRT9") {
        Wimpel(p, QColor(0, 150, 0));
    } else if (name == "ZWISCHENZIELLINIE9") {
        Wimpel(p, QColor(0, 70, 200));
    } else {
        // The painter is ended before the image is discarded; an unknown name gives a null QImage,
        // not an empty transparent one.
        p.end();
        return {};
    }
    return bild;
}
