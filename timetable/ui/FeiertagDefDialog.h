#pragma once
// TFeiertagDefDialog "Feiertag definieren": edits one holiday rule - its name, how it changes the day's
// traffic-day type and that of its night services, and the kind of day it names (a date, a day relative
// to Easter Sunday or to the first Sunday of Advent, or a weekday of a month). It works on a copy; the
// caller's rule changes only on OK.
#include <QtWidgets/QDialog>

#include "timetable/kalender/FeiertagDefs.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TFeiertagDefDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFeiertagDefDialog(QWidget* owner);

    // Shows the rule in the controls.
    void RegelAnzeigen(const TFeiertagDef& regel);
    // Takes every field from the controls.
    void RegelUebernehmen(TFeiertagDef& regel) const;
    // Shows the working copy and runs the dialog modally (through the modal seam); true on OK.
    bool Ausfuehren();

    void ButtonOKClick();
    void RadioButtonDatumClick();

    TFeiertagDef Regel;  // the working copy

    QLineEdit* EditName = nullptr;
    QComboBox* ComboBoxTagesArt = nullptr;
    QComboBox* ComboBoxTagesartV = nullptr;
    QRadioButton* RadioButtonDatum = nullptr;
    QSpinBox* SpinEditTag = nullptr;
    QSpinBox* SpinEditMonat = nullptr;
    QRadioButton* RadioButtonOstern = nullptr;
    QSpinBox* SpinEditTageNachOstern = nullptr;
    QRadioButton* RadioButtonAdvent = nullptr;
    QSpinBox* SpinEditTageVorAdvent = nullptr;
    QRadioButton* RadioButtonWochentagImMonat = nullptr;
    QComboBox* ComboBoxTagX = nullptr;
    QComboBox* ComboBoxWochentag = nullptr;
    QComboBox* ComboBoxImMonat = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Edits the rule in the dialog over the owner; true when the user pressed OK (the rule is then changed).
bool FeiertagDefBearbeiten(QWidget* owner, TFeiertagDef& regel);
