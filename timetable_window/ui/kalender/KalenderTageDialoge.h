#pragma once
// The two dialogs of the calendar editor's day commands:
//   TKalenderTageManuellDialog "Tage als Text eingeben": the dates of one special day as a day list, green
//     or red, keeping the other days or not;
//   TKalendertageHinzufugenDialog "Kalendertage hinzufügen": how many days to add, where, with which
//     holiday scheme and validity label.
#include <QtWidgets/QDialog>

#include "timetable_window/kalender/KalenderTageManuell.h"
#include "timetable_window/kalender/KalendertageHinzufugen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

class TKalenderTageManuellDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKalenderTageManuellDialog(QWidget* owner);

    void DatenAnzeigen();
    // Parses the text into Daten.Tage; closes only when days were found.
    void ButtonOKClick();
    void BitBtnSTBezNachUntenClick();

    TKalenderTageManuellDaten Daten;

    QLabel* LabelST = nullptr;
    QLineEdit* EditSTBezeichnung = nullptr;
    QPushButton* BitBtnSTBezNachUnten = nullptr;
    QLineEdit* EditTage = nullptr;
    QRadioButton* RadioButtonAlsIst = nullptr;
    QRadioButton* RadioButtonAlsIstNicht = nullptr;
    QCheckBox* CheckBoxVorhandeneBehalten = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog on the data; true on OK (the data then hold the result).
bool KalenderTageManuellAusfuehren(QWidget* owner, TKalenderTageManuellDaten& daten);

class TKalendertageHinzufugenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKalendertageHinzufugenDialog(QWidget* owner);

    void DatenAnzeigen();
    void ButtonOKClick();
    // "..." ("Datei wählen"): the open dialog for the scheme file.
    void ButtonDateiClick();

    TKalendertageHinzufugenDaten Daten;

    QLineEdit* EditFTSDateiname = nullptr;
    QToolButton* ButtonDatei = nullptr;
    QSpinBox* UpDownAnzahl = nullptr;
    QRadioButton* RadioButtonUnten = nullptr;
    QRadioButton* RadioButtonOben = nullptr;
    QLineEdit* EditGZeit = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

bool KalendertageHinzufugenAusfuehren(QWidget* owner, TKalendertageHinzufugenDaten& daten);
