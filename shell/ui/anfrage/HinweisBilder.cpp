/*
 * Draws the input-hint pictures with QPainter onto a transparent 32 by 32 pixmap, and chooses the
 * drawing by exact, case-sensitive comparison of the name. Some shapes sit in helper functions;
 * the stop sign is shared by two names, which add a red stroke or a red badge over it. An empty or
 * unknown name gives a default-constructed, null pixmap, so callers can test the result with
 * isNull.
 */
#include "shell/ui/anfrage/HinweisBilder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// The crescent is a 24-pixel disc minus a 22-pixel disc shifted up and to the right, filled as one
// path without an outline.
void Mond(QPainter& p) {
    p.setBrush(QColor(250, 220, 60));
    p.setPen(Qt::NoPen);
    QPainterPath mond;
    mond.addEllipse(4, 4, 24, 24);
    QPainterPath schatten;
    schatten.addEllipse(11, 1, 22, 22);
    p.drawPath(mond.subtracted(schatten));
}

void Sonne(QPainter& p) {
    p.setPen(QPen(QColor(240, 150, 0), 2));
    // Eight rays, 45 degrees apart: each one rotates about the centre (16,16) and runs from radius
    // 9 to 14, and save and restore undo the transform before the next ray.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(16, 16);
        p.rotate(45.0 * i);
        p.drawLine(0, 9, 0, 14);
        p.restore();
    }
    p.setBrush(QColor(250, 200, 40));
    // The disc at (9,9) with diameter 14 has its centre at (16,16) and radius 7, which leaves a
    // 2-pixel gap before the rays begin at radius 9.
    p.drawEllipse(9, 9, 14, 14);
}

void Haltestelle(QPainter& p) {
    p.setPen(QPen(Qt::darkGray, 2));
    // The pole is drawn first, so the sign's circle covers its upper end.
    p.drawLine(16, 14, 16, 30);
    p.setBrush(QColor(250, 210, 0));
    p.setPen(QPen(QColor(0, 120, 60), 2));
    p.drawEllipse(6, 2, 20, 20);
    p.setPen(QColor(0, 120, 60));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    // The letter is centred in the same rectangle that bounds the sign's circle.
    p.drawText(QRect(6, 2, 20, 20), Qt::AlignCenter, QStringLiteral("H"));
}

}  // namespace

QPixmap HinweisBild(const std::string& name) {
    // An empty name returns before any pixmap or painter is made.
    if (name.empty()) return {};
    QPixmap bild(32, 32);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before drawing.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "NACH27") {
        Mond(p);
    } else if (name == "VOR3") {
        Sonne(p);
    } else if (name == "TANNE") {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 130, 50));
        p.drawPolygon(QPolygon({QPoint(16, 2), QPoint(28, 24), QPoint(4, 24)}));
        p.setBrush(QColor(120, 70, 20));
        p.drawRect(13, 24, 6, 6);
        p.setBrush(Qt::red);
        p.drawEllipse(12, 12, 4, 4);
        p.drawEllipse(18, 18, 4, 4);
    } else if (name == "FEUERWERK") {
        const QColor farben[] = {Qt::red, QColor(250, 180, 0), Qt::blue, QColor(0, 160, 0)};
        // Twelve rays, 30 degrees apart, around (16,14), cycling through the four colours, so each
        // colour is used for three rays.
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.translate(16, 14);
            p.rotate(30.0 * i);
            p.setPen(QPen(farben[i % 4], 2));
            p.drawLine(0, 4, 0, 12);
            p.restore();
        }
        p.setPen(QPen(Qt::darkGray, 2));
        p.drawLine(16, 20, 16, 31);
    } else if (name == "TRAURIG") {
        p.setBrush(QColor(250, 220, 60));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(2, 2, 28, 28);
        p.setBrush(Qt::black);
        p.drawEllipse(10, 10, 3, 4);
        p.drawEllipse(19, 10, 3, 4);
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so this arc runs from 30 to 150 degrees:
        // the upper part of the ellipse, which gives a downturned mouth.
        p.drawArc(9, 19, 14, 10, 30 * 16, 120 * 16);
    } else if (name == "CDMULL") {
        p.setPen(QPen(Qt::darkGray, 1.5));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(7, 10, 18, 20);
        p.drawLine(5, 8, 27, 8);
        p.drawLine(13, 5, 19, 5);
        p.setBrush(QColor(180, 220, 250));
        p.drawEllipse(9, 12, 14, 14);
        p.setBrush(Qt::white);
        p.drawEllipse(14, 17, 4, 4);
    } else if (name == "SANDUHR") {
        p.setPen(QPen(QColor(120, 70, 20), 2));
        p.drawLine(6, 3, 26, 3);
        p.drawLine(6, 29, 26, 29);
        p.setBrush(QColor(240, 210, 140));
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawPolygon(QPolygon({QPoint(8, 4), QPoint(24, 4), QPoint(16, 16), QPoint(24, 28), QPoint(8, 28),
                                QPoint(16, 16)}));
    } else if (name == "HSTSTREICH") {
        Haltestelle(p);
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(3, 3, 29, 29);
    } else if (name == "HSTACHT") {
        Haltestelle(p);
        p.setBrush(Qt::red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(20, 18, 12, 12);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(26, 20, 26, 25);
        p.drawPoint(26, 28);
    } else {
        // An unknown name returns a null pixmap instead of the transparent one already prepared.
        return {};
    }
    return bild;
}
