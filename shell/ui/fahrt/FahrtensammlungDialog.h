#pragma once
// TFahrtensammlungDialog ("Fahrtensammlung"): asks whether the printable journey collection shows a
// departure time for every line.
#include <QtWidgets/QDialog>

#include "shell/fahrt/FahrtensammlungDaten.h"

class QCheckBox;
class QPushButton;

class TFahrtensammlungDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFahrtensammlungDialog(QWidget* parent = nullptr);

    // The check box shows the object's choice.
    void Fuellen();
    // OK: the check box's state into the object, then the dialog closes with OK.
    void ButtonOKClick();

    TFahrtensammlungDaten Daten;
    QCheckBox* CheckBoxMitAbfahrtszeiten = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog over the result window with a copy of the settings object; on OK the choice is copied
// back and the answer is true.
bool FahrtensammlungOptionenAbfragen(TFahrtensammlungDaten& daten, QWidget* fenster);
