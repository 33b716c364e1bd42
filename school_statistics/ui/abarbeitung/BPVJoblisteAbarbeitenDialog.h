#pragma once
// The dialog "Jobliste abarbeiten": the job processor on a job list, with the result file, progress,
// "&Abbrechen" and a coloured log; the result file becomes the one the statistics offer next.
#include <QtWidgets/QDialog>

#include "foundation/text/FarbProtokoll.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class TFarbProtokollAnsicht;

class TBPVJoblisteAbarbeitenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBPVJoblisteAbarbeitenDialog(QWidget* owner);

    // Reads the job list, searches every job and saves the results; true when they were saved.
    bool Abarbeiten();
    void ButtonStartenClick();

    TFarbProtokoll Meldungen;
    bool Abbruch = false;

    QLineEdit* EditJobliste = nullptr;
    QPushButton* ButtonJobliste = nullptr;
    QLineEdit* EditErgebnisDatei = nullptr;
    QPushButton* ButtonErgebnisDatei = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    TFarbProtokollAnsicht* RichEditMeldungen = nullptr;
    QPushButton* ButtonStarten = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonSchliessen = nullptr;

protected:
    void reject() override;

private:
    bool FLaeuft = false;
};

void JoblisteAbarbeiten(QWidget* owner);
