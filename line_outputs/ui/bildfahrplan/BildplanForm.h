#pragma once
// TBildplanForm ("Bildfahrplan"): a built graphical timetable on screen in a scroll box. The user stretches
// and compresses its time axis, scrolls by keys, switches the tool and status bars and prints a time range
// with one course highlighted. The window draws the object its creator gives it and never frees it.
#include <QtWidgets/QDialog>
#include <memory>

class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QToolButton;
class TBildfahrplan;
class TCanvas;
class TEnhCanvas;

class TBildplanForm : public QDialog {
    Q_OBJECT

public:
    explicit TBildplanForm(QWidget* owner = nullptr);
    ~TBildplanForm() override;

    // The window draws this object (not owned): its canvas becomes the object's Leinwand and the paint box
    // as tall as the axis plus 200.
    void BildfahrplanSetzen(TBildfahrplan* plan);
    TBildfahrplan* Bildfahrplan() const { return FPlan; }

    void PaintBox1Paint();
    void MenuItemStreckenClick();
    void MenuItemStauchenClick();
    void MenuItemSymbolleisteClick();
    void MenuItemStatusleisteClick();
    void MenuItemSchliessenClick();
    void MenuItemDruckenClick();
    // The scroll keys; true when the key was used.
    bool FormKeyDown(QKeyEvent* e);

    QMenuBar* MainMenu1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QWidget* PanelSymbole = nullptr;
    QToolButton* SpeedButtonStrecken = nullptr;
    QToolButton* SpeedButtonStauchen = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QAction* MenuItemDrucken = nullptr;
    QAction* MenuItemSchliessen = nullptr;
    QAction* MenuItemStrecken = nullptr;
    QAction* MenuItemStauchen = nullptr;
    QAction* MenuItemSymbolleiste = nullptr;
    QAction* MenuItemStatusleiste = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PopupItemStrecken = nullptr;
    QAction* PopupItemStauchen = nullptr;
    QAction* PopupItemDrucken = nullptr;
    QAction* PopupItemSchliessen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void PaintBoxBreiteAnpassen();

    TBildfahrplan* FPlan = nullptr;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TEnhCanvas> FLeinwand;
};
