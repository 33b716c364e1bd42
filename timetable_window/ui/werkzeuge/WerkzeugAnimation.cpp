/*
 * Draws the tool animations by hand on a fixed 64×48 widget. A 120 ms timer moves the frame
 * counter round 0 to 15 and repaints each time. paintEvent draws the sheet, then the lines and a
 * pen for Schreiben, or full lines and a magnifier for Suchen. Anhalten goes back to frame 0.
 */
#include "timetable_window/ui/werkzeuge/WerkzeugAnimation.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>

TWerkzeugAnimation::TWerkzeugAnimation(TArt art, QWidget* eltern)
    : QWidget(eltern), FArt(art), FTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("Animate1"));
    setFixedSize(sizeHint());
    FTimer->setInterval(120);
    connect(FTimer, &QTimer::timeout, this, [this] {
        // The counter wraps at 16, so one full cycle takes 16 × 120 = 1920 ms.
        FSchritt = (FSchritt + 1) % 16;
        update();
    });
}

void TWerkzeugAnimation::Starten() {
    FTimer->start();
}

void TWerkzeugAnimation::Anhalten() {
    FTimer->stop();
    // Resetting the counter makes a stopped animation show frame 0 instead of wherever it was
    // halted.
    FSchritt = 0;
    update();
}

bool TWerkzeugAnimation::Aktiv() const {
    return FTimer->isActive();
}

void TWerkzeugAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet with its lines.
    const QRectF blatt(14, 4, 36, 40);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(blatt);
    // For Schreiben the line count grows with the frame, and the loop caps it at 5. For example,
    // frame 7 gives 7 / 3 = 2 lines and frame 15 gives 5.
    const int zeilen = FArt == Schreiben ? FSchritt / 3 : 5;
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    for (int z = 0; z < zeilen && z < 5; ++z)
        p.drawLine(QPointF(18, 10 + z * 7), QPointF(46 - (z % 2) * 6, 10 + z * 7));
    if (FArt == Schreiben) {
        // The pen at the end of the line being written.
        const double x = 18 + (FSchritt % 3) * 9, y = 10 + std::min(FSchritt / 3, 4) * 7;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(220, 180, 40));
        const QPointF spitze(x + 6, y);
        const QPointF stift[] = {spitze, {x + 10, y - 10}, {x + 14, y - 8}, {x + 8, y + 1}};
        p.drawPolygon(stift, 4);
    } else {
        // The magnifier moving to and fro over the sheet.
        const int weg = FSchritt < 8 ? FSchritt : 16 - FSchritt;
        const QPointF mitte(20 + weg * 3, 20 + (weg % 4) * 3);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(200, 230, 255, 160));
        p.drawEllipse(mitte, 8, 8);
        p.setPen(QPen(QColor(120, 70, 20), 3));
        p.drawLine(mitte + QPointF(6, 6), mitte + QPointF(12, 12));
    }
}
