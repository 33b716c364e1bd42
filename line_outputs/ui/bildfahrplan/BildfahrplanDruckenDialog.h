#pragma once
// TBildfahrplanDruckenDialog ("Bildfahrplan drucken"): the time range and the highlighted course of a print
// of the graphical timetable. It has no handlers of its own; its opener reads the three fields.
#include <QtWidgets/QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TBildfahrplanDruckenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBildfahrplanDruckenDialog(QWidget* owner = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* LabelVon = nullptr;
    QLineEdit* EditVon = nullptr;
    QLabel* LabelVonUhr = nullptr;
    QLabel* LabelBis = nullptr;
    QLineEdit* EditBis = nullptr;
    QLabel* LabelBisUhr = nullptr;
    QLabel* LabelBlau = nullptr;
    QLineEdit* EditBlau = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};
