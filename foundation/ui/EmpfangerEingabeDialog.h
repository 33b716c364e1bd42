#pragma once
// TEmpfangerEingabeDialog "Angaben für persönlichen Fahrplan": the additional header line, or the sender
// and address lines for a window envelope, asked before the print tray prints.
#include <QtWidgets/QDialog>

#include "foundation/druck/EmpfangerEingabeDaten.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TEmpfangerEingabeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TEmpfangerEingabeDialog(QWidget* owner);

    QLineEdit* EditZusatz = nullptr;
    QLineEdit* EditAbsender = nullptr;
    QLineEdit* EditAnschrift1 = nullptr;
    QLineEdit* EditAnschrift2 = nullptr;
    QLineEdit* EditAnschrift3 = nullptr;
    QLineEdit* EditAnschrift4 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    TEmpfangerEingabeDaten Daten;

    // Enables the fields of the header kind: the additional line for 1 and 3, the address for 2.
    void ModusSetzen(int kopfart);
    void DatenAnzeigen(const TEmpfangerEingabeDaten& daten);
    bool DatenUebernehmen(TEmpfangerEingabeDaten& daten) const;
    // Shows the dialog's data and runs it modally (through the modal seam); true on OK.
    bool Ausfuehren();
    void ButtonOKClick();

private:
    QLabel* labels_[6] = {};
};

// The header data dialog over the tray: on OK the data takes the dialog's values and the result is true.
bool EmpfaengerDatenAbfragen(QWidget* tray, TEmpfangerEingabeDaten& daten, int kopfart);
