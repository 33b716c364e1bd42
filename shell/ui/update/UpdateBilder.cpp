/*
 * Paints each update picture into a 32 × 32 transparent pixmap and wraps it in an icon. The folder
 * and the globe have drawings of their own. Every other name gets the round arrow on a disc whose
 * colour Scheibenfarbe picks.
 */
#include "shell/ui/update/UpdateBilder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace {

QColor Scheibenfarbe(const std::string& name) {
    if (name == "UPDATEGRAU") return QColor(150, 150, 150);
    if (name == "UPDATEGELB") return QColor(240, 200, 0);
    if (name == "UPDATEORANGE") return QColor(245, 130, 0);
    if (name == "UPDATEROT") return QColor(210, 20, 20);
    // Any other name, including "UPDATE" and unknown names, falls back to blue.
    return QColor(40, 100, 200);
}

void RundpfeilZeichnen(QPainter& p, const QColor& farbe) {
    p.setPen(QPen(farbe.darker(140), 1));
    p.setBrush(farbe);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 60° and spans 270°, leaving a 90°
    // gap. The arrowhead is filled separately.
    p.drawArc(QRectF(8, 8, 16, 16), 60 * 16, 270 * 16);
    QPainterPath spitze;
    spitze.moveTo(20, 4);
    spitze.lineTo(27, 9);
    spitze.lineTo(19, 13);
    spitze.closeSubpath();
    p.fillPath(spitze, Qt::white);
}

}  // namespace

QIcon UpdateBild(const std::string& name) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "ORDNER") {
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(3, 9, 26, 18));
        p.drawRect(QRectF(3, 6, 11, 4));
    } else if (name == "WEBSEITE") {
        p.setPen(QPen(QColor(20, 80, 160), 1.5));
        p.setBrush(QColor(170, 210, 250));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(6, 9), QPointF(26, 9));
        p.drawLine(QPointF(6, 23), QPointF(26, 23));
    } else {
        RundpfeilZeichnen(p, Scheibenfarbe(name));
    }
    // Ends painting before the pixmap is copied into the icon.
    p.end();
    return QIcon(bild);
}
