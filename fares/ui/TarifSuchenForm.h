#pragma once
// The wait window of long fare searches: "Die Suche kann einige Zeit dauern." with a small search animation
// and "Abbrechen", which (like Enter and Escape) sets the cancel flag that the search reads. The window has
// no close button. TarifSuchenFormAnmelden registers it as the window of the fare logic's searches.
#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "fares/TarifSuchenFenster.h"

class QLabel;
class QPushButton;
class QTimer;

// The animation of the window: a folder searched with a magnifying glass, drawn frame by frame.
class TSuchAnimation : public QWidget {
    Q_OBJECT
public:
    static constexpr int BildAnzahl = 16;

    explicit TSuchAnimation(QWidget* parent);
    // Plays the frames 1 to half the frame count, over and over.
    void Play();
    void Stop();
    bool Laeuft() const;
    // The frame shown (0 before the first play).
    int Bild() const { return FBild; }
    // The next frame of the loop (the timer's step).
    void NaechstesBild();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QTimer* FTimer;
    int FBild = 0;
};

class TTarifSuchenForm : public QDialog {
    Q_OBJECT
public:
    explicit TTarifSuchenForm(QWidget* owner);

    void FormCreate();
    void ButtonCancelClick();
    void AnimationStarten();
    void AnimationStoppen();
    bool Abbruch() const { return FAbbruch; }
    void SetAbbruch(bool abbruch) { FAbbruch = abbruch; }

    // Places the window over the owner (centred across, one third down), or over the screen without one.
    void Platzieren(const QWidget* besitzer);

    QLabel* Label1 = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TSuchAnimation* Animate = nullptr;

protected:
    // Escape presses "Abbrechen"; the window stays until the search releases it.
    void reject() override;

private:
    bool FAbbruch = false;
};

// Registers the window as the wait window of the fare searches (fares/TarifSuchenFenster.h). The owner
// given by a search is disabled while the window shows.
void TarifSuchenFormAnmelden();
