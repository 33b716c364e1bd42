#pragma once
// TDruckVorschauForm "Druckvorschau": renders the ticked objects of the print tray with the common page
// header into a page-sized bitmap exactly as the print job would (symbols with the printouts' table), and
// lets the user page through them.
// Each page change renders the whole job anew from its first page; only the page looked at reaches the
// shown bitmap.
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include "foundation/druck/DruckEinstellungen.h"

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStatusBar;
class TDruckObjekte;

class TDruckVorschauForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int BildBreite = 756;
    static constexpr int BildHoehe = 1020;

    // The place of the window is read when it opens and written when it closes.
    TDruckVorschauForm(QWidget* owner, const TFensterPlatz& platz);
    ~TDruckVorschauForm() override;

    QWidget* PanelSymbole = nullptr;
    QPushButton* ButtonVorigeSeite = nullptr;
    QPushButton* ButtonNachsteSeite = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
    QLabel* Label1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    QRect Bounds;
    QImage Bild;       // the page shown
    QImage Nebenbild;  // receives the pages not shown
    int Seite = 1;
    TDruckObjekte* Objekte = nullptr;  // the tray's list, not owned

    void BildVorbereiten();
    void SeiteAufbauen();
    void ButtonVorigeSeiteClick();
    void ButtonNachsteSeiteClick();
    void ButtonSchliessenClick() { close(); }
    // The wheel over the page moves the vertical bar (with Shift the horizontal one) by two increments.
    void FormMouseWheel(QWheelEvent* e);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void BildLeeren();
    TFensterPlatz platz_;
};
