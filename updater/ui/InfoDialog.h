#pragma once
// TInfoDialog "Info": the updater's about box with its names, version, rights line, the link to the home
// page and the credits of the archive library. InfoDialogZeigen copies the data in, shows the box modally
// (through the modal seam) and copies the data back on OK.
#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "updater/info/InfoData.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;

class TInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TInfoDialog(QWidget* owner = nullptr);
    ~TInfoDialog() override;

    TInfoData& Daten() { return *FDaten; }
    void DatenAnzeigen(const TInfoData& daten);
    // Shows the box modally; true when it closed with OK.
    bool Ausfuehren();
    bool Pruefen() const { return true; }

    void ActionOKExecute();
    void ActionHomepageExecute();
    void ActionLibarchiveHomepageExecute();

    QLabel* ImageSymbol = nullptr;
    QLabel* LabelNameKurz = nullptr;
    QLabel* LabelNameLang = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* LabelCopyright = nullptr;
    QLabel* LabelHomepage = nullptr;
    QLabel* LabelLibarchive1 = nullptr;
    QLabel* LabelLibarchiveURL = nullptr;
    QLabel* LabelLibarchive2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QAction* ActionOK = nullptr;
    QAction* ActionHomepage = nullptr;
    QAction* ActionLibarchiveHomepage = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::unique_ptr<TInfoData> FDaten;
};

// Opens the about box over the main window with a copy of the data; on OK the caller's data becomes the
// box's and the result is true. Esc and the close box give false and leave the data alone.
bool InfoDialogZeigen(QWidget* hauptfenster, TInfoData& daten);
