#pragma once
// "Haltestellen auswählen": a street or facility with its up to six nearby stops, their walking minutes
// and the lines serving them; the user ticks the stops the journey search may use.
#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "timetable/haltestellen/Strassen.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QFrame;

class TStrHStDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStrHStDialog(QWidget* parent = nullptr);
    ~TStrHStDialog() override;

    // Lays the dialog out for Ort and shows it modally (through the modal seam); true on OK, when Ort holds
    // only the ticked stops.
    bool Ausfuhren();
    // Fills the labels and check boxes from Ort (run by Ausfuhren; tests call it to look at the layout).
    void Anzeigen();

    TStrInfo Ort;

    QLabel* LabelName;
    QLabel* LabelAnschrift;
    QLabel* LabelPLZOrt;
    QLabel* LabelPolizei;
    std::array<QCheckBox*, 6> CheckBoxHSt{};
    std::array<QLabel*, 6> LabelHSt{};
    QFrame* Bevel;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;

private:
    void ButtonOKClick();
    std::vector<QLabel*> FLinienLabels;
};
