#pragma once
// TDruckboxForm: the print tray "Druckablage - Quorada". It collects printable objects from every window
// of the program in a check list (ticked = still to be printed), lets the user reorder, delete, preview
// and print them as one "Persönlicher Fahrplan" under a common page header, and unticks the entries
// after a successful print. The main window creates the one tray of the run and keeps it hidden until
// needed; closing only hides it.
#include <QtCore/QRect>
#include <QtWidgets/QMainWindow>
#include <memory>
#include <string>

#include "foundation/druck/DruckEinstellungen.h"
#include "foundation/druck/DruckObjekte.h"

class QAction;
class QCheckBox;
class QListWidget;
class QTimer;
class QToolButton;
class QWidget;

// Whether print buttons of tool bars also show the print dialog; the main window sets it at start.
extern bool DruckdialogBeiSymbolen;

class TDruckboxForm : public QMainWindow {
    Q_OBJECT

public:
    // The settings the options are bound to must outlive the tray.
    TDruckboxForm(QWidget* owner, const TDruckablageEinstellungen& einstellungen);
    ~TDruckboxForm() override;

    QListWidget* Liste = nullptr;
    QWidget* PanelSymbole = nullptr;
    QToolButton* SpeedButtonDrucken = nullptr;
    QToolButton* SpeedButtonVorschau = nullptr;
    QToolButton* SpeedButtonNachUnten = nullptr;
    QToolButton* SpeedButtonNachOben = nullptr;
    QToolButton* SpeedButtonObjektLoschen = nullptr;
    QCheckBox* CheckBoxAutoShow = nullptr;
    QTimer* TimerAutoShow = nullptr;

    QAction* MenuItemDrucken = nullptr;
    QAction* MenuItemVorschau = nullptr;
    QAction* MenuItemReaktivieren = nullptr;
    QAction* MenuItemGedruckteLoschen = nullptr;
    QAction* MenuItemAllesLoschen = nullptr;
    QAction* MenuItemNachstesFenster = nullptr;
    QAction* MenuItemVorigesFenster = nullptr;
    QAction* MenuItemFenster = nullptr;
    QAction* MenuItemHauptfenster = nullptr;
    QAction* MenuItemSchliessen = nullptr;
    QAction* MenuItemNachOben = nullptr;
    QAction* MenuItemNachUnten = nullptr;
    QAction* MenuItemObjektLoschen = nullptr;
    QAction* MenuItemVordergrund = nullptr;
    QAction* MenuItemSymbolleiste = nullptr;
    QAction* MenuItemInhalt = nullptr;
    QAction* MenuItemFunktionen = nullptr;

    QRect Bounds;
    std::unique_ptr<TDruckObjekte> Objekte;
    bool AutoGezeigt = false;
    std::int32_t TimerTicks = 0;

    // Adds an object (gender 0 masculine, 1 feminine, 2 neuter), asking when a copy is there; the tray
    // keeps the object or frees it.
    void ObjektHinzufuegen(const std::string& name, int geschlecht, std::unique_ptr<TDruckObjekt> objekt,
                           const std::string& listenText);
    // Before something new is added: asks about printed entries; false = the caller adds nothing.
    bool GedruckteObjekteAbfragen();
    // Prints the ticked entries; false when the user stopped at a dialog or broke the job off.
    bool Drucken(bool mitDruckdialog, const std::string& titel = {});
    // Prints one object alone through the tray; the object is freed afterwards, the other entries keep
    // their ticks.
    bool EinzelobjektDrucken(std::unique_ptr<TDruckObjekt> objekt, bool mitDruckdialog,
                             const std::string& titel = {});
    void ObjektEintragen(const std::string& listenText, std::unique_ptr<TDruckObjekt> objekt);
    void ObjektEntfernen(int position);
    bool IstEnthalten(TDruckObjekt& objekt) const;
    bool HatGedruckte() const;
    bool HatUngedruckte() const;
    void GedruckteLoeschen();
    void AlleReaktivieren();
    void AlleLoeschen();
    void SteuerelementeAktualisieren();

    // While a job runs the tray takes no input (its list, tool bar and menus); its own windows, such as the
    // progress window with the cancel button, stay usable.
    void SetBedienbar(bool bedienbar);

    bool Angehakt(int position) const;
    void SetAngehakt(int position, bool haken);

    // Handlers.
    void MenuItemDruckenClick();
    void SpeedButtonDruckenClick();
    void MenuItemVorschauClick();
    void MenuItemReaktivierenClick() { AlleReaktivieren(); }
    void MenuItemGedruckteLoschenClick() { GedruckteLoeschen(); }
    void MenuItemAllesLoschenClick() { AlleLoeschen(); }
    void MenuItemObjektLoschenClick();
    void MenuItemNachObenClick();
    void MenuItemNachUntenClick();
    void MenuItemVordergrundClick();
    void MenuItemSymbolleisteClick();
    void CheckBoxAutoShowClick();
    void MenuItemSchliessenClick() { hide(); }
    void MenuItemNachstesFensterClick();
    void MenuItemVorigesFensterClick();
    void MenuItemFensterClick();
    void MenuItemHauptfensterClick();
    void MenuItemInhaltClick();
    void MenuItemFunktionenClick();
    void ListeClick() { SteuerelementeAktualisieren(); }
    void ListeClickCheck() { SteuerelementeAktualisieren(); }
    void FormMouseMove() { AutoGezeigt = false; }
    void TimerAutoShowTimer();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* e) override;

private:
    void Vertauschen(int a, int b);
    bool StaysOnTop() const;

    TDruckablageEinstellungen einstellungen_;
    double autoShowBeginn_ = 0;  // clock (days) when the automatic display began
};
