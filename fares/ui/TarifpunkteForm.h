#pragma once
// TTarifpunkteForm "Streckentarifierung (Tarifpunkte)": the non-modal window that shows a route's tariff
// points as a table of 21 columns (line, point, fare stage, part routes, core area, areas, zones, rings,
// districts) and prints them at once or into the print tray as a TTarifPunkteAusdruck.
#include <QtWidgets/QWidget>

#include "fares/TarifPunkte.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;
class TDruckboxForm;

class TTarifpunkteForm : public QWidget {
    Q_OBJECT
public:
    explicit TTarifpunkteForm(QWidget* owner);
    ~TTarifpunkteForm() override;

    TTarifPunkte Punkte;

    // Fills the table from the point copy.
    void FormShow();
    void PanelButtonsResize();
    void PopupItemDruckenClick(bool zeigeDialog);
    void PopupItemInDruckablageKopierenClick();
    void PopupItemDruckablageDruckenClick(bool zeigeDialog);
    void PopupItemDruckablageAnzeigenClick();
    void MenuStatusAktualisieren();

    QWidget* PanelButtons = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
    QToolButton* BitBtnDrucken = nullptr;
    QToolButton* BitBtnInDruckablageKopieren = nullptr;
    QToolButton* BitBtnDruckablageDrucken = nullptr;
    QWidget* PanelTabelle = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QMenu* PopupMenuTarifPunkte = nullptr;
    QAction* PopupItemDrucken = nullptr;
    QAction* PopupItemInDruckablageKopieren = nullptr;
    QAction* PopupItemDruckablageDrucken = nullptr;
    QAction* PopupItemDruckablageAnzeigen = nullptr;
    QAction* PopupItemClose = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    TDruckboxForm* Druckablage() const;
    QRect FGrenzen;
};

// A new window owned by owner with a copy of the points, shown non-modally; several may be open.
TTarifpunkteForm* TarifpunkteFormZeigen(QWidget* owner, const TTarifPunkte& punkte);
