#pragma once
// TLinienskizzenEigenschaftenDialog "Einstellungen für grafischen Linienverlauf": how stops are labelled,
// the screen font, the boundaries and district codes, colour printout, frame and the highest label level.
// It edits its own copy of the properties; LinienskizzenEigenschaftenBearbeiten runs it. The font is
// found in the font list without regard to letter case.
#include <QtWidgets/QDialog>
#include <string>
#include <vector>

#include "settings/programm/LinienskizzenEigenschaften.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

class TLinienskizzenEigenschaftenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TLinienskizzenEigenschaftenDialog(QWidget* owner = nullptr);

    void EigenschaftenAnzeigen();
    // Checks the font size and takes the controls into Eigenschaften; false (dialog stays open) after the
    // check's message. Without a selected font the previous font name stays.
    bool EigenschaftenUebernehmen();
    void ButtonStandardClick();
    void ButtonOKClick();

    TLinienskizzenEigenschaften Eigenschaften;

    QComboBox* ComboBoxBeschriftungsart = nullptr;
    QComboBox* ComboBoxSchriftart = nullptr;
    QComboBox* ComboBoxSchriftgrosse = nullptr;
    QCheckBox* CheckBoxStadtgrenze = nullptr;
    QCheckBox* CheckBoxGrossraum = nullptr;
    QCheckBox* CheckBoxKreiskennzeichen = nullptr;
    QCheckBox* CheckBoxAusdruckFarbig = nullptr;
    QCheckBox* CheckBoxRahmen = nullptr;
    QSpinBox* SpinEditHStAbZOrder = nullptr;
    QPushButton* ButtonStandard = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    // The fonts of ComboBoxSchriftart in its order: the installed ones and the stored font names the
    // program maps to them, so that the saved "Arial" is found.
    std::vector<std::string> FSchriften;
};

// Runs the dialog over the owner on a copy of the properties and copies them back on OK; true on OK.
bool LinienskizzenEigenschaftenBearbeiten(QWidget* owner, TLinienskizzenEigenschaften& eigenschaften);
