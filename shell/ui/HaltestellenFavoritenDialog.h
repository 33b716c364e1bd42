#pragma once
// The favourite stops: the list dialog "Haltestellen-Favoriten" and the single-favourite dialog
// "Haltestellen-Favorit".
#include <QtWidgets/QDialog>
#include <array>

#include "settings/MeineHaltestellen.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class THaltestellenFavoritDialog : public QDialog {
    Q_OBJECT
public:
    explicit THaltestellenFavoritDialog(bool mitBlaettern, QWidget* parent = nullptr);
    void Anzeigen(const TMeineHaltestelle& f);
    // Checks and stores the fields; the dialog closes with OK and the step (0 OK, 1 previous, 2 next).
    void Uebernehmen(int schritt);

    TMeineHaltestelle Favorit;
    int Schritt = 0;
    QLineEdit* EditHSt;
    QLineEdit* EditUberHSt;
    QLineEdit* EditBeschreibung;
    std::array<QRadioButton*, 4> RadioDarstellung{};
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonVorige;
    QPushButton* ButtonNaechste;

private:
    void NamenZeigen();
};

class THaltestellenFavoritenDialog : public QDialog {
    Q_OBJECT
public:
    explicit THaltestellenFavoritenDialog(QWidget* parent = nullptr);
    void ListeAnzeigen(int auswahl);

    TMeineHaltestellen Favoriten;  // the working copy
    QListWidget* ListBox;
    QPushButton* ButtonHinzufugen;
    QPushButton* ButtonBearbeiten;
    QPushButton* ButtonEntfernen;
    QPushButton* BitBtnNachOben;
    QPushButton* BitBtnNachUnten;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;

private:
    void KnoepfeSetzen();
    void ButtonHinzufugenClick();
    void ButtonBearbeitenClick();
    void ButtonEntfernenClick();
    void Verschieben(int richtung);
};

// Edits a copy of the favourites; on OK the copy replaces the list's contents and the result is true.
bool FavoritenBearbeiten(QWidget* owner, TMeineHaltestellen& favoriten);
// Edits a copy of one favourite; true and written back on OK; step 1 previous, 2 next, else 0.
bool FavoritBearbeiten(QWidget* owner, TMeineHaltestelle& favorit, bool mitBlaettern, int& schritt);
