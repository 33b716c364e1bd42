#pragma once
// THeutigeSTDialog "Eigenschaften des Tages": the traffic-day type and the special-day values of the day a
// graphic timetable is drawn for. Which special day each weekday button and school-day and special-day
// box stands for is a setting ("&Anpassen..." edits it). The timetable window creates the dialog, sets
// the proposed values, lets the warning arrow blink when the proposed type differs from the plan's (it
// starts TimerWarnung), shows it modally and reads the values back after OK.
#include <QtWidgets/QDialog>
#include <array>

#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/editor/TagesSchalter.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QTimer;

class THeutigeSTDialog : public QDialog {
    Q_OBJECT
public:
    explicit THeutigeSTDialog(QWidget* owner = nullptr);

    // Copies the set (a day without values gets one undefined value per special day of the table) and
    // ticks every control by the value of the special day it stands for.
    void SondertageSetzen(const TSondertagesatz& satz);
    // Writes the state of every mapped control into the set (ticked 1, else 2) and returns it.
    const TSondertagesatz& SondertageHolen();
    // Selects the traffic-day type 1 to 3 (item type - 1).
    void VTagSetzen(int vtag);
    // The selected item's position + 1.
    int VTagHolen() const;

    // Fills the traffic-day list and gives every control the name of its special day, hiding the
    // controls that stand for none; every control is unticked.
    void Einrichten();

    void TimerWarnungTimer();
    void ButtonEinstellungenClick();

    // The control of a slot 1..19 (weekday buttons, school-day boxes, special-day boxes).
    QAbstractButton* Schalter(int slot) const;

    QComboBox* ComboBoxVTag = nullptr;
    QLabel* LabelWarnung = nullptr;
    QGroupBox* GroupBoxWochentag = nullptr;
    QGroupBox* GroupBoxSchultage = nullptr;
    QGroupBox* GroupBoxBesondereTage = nullptr;
    std::array<QRadioButton*, 7> RadioButtonWTag{};
    std::array<QCheckBox*, 7> CheckBoxSchTag{};
    std::array<QCheckBox*, 5> CheckBoxBesTag{};
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonEinstellungen = nullptr;
    QTimer* TimerWarnung = nullptr;

private:
    TTagesSchalter SchalterLesen() const;
    void SchalterZeigen(const TTagesSchalter& schalter);
    TSondertagZuordnung Zuordnung() const;

    TSondertagesatz FSondertage;
};
