#pragma once
// TFahrtAttributeEingebenDialog "Fahrtattribute": the attribute record and the flag bits of one trip;
// "&Nächste" closes like OK and lets the caller step on to the next trip. What OK checks lives in
// timetable_window/FahrtAttributeEingebenDaten.h.
#include <QtWidgets/QDialog>
#include <array>

#include "timetable_window/editor/FahrtAttributeEingebenDaten.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFahrtAttributeEingebenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFahrtAttributeEingebenDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();
    // The control of a focus code; the mode list for unknown codes.
    QWidget* FokusFeld(int fokus) const;

    void ButtonOKClick();
    void ButtonNaechsteClick();

    TFahrtAttributeEingebenDaten Daten;
    int Fokus = 0;

    QLabel* LabelFahrtNr = nullptr;
    QComboBox* ComboBoxVMittel = nullptr;
    QLineEdit* EditLinie = nullptr;
    QLineEdit* EditZug = nullptr;
    QLineEdit* EditKurs = nullptr;
    QSpinBox* UpDownKapazitat = nullptr;  // its edit is EditKapazitat
    QLineEdit* EditFussnoteFA = nullptr;
    // The check boxes of FahrtAttributBits, in that order.
    std::array<QCheckBox*, FahrtAttributBits.size()> CheckBoxen{};
    QCheckBox* CheckBoxFahrtDeaktiviert = nullptr;
    QCheckBox* CheckBoxHStPlanDeak = nullptr;
    QCheckBox* CheckBoxISAExportDeak = nullptr;
    QCheckBox* CheckBoxISAPseudo = nullptr;
    QCheckBox* CheckBoxAST = nullptr;
    QCheckBox* CheckBoxNiederflur = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonNaechste = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
};

// The trip-attribute dialog over the owner with the focus on the field of the code; on OK or "Nächste"
// the data take the dialog's values (true).
bool FahrtAttributeEingeben(QWidget* owner, int fokus, TFahrtAttributeEingebenDaten& daten);
