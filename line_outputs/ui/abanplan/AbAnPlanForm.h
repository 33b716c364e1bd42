#pragma once
// TAbAnPlanForm "Ankunft-/Abfahrtplan": one built departure and arrival plan on screen, arrivals left and
// departures right, for the information desk: coloured sides, lamps animated against the clock, the
// legends of stop points and footnotes, printing as a departure or arrival plan and the service-frequency
// chart. The window owns its plan; several may be open at once, each freed when closed. What it shows is
// computed in line_outputs/abanplan/AbAnPlanAnsicht.h and AbAnPlanAnimation.h.
#include <QtWidgets/QWidget>
#include <memory>

#include "line_outputs/abanplan/AbAnPlanAnimation.h"
#include "line_outputs/abanplan/AbAnPlanAnsicht.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QStatusBar;
class QTimer;
class QToolButton;
class TAbAnPlan;
class TAbAnPlanEintrag;
class TMyDrawGrid;

class TAbAnPlanForm : public QWidget {
    Q_OBJECT

public:
    explicit TAbAnPlanForm(QWidget* owner = nullptr);
    ~TAbAnPlanForm() override;

    // Takes over the plan and fills the window.
    void PlanAnzeigen(std::unique_ptr<TAbAnPlan> plan);
    TAbAnPlan* Plan() const { return FPlan.get(); }

    void PopupItemEchtzeitClick();
    void PopupItemFruheFahrtenClick();
    void PopupItemSpateFahrtenClick();
    void PopupItemFarbigClick();
    // From the tool button printing starts at once; from the menu the print dialog comes first.
    void PopupItemAbfahrtplanDruckenClick(bool vomKnopf);
    void MenuItemAnkunftplanDruckenClick(bool vomKnopf);
    void PopupItemHpLegendeClick();
    void PopupItemFNLegendeClick();
    void PopupItemBedienHaufigkeitClick();
    void DrawGridPlanClick();
    void TimerLampenTimer();
    // Scrolls the grid so that the current minute's entries come into view.
    void ZurAktuellenZeitRollen();
    void DruckHinweiseAktualisieren();

    bool Farbig() const { return FFarbig; }
    bool Echtzeit() const { return FEchtzeit; }
    const TAbAnPlanAnimation* Animation() const { return FAnimation.get(); }
    const TAbAnPlanEintrag* GewaehlterEintrag() const { return FGewaehlt; }
    const TAbAnPlanFarben& Farben() const { return FFarben; }

    TMyDrawGrid* DrawGridPlan = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* PanelSymbole = nullptr;
    QToolButton* SpeedButtonEchtzeit = nullptr;
    QToolButton* SpeedButtonFruheFahrten = nullptr;
    QToolButton* SpeedButtonSpateFahrten = nullptr;
    QToolButton* SpeedButtonFarbig = nullptr;
    QToolButton* SpeedButtonAnkunftplanDrucken = nullptr;
    QToolButton* SpeedButtonAbfahrtplanDrucken = nullptr;
    QToolButton* SpeedButtonBedienHaufigkeit = nullptr;
    QToolButton* SpeedButtonHpLegende = nullptr;
    QToolButton* SpeedButtonFNLegende = nullptr;
    QLabel* LabelVTag = nullptr;
    QLabel* PanelUhrzeit = nullptr;
    QTimer* TimerLampen = nullptr;
    QMenu* PopupMenuAbAnPlan = nullptr;
    QAction* PopupItemEchtzeit = nullptr;
    QAction* PopupItemFruheFahrten = nullptr;
    QAction* PopupItemSpateFahrten = nullptr;
    QAction* PopupItemFarbig = nullptr;
    QAction* PopupItemAbfahrtplanDrucken = nullptr;
    QAction* MenuItemAnkunftplanDrucken = nullptr;
    QAction* PopupItemHpLegende = nullptr;
    QAction* PopupItemFNLegende = nullptr;
    QAction* PopupItemBedienHaufigkeit = nullptr;
    QAction* PopupItemNachstesFenster = nullptr;
    QAction* PopupItemVorigesFenster = nullptr;
    QAction* PopupItemFensterListe = nullptr;
    QAction* PopupItemHauptfenster = nullptr;
    QAction* PopupItemClose = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void DrawGridPlanDrawCell(QPainter& painter, int spalte, int zeile, const QRect& r, int zustand);
    void SpaltenSetzen();
    void FarbenSetzen();
    void EchtzeitSetzen(bool an);
    void FruehSpaetAnzeigen();
    void Drucken(int modus, bool vomKnopf);
    int UhrzeitHHMM() const;

    std::unique_ptr<TAbAnPlan> FPlan;
    std::unique_ptr<TAbAnPlanAnimation> FAnimation;
    TAbAnPlanFarben FFarben;
    bool FFarbig = true;
    bool FEchtzeit = false;
    const TAbAnPlanEintrag* FGewaehlt = nullptr;
    const TAbAnPlanEintrag* FPartner = nullptr;
};

// Shows the plan in a new top-level window owned by the application (a task-bar button of its own);
// returns the window.
TAbAnPlanForm* AbAnPlanFormZeigen(std::unique_ptr<TAbAnPlan> plan);
