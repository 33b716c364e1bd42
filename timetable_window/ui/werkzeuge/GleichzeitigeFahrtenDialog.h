#pragma once
// TGleichzeitigeFahrtenDialog "Gleichzeitige Fahrten zählen": the day, interval and time range of the
// count of simultaneous trips and whether to write the CSV file. It works on its own copy of the settings.
// GleichzeitigeFahrtenZaehlen is the timetable window's whole command: the dialog, the count, the CSV file
// and the chart in the page view.
#include <QtWidgets/QDialog>

#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TGleichzeitigeFahrtenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGleichzeitigeFahrtenDialog(QWidget* owner);

    void DatenAnzeigen();
    // Checks the texts in order and takes them over; false (after the message) keeps the dialog open.
    bool DatenUebernehmen();
    void ButtonOKClick();
    // The step of the interval: 5 above 9 minutes, else 1.
    void UpDownIntervallClick();

    TGleichzeitigeFahrtenEinstellungen Daten;  // the working copy

    QLineEdit* EditVDatum = nullptr;
    QSpinBox* UpDownIntervall = nullptr;
    QLineEdit* EditVonZeit = nullptr;
    QLineEdit* EditBisZeit = nullptr;
    QCheckBox* CheckBoxAlsCSVSpeichern = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog over the window on a copy of the settings; on OK they take the copy (true).
bool GleichzeitigeFahrtenDialogAusfuhren(QWidget* fenster, TGleichzeitigeFahrtenEinstellungen& einstellungen);

// "Gleichzeitige Fahrten zählen...": the dialog; the count over the loaded timetable system; without
// intervals the error "Keine Uhrzeiten zum Zählen gefunden (Endzeit vor Anfangszeit?)."; the CSV file
// "GlZeitFrt.csv" through the save dialog in the settings' folder (the chosen folder is kept); the chart
// "GlZeitFrt" in the page view.
void GleichzeitigeFahrtenZaehlen(QWidget* fenster, TGleichzeitigeFahrtenEinstellungen& einstellungen);
