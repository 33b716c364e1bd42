#pragma once
// TAnschlusszeilenEinfugenDialog: the reference row and the transfer-time window for filling connection
// rows from copied rows, captioned "Als Abfahrt-Anschlusszeile einfügen" or "Als Ankunft-Anschlusszeile
// einfügen" by the variant.
#include <QtWidgets/QDialog>

#include "timetable_window/editor/AnschlusszeilenEinfugenDaten.h"

class QPushButton;
class QSpinBox;

class TAnschlusszeilenEinfugenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAnschlusszeilenEinfugenDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    // Reads the three spin buttons back; always true.
    bool DatenUbernehmen();
    bool Ausfuehren();
    void ButtonOKClick();

    TAnschlusszeilenEinfugenDaten Daten;

    QSpinBox* UpDownRefZeile = nullptr;     // its edit is EditRefZeile
    QSpinBox* UpDownMinUmstZeit = nullptr;  // EditMinUmstZeit
    QSpinBox* UpDownMaxUmstZeit = nullptr;  // EditMaxUmstZeit
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// The dialog over the owner, captioned by the variant (abfahrt: departure); on OK the data take the three
// values (true).
bool AnschlusszeilenEinfugenAbfragen(QWidget* owner, bool abfahrt, TAnschlusszeilenEinfugenDaten& daten);
