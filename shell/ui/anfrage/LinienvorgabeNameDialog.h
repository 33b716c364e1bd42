#pragma once
// "Linienvorgabe hinzufügen": the name under which a line preset is stored; "Standard" is opened
// automatically.
#include <QtWidgets/QDialog>

class QLineEdit;
class QPushButton;

class TLinienvorgabeNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLinienvorgabeNameDialog(QWidget* parent = nullptr);
    void ButtonStandardClick();
    // Refuses an empty name.
    void ButtonOKClick();

    QLineEdit* EditName;
    QPushButton* ButtonStandard;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
};
