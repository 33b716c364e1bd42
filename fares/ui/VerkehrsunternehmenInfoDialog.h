#pragma once
// TVerkehrsunternehmenInfoDialog "Verkehrsunternehmen": the contact data of the operators of one or more
// lines, one tab per operator, with copy, mail, home-page, clipboard and print-tray commands. Works on its
// own copy of the data (fares/VerkehrsunternehmenInfo.h).
#include <QtWidgets/QDialog>
#include <string>
#include <vector>

#include "fares/VerkehrsunternehmenInfo.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

class TVerkehrsunternehmenInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TVerkehrsunternehmenInfoDialog(QWidget* owner);

    TVerkehrsunternehmenInfoData Daten;

    // One tab per operator (its ABK), the first selected and shown.
    void DatenAnzeigen();
    // Shows the operator of the tab and enables the commands by content.
    void TabControlChange(int index);

    void AnschriftKopierenClick();
    void TelefonKopierenClick();
    void TelefaxKopierenClick();
    void EMailKopierenClick();
    void InternetadresseKopierenClick();
    void EMailSchreibenClick();
    void HomepageClick();
    void AllesKopierenClick();
    void AllesDruckablageClick();

    QTabBar* TabControl = nullptr;
    QPlainTextEdit* MemoAnschrift = nullptr;
    QLineEdit* EditTelefon = nullptr;
    QLineEdit* EditTelefax = nullptr;
    QLineEdit* EditEMail = nullptr;
    QLineEdit* EditHomepage = nullptr;
    QMenu* PopupMenu = nullptr;
    // The commands; each has a button (the two copies of addresses only in the popup) and a popup item.
    QAction* ActionAnschriftKopieren = nullptr;
    QAction* ActionTelefonKopieren = nullptr;
    QAction* ActionTelefaxKopieren = nullptr;
    QAction* ActionEMailKopieren = nullptr;
    QAction* ActionInternetadresseKopieren = nullptr;
    QAction* ActionEMailSchreiben = nullptr;
    QAction* ActionHomepage = nullptr;
    QAction* ActionAllesKopieren = nullptr;
    QAction* ActionAllesDruckablage = nullptr;
    QPushButton* ButtonSchliessen = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    const TVerkehrsunternehmen* Aktuelles() const;
};

// The dialog placed over owner with the data, shown modally; false (it has only "S&chließen").
bool VerkehrsunternehmenInfoDialogAusfuhren(QWidget* owner, TVerkehrsunternehmenInfoData& daten);
// The operators of the table with the caption suffix in the dialog.
bool VerkehrsunternehmenInfoAnzeigen(QWidget* owner, TVerkehrsunternehmenListe& unternehmen,
                                     const std::string& zusatz);
// The operators of the lines (from the line list and the global operator table); without any, the
// information message and false.
bool VerkehrsunternehmenInfoZeigen(QWidget* owner, const std::vector<std::string>& linien);
