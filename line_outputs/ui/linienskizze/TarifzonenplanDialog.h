#pragma once
// TTarifzonenplanDialog "Tarifzonenplan": the tariff zones (a text of zone numbers, filled by the ring
// buttons) and the transport modes whose lines a tariff-zone plan shows. It edits its own copy of the
// data; TarifzonenplanBearbeiten runs it.
#include <QtWidgets/QDialog>

#include "line_outputs/linienskizze/TarifzonenplanDaten.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class TTarifzonenplanDialog : public QDialog {
    Q_OBJECT

public:
    explicit TTarifzonenplanDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    // Takes the controls into Daten; false (the dialog stays open) without any ticked mode.
    bool DatenUebernehmen();
    void ButtonOKClick();

    TTarifzonenplanDaten Daten;
    // The mode code of each row of the check list.
    TVerkehrsmittelListe VMittelListe;

    QLineEdit* EditTarifzonen = nullptr;
    QListWidget* CheckListBoxVMittel = nullptr;
    QPushButton* ButtonRingA = nullptr;
    QPushButton* ButtonRingB = nullptr;
    QPushButton* ButtonRingC = nullptr;
    QPushButton* ButtonRingD = nullptr;
    QPushButton* ButtonRingE = nullptr;
    QPushButton* ButtonRingF = nullptr;
    QPushButton* ButtonRingG = nullptr;
    QPushButton* ButtonRingH = nullptr;
    QPushButton* ButtonRingeAB = nullptr;
    QPushButton* ButtonRingeABC = nullptr;
    QPushButton* ButtonRingeABCDEF = nullptr;
    QPushButton* ButtonRingeABCDEFGH = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog over the owner on a copy of the data and copies it back on OK; true on OK.
bool TarifzonenplanBearbeiten(QWidget* owner, TTarifzonenplanDaten& daten);
