#pragma once
// TZeitkartenDialog "Tarifauskunft für Zeitkarten": for one journey of the result window, the validity
// areas a season ticket must include, example season and pupils' tickets with prices, and the tariff
// zones and rings passed (fares/Zeitkartenauskunft.h computes them), on three pages with clipboard and
// print-tray commands. The journey's data are read, never owned.
#include <QtWidgets/QDialog>

#include "fares/Zeitkartenauskunft.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TSchulerTarifDaten;
class TZeitTarifDaten;

class TZeitkartenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TZeitkartenDialog(QWidget* owner);

    const TZeitTarifDaten* ZeitTarifDaten = nullptr;
    const TSchulerTarifDaten* SchulerTarifDaten = nullptr;
    std::int32_t Tarifperiode = 0;
    TZeitkartenauskunft Auskunft;

    // Fills the three pages from the journey's data with the global fare table; nothing without
    // ZeitTarifDaten.
    void Ausfuellen();

    void ButtonGeltungsbereichKopierenClick();
    void ButtonFahrkartenKopierenClick();
    void ButtonTarifzonenKopierenClick();
    void ButtonGeltungsbereichDruckablageClick();
    void ButtonFahrkartenDruckablageClick();
    void ButtonWeitereClick();

    QTabWidget* PageControl = nullptr;
    QLabel* LabelGeltungsbereich1 = nullptr;
    QLabel* LabelGeltungsbereich2 = nullptr;
    QPlainTextEdit* MemoZeitkartenzonen = nullptr;
    QTableWidget* StringGridFahrkarten = nullptr;
    QLabel* LabelTeilzeitSperrzeit = nullptr;
    QLabel* LabelTarifzonen1 = nullptr;
    QLabel* LabelTarifzonen2 = nullptr;
    QPlainTextEdit* MemoTarifzonen = nullptr;
    QLabel* LabelKreise = nullptr;
    QLineEdit* EditKreise = nullptr;
    QPushButton* ButtonGeltungsbereichKopieren = nullptr;
    QPushButton* ButtonGeltungsbereichDruckablage = nullptr;
    QPushButton* ButtonFahrkartenKopieren = nullptr;
    QPushButton* ButtonFahrkartenDruckablage = nullptr;
    QPushButton* ButtonWeitere = nullptr;
    QPushButton* ButtonTarifzonenKopieren = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
};

// Opens the dialog for a journey's data, placed over the owner, modally.
void ZeitkartenDialogZeigen(QWidget* owner, const TZeitTarifDaten& zeit, const TSchulerTarifDaten& schuler);
