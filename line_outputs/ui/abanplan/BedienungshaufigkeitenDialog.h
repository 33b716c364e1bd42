#pragma once
// TBedienungshaufigkeitenDialog "Bedienungshäufigkeit": the interval, the time range, the kinds of calls
// counted, the CSV file, what the chart shows and the moving average of a service-frequency count. It edits
// a working copy of the settings; BedienungshaufigkeitenDialogAusfuhren runs it.
#include <QtWidgets/QDialog>

#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TBedienungshaufigkeitenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBedienungshaufigkeitenDialog(QWidget* owner = nullptr);

    void EinstellungenAnzeigen();
    // Checks and takes the controls into Einstellungen; false (dialog stays open) after a message.
    bool EinstellungenUbernehmen();
    void CheckBoxGlattenClick();
    void ButtonOKClick();

    THStBedienungshaufigkeitenEinstellungen Einstellungen;  // the working copy

    QSpinBox* SpinEditIntervall = nullptr;
    QLineEdit* EditVonZeit = nullptr;
    QLineEdit* EditBisZeit = nullptr;
    QCheckBox* CheckBoxMitDurch = nullptr;
    QCheckBox* CheckBoxMitAb = nullptr;
    QCheckBox* CheckBoxMitAn = nullptr;
    QCheckBox* CheckBoxAlsCSVSpeichern = nullptr;
    QCheckBox* CheckBoxZugeordneteHaltestellenZeigen = nullptr;
    QCheckBox* CheckBoxVMittelZeigen = nullptr;
    QCheckBox* CheckBoxLinienZeigen = nullptr;
    QCheckBox* CheckBoxFussnotenZeigen = nullptr;
    QCheckBox* CheckBoxGlatten = nullptr;
    QSpinBox* SpinEditGlattenIntervallMin = nullptr;
    QLabel* LabelFenster = nullptr;
    QLabel* LabelFensterMinuten = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog on a copy of the settings and copies the result back on OK; true on OK.
bool BedienungshaufigkeitenDialogAusfuhren(QWidget* owner, THStBedienungshaufigkeitenEinstellungen& einstellungen);
