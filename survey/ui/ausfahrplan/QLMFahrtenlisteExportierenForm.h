#pragma once
// The window "Fahrtenliste exportieren": the options of a survey trip list, the log of the run and the
// start. The options live in the survey settings; a start whose target folder exists stores them, builds
// the list from the whole timetable and writes "Fahrten.csv", "Mengen.csv" and "Fussnoten.csv". During a
// run "S&chließen" reads "Abbrechen" and stops the run.
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFarbProtokollAnsicht;
class QWidget;
class TFussnoten;
class TGesamtfahrplan;
class TQLMEinstellungen;
class QProgressBar;

class TQLMFahrtenlisteExportierenForm : public QDialog {
    Q_OBJECT
public:
    TQLMFahrtenlisteExportierenForm(TQLMEinstellungen& einstellungen, TGesamtfahrplan& gesamtfahrplan,
                                    const TFussnoten* fussnoten, QWidget* owner);

    void FormCreate();
    void ButtonZielverzeichnisClick();
    void ButtonSchliessenClick();
    void ButtonStartenClick();
    // True while a run is going.
    bool Laeuft() const { return FLaeuft; }

    QLineEdit* EditZielverzeichnis = nullptr;
    QPushButton* ButtonZielverzeichnis = nullptr;
    TFarbProtokollAnsicht* RichEditMeldungen = nullptr;
    QLineEdit* EditNichtFussnoten = nullptr;
    QComboBox* ComboBoxZeitschichten = nullptr;
    QLabel* LabelZeitschichtenSchema = nullptr;
    QLineEdit* EditSchulersonderlinien = nullptr;
    QCheckBox* CheckBoxOhneAnrufFahrten = nullptr;
    QCheckBox* CheckBoxAusSonderVTage = nullptr;
    QCheckBox* CheckBoxAbschnitteLinZwH = nullptr;
    QPushButton* ButtonStarten = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
    // The working animation: a busy indicator while a run goes.
    QProgressBar* Animate1 = nullptr;

protected:
    void reject() override;

private:
    void Exportieren();

    TQLMEinstellungen& FEinstellungen;
    TGesamtfahrplan& FGesamtfahrplan;
    const TFussnoten* FFussnoten;
    bool FLaeuft = false;
    bool FAbbrechen = false;
};

// Creates the window over the run's settings, store and footnotes, shows it modally and frees it.
void QLMFahrtenlisteExportierenZeigen(QWidget* owner);
// The name of the time-layer scheme of a survey region: 1 "Velmland", 2 "Karstland", 3 "Drevenstadt".
QString QLMZeitschichtenSchemaName(int gebiet);
