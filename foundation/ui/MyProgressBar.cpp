/*
 * TMyProgressBar keeps its position clamped between Min and Max and maps values to pixels with
 * XVon. SetPosition repaints only the band between the old and the new x, while paintEvent fills
 * the bar colour to the position's x and the background colour after it.
 */
#include "foundation/ui/MyProgressBar.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <cmath>

#include "foundation/system/Fehler.h"

TMyProgressBar::TMyProgressBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MyProgressBar"));
    // Both colours come from the palette: Highlight for the bar and Button for the background.
    FColorBar = palette().color(QPalette::Highlight);
    FColorBackground = palette().color(QPalette::Button);
    resize(150, 16);
}

int TMyProgressBar::XVon(int wert) const {
    // An empty range gives 0 instead of dividing by zero. For example, with Min 0, Max 100 and
    // width 150, a value of 33 gives 49.5, which lround turns into 50.
    if (FMax == FMin) return 0;
    return static_cast<int>(std::lround(static_cast<double>(wert) * width() / (FMax - FMin)));
}

void TMyProgressBar::SetMin(int wert) {
    if (wert == FMin) return;
    // The check throws before anything changes, so the old range stays intact.
    if (wert > FMax) throw ERangeError("Min ist größer als Max in TMyProgressBar");
    FMin = wert;
    if (FPosition < wert) FPosition = wert;
    update();
}

void TMyProgressBar::SetMax(int wert) {
    if (wert == FMax) return;
    if (wert < FMin) throw ERangeError("Max ist kleiner als Min in TMyProgressBar");
    FMax = wert;
    if (FPosition > wert) FPosition = wert;
    update();
}

void TMyProgressBar::SetPosition(int wert) {
    // Values outside the range are clamped, so SetPosition(150) with Max 100 stores 100.
    const int neu = wert <= FMin ? FMin : (wert >= FMax ? FMax : wert);
    if (neu == FPosition) return;
    const int alt = FPosition;
    FPosition = neu;
    const int x1 = XVon(std::min(alt, neu));
    const int x2 = XVon(std::max(alt, neu));
    FLetzterBand = QRect(x1, 0, x2 - x1, height());
    // repaint paints the band at once rather than waiting for the event loop.
    repaint(FLetzterBand);
}

void TMyProgressBar::SetColorBar(const QColor& farbe) {
    if (farbe == FColorBar) return;
    FColorBar = farbe;
    update();
}

void TMyProgressBar::SetColorBackground(const QColor& farbe) {
    if (farbe == FColorBackground) return;
    FColorBackground = farbe;
    update();
}

void TMyProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The bar is full only at Max with a non-empty range; an empty range paints the background.
    if (FPosition >= FMax && FPosition > FMin) {
        p.fillRect(rect(), FColorBar);
    } else if (FPosition <= FMin || FMax == FMin) {
        p.fillRect(rect(), FColorBackground);
    } else {
        const int x = XVon(FPosition);
        p.fillRect(QRect(0, 0, x, height()), FColorBar);
        p.fillRect(QRect(x, 0, width() - x, height()), FColorBackground);
    }
}
