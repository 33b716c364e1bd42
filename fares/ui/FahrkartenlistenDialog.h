#pragma once
// TFahrkartenlistenDialog "Ticketübersicht": every ticket of one fare period of a fare table, as a tree of
// categories (fares/Fahrkartenuebersicht.h) with the details of the selected ticket, or as a flat list of
// level, key, price and name; prints the period's price list. Works on its own copy of the table.
#include <QtWidgets/QDialog>

#include "timetable/tarif/Fahrpreise.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFahrkartenlistenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFahrkartenlistenDialog(QWidget* owner);

    TFahrpreise Fahrpreise;
    int Ansicht = 1;  // 1 tree, 0 list

    // Fills the period list and shows the dialog modally.
    int Ausfuhren();
    // One item per period of the table (its Stand text, the number attached); selects the basic setting
    // TarifPeriode (nothing when absent) and builds.
    void TarifperiodenFuellen(const TFahrpreise& tabelle);
    // The number of the selected period, -1 when none.
    int GewaehlteTarifperiode() const;
    void AnsichtSetzen(int modus);
    // Builds tree and list for the selected period.
    void Aufbauen();
    void TreeViewChange(QTreeWidgetItem* knoten);
    void ButtonDruckenClick();

    QComboBox* ComboBoxTarifperiode = nullptr;
    QTreeWidget* TreeView = nullptr;
    QListWidget* ListBox = nullptr;
    QWidget* ListenKopf = nullptr;
    QWidget* Details = nullptr;
    QLineEdit* EditPreisstufe = nullptr;
    QLineEdit* EditPreis = nullptr;
    QLineEdit* EditName = nullptr;
    QLabel* LabelKurzel = nullptr;
    QPushButton* ButtonAnsicht = nullptr;
    QPushButton* ButtonDrucken = nullptr;
    QPushButton* ButtonSchliessen = nullptr;

private:
    void KuerzelFaerben(const class TQDSFahrpreis* zeile);
};

// Opens the dialog over the owner with a copy of the table, modally.
void FahrkartenlisteZeigen(QWidget* owner, const TFahrpreise& tabelle);
