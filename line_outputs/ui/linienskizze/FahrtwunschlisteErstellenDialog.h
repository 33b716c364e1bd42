#pragma once
// TFahrtwunschlisteErstellenDialog "Fahrtwunschliste erstellen": the start stop, the date, the time and
// whether it is a departure or an arrival time of the journey requests written from a line sketch. It
// edits its own copy of the data; FahrtwunschlisteBearbeiten runs it.
#include <QtWidgets/QDialog>

#include "line_outputs/linienskizze/Reisezeitfarben.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class TFahrtwunschlisteErstellenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFahrtwunschlisteErstellenDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    // Checks start number, date and time (each with its own message); false keeps the dialog open.
    bool DatenUebernehmen();
    void ButtonOKClick();

    TFahrtwunschlisteErstellenDaten Daten;

    QLineEdit* EditDatum = nullptr;
    QLineEdit* EditStartNr = nullptr;
    QLineEdit* EditSZZeit = nullptr;
    QRadioButton* RadioButtonAbfahrt = nullptr;
    QRadioButton* RadioButtonAnkunft = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog over the owner on a copy of the data and copies it back on OK; true on OK.
bool FahrtwunschlisteBearbeiten(QWidget* owner, TFahrtwunschlisteErstellenDaten& daten);
