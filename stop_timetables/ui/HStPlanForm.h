#pragma once
// THStPlanForm: one built stop timetable on screen as a picture of its printed page. The user zooms
// (0.1 to 2.0), scrolls by keys, wheel and dragging, switches the paper colour between white and yellow,
// prints the timetable and reads the text of its QR code. The window owns its timetable; several may be
// open at once, each owned by the application and freed when closed.
#include <QtCore/QPoint>
#include <QtWidgets/QWidget>
#include <memory>

#include "foundation/druck/Farben.h"
#include "stop_timetables/zeichnen/HStPlanAnsicht.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QWheelEvent;
class QKeyEvent;
class THaltestellenfahrplan;

class THStPlanForm : public QWidget {
    Q_OBJECT

public:
    explicit THStPlanForm(QWidget* owner = nullptr);
    ~THStPlanForm() override;

    // Takes over the timetable, sets the caption and draws.
    void HStPlanSetzen(std::unique_ptr<THaltestellenfahrplan> plan);
    THaltestellenfahrplan* HStPlan() const { return FPlan.get(); }

    // Sets the zoom (limited to 0.1 .. 2.0), sizes picture and window, draws and stores the zoom.
    void ZoomSetzen(double faktor);
    double Zoom() const { return FAnsicht.Zoom(); }
    void Zeichnen();
    void AnzeigeAktualisieren();
    TFarbe Papierfarbe() const { return FPapierfarbe; }

    void PopupItemVergroessernClick();
    void PopupItemVerkleinernClick();
    void PopupItemPapierfarbeClick(TFarbe farbe);
    // From the speed button (or with the substitute symbol font) printing starts at once; from the menu
    // the print dialog comes first.
    void PopupItemDruckenClick(bool vomKnopf);
    void PopupItemQRCodeTextZeigenClick();

    QWidget* PanelSymbole = nullptr;
    QToolButton* SpeedButtonDrucken = nullptr;
    QToolButton* SpeedButtonPlus = nullptr;
    QToolButton* SpeedButtonMinus = nullptr;
    QToolButton* SpeedButtonPapierfarbeWeiss = nullptr;
    QToolButton* SpeedButtonPapierfarbeGelb = nullptr;
    QToolButton* SpeedButtonQRCodeTextZeigen = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QLabel* Image = nullptr;
    QMenu* PopupMenuHStPlan = nullptr;
    QAction* PopupItemVergroessern = nullptr;
    QAction* PopupItemVerkleinern = nullptr;
    QAction* PopupItemPapierfarbeWeiss = nullptr;
    QAction* PopupItemPapierfarbeGelb = nullptr;
    QAction* PopupItemDrucken = nullptr;
    QAction* PopupItemQRCodeTextZeigen = nullptr;
    QAction* PopupItemNachstesFenster = nullptr;
    QAction* PopupItemVorigesFenster = nullptr;
    QAction* PopupItemFensterListe = nullptr;
    QAction* PopupItemHauptfenster = nullptr;
    QAction* PopupItemClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The keys of the scroll box; true when the key was used.
    bool TasteAuswerten(QKeyEvent* e);
    void FormMouseWheel(QWheelEvent* e);
    void PapierfarbeAnwenden();

    std::unique_ptr<THaltestellenfahrplan> FPlan;
    THStPlanAnsicht FAnsicht;
    TFarbe FPapierfarbe = THStPlanAnsicht::PapierWeiss;
    bool FZiehen = false;
    QPoint FLetztePosition;
};

// Shows the timetable in a new screen view owned by the application; returns the window.
THStPlanForm* HStPlanFormZeigen(std::unique_ptr<THaltestellenfahrplan> plan);

class TLinienPlan;
// The screen view of a row of the timetable window: builds the stop timetable of the row (1-based) with
// the stored stop-timetable settings, the program calendar and the plan's traffic-day type; a build error
// is reported through the timetable's error message and no window opens.
THStPlanForm* HStPlanZeigen(const TLinienPlan& plan, int hst);
