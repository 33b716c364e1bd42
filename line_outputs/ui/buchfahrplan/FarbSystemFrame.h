#pragma once
// TFarbSystemFrame: the frame "Farbsystem für Bildschirm und Drucker" in which the user picks the device
// colour system of the basic settings: automatic (RGB on screen, CMYK in print), RGB everywhere or CMYK
// everywhere.
#include <QtWidgets/QWidget>

class QRadioButton;
class TQuoradaEinstellungen;

class TFarbSystemFrame : public QWidget {
    Q_OBJECT

public:
    explicit TFarbSystemFrame(QWidget* owner = nullptr);

    // 1 RGB, 2 CMYK, any other value automatic.
    void Laden(TQuoradaEinstellungen& einstellungen);
    bool Speichern(TQuoradaEinstellungen& einstellungen);
    // The value the buttons stand for: 1 RGB, 2 CMYK, else 0.
    int FarbSystem() const;
    void FarbSystemSetzen(int wert);

    QRadioButton* RadioButtonAutomatisch = nullptr;
    QRadioButton* RadioButtonRGB = nullptr;
    QRadioButton* RadioButtonCMYK = nullptr;
};
