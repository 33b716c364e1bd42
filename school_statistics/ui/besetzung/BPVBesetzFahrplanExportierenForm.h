#pragma once
// The window "Fahrpläne mit Besetzungszahlen exportieren": the target folder, the edge-occupancy file,
// passengers or percent, and the coloured progress lines of the export.
#include <QtWidgets/QDialog>

#include "foundation/text/FarbProtokoll.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class TFarbProtokollAnsicht;

class TBPVBesetzFahrplanExportierenForm : public QDialog {
    Q_OBJECT
public:
    explicit TBPVBesetzFahrplanExportierenForm(QWidget* owner);

    // Reads the occupancy file and writes the timetables; the folder is stored in the settings after a
    // run that wrote. Errors are shown and end the run.
    void Exportieren();
    void ButtonStartenClick();

    TFarbProtokoll Meldungen;
    QLineEdit* EditZielverzeichnis = nullptr;
    QPushButton* ButtonZielverzeichnis = nullptr;
    QLineEdit* EditBesetzDateiname = nullptr;
    QPushButton* ButtonBesetzDateiname = nullptr;
    QRadioButton* RadioButtonAbsolut = nullptr;
    QRadioButton* RadioButtonProzent = nullptr;
    TFarbProtokollAnsicht* RichEditMeldungen = nullptr;
    QPushButton* ButtonStarten = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
};

// Creates the window, shows it modally and releases it.
void BesetzungsExportFensterZeigen(QWidget* owner);
