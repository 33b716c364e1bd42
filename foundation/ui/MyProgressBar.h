#pragma once
// TMyProgressBar: the program's thin progress bar without a frame. A change of the position paints only
// the band between the old and the new position.
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class TMyProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit TMyProgressBar(QWidget* parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    int Step() const { return FStep; }
    QColor ColorBar() const { return FColorBar; }
    QColor ColorBackground() const { return FColorBackground; }

    // ERangeError "Min ist größer als Max in TMyProgressBar" for a minimum above the maximum.
    void SetMin(int wert);
    // ERangeError "Max ist kleiner als Min in TMyProgressBar" for a maximum below the minimum.
    void SetMax(int wert);
    void SetPosition(int wert);
    void SetStep(int wert) { FStep = wert; }
    void SetColorBar(const QColor& farbe);
    void SetColorBackground(const QColor& farbe);

    // x of a value: v * width / (Max - Min), rounded to the nearest integer.
    int XVon(int wert) const;
    // The band that the last SetPosition repainted (empty when none).
    QRect LetzterBand() const { return FLetzterBand; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
    QColor FColorBar;
    QColor FColorBackground;
    QRect FLetzterBand;
};
