#pragma once
// The dialog "Jobliste erstellen": the school and pupil files, the travel day, the merge option and the
// run name; the build with its coloured message log, "Abbrechen" while it runs, and the log saved as RTF.
#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "foundation/text/FarbProtokoll.h"
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TFarbProtokollAnsicht;
class TWerkzeugAnimation;

class TBPVJobListeErstellenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBPVJobListeErstellenDialog(QWidget* owner);
    ~TBPVJobListeErstellenDialog() override;

    void DatenAnzeigen();
    // Checks the date and the run name and copies the boxes into the inputs; false (after its message)
    // when a check fails.
    bool DatenUebernehmen();
    void JoblisteErstellen();
    // Saves the log as RTF after the save dialog; true when saved.
    bool MeldungenSpeichern();
    // May the dialog close: asks to save the log while it is unsaved.
    bool FormCloseQuery();

    void ActionStartenExecute();
    void ButtonSchliessenClick();

    TBPVJobListeErstellenDaten Daten;
    TFarbProtokoll Meldungen;
    bool Abbruch = false;
    bool MeldungenGespeichert = true;
    std::string GespeicherteJobliste;

    QLineEdit* EditSchulenFilename = nullptr;
    QPushButton* ButtonSchulenFilename = nullptr;
    QLineEdit* EditSchulerFilename = nullptr;
    QPushButton* ButtonSchulerFilename = nullptr;
    QLineEdit* EditDatum = nullptr;
    QCheckBox* CheckBoxSchulerZusammenfassen = nullptr;
    QComboBox* ComboBoxLaufname = nullptr;
    TFarbProtokollAnsicht* RichEditMeldungen = nullptr;
    QPushButton* BitBtnStarten = nullptr;
    QPushButton* BitBtnMeldungenSpeichern = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
    TWerkzeugAnimation* Animate1 = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void DateiWaehlen(QLineEdit* edit);
    bool FErstellt = false;
    bool FLaeuft = false;
};

// Shows the dialog with the inputs; true (inputs taken back) when it was closed with "Schließen".
bool JobListeErstellenAufrufen(QWidget* owner, TBPVJobListeErstellenDaten& daten);
