#pragma once
// TDBDruckForm: the small progress window of a print job ("Seite 1 wird gedruckt.") with the cancel
// button that breaks the job off at the next object or page.
#include <QtWidgets/QDialog>
#include <string>

#include "foundation/druck/DruckObjekte.h"

class QLabel;
class QPushButton;

class TDBDruckForm : public QDialog, public TDruckFortschritt {
    Q_OBJECT

public:
    explicit TDBDruckForm(QWidget* owner);

    QLabel* LabelText = nullptr;
    QPushButton* ButtonCancel = nullptr;
    bool Abgebrochen = false;

    // Shows the text; the window widens when needed (never narrows) and keeps its horizontal centre.
    void MeldungSetzen(const std::string& text) override;
    bool IstAbgebrochen() const override { return Abgebrochen; }

    void ButtonCancelClick();
    // Escape presses the cancel button; the window stays until the job ends.
    void reject() override { ButtonCancelClick(); }
};
