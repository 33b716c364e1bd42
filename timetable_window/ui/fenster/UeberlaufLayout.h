#pragma once
// The row layout of the timetable window's tool bars. Items before the first stretch stand left to right;
// items after it (the clock and the "Editor" button) stand at the right edge at their full size hint.
// Left buttons that do not fit are never cut off: they leave the row and appear in the menu of the
// overflow button ("SpeedButtonWeitere") at the row's end, whose items act like the buttons themselves.
// Hidden buttons stay hidden and appear nowhere.
#include <QtWidgets/QBoxLayout>
#include <vector>

class QMenu;
class QToolButton;

class TUeberlaufLayout : public QHBoxLayout {
public:
    explicit TUeberlaufLayout(QWidget* leiste);

    void setGeometry(const QRect& rechteck) override;
    QSize minimumSize() const override;

    // The overflow button; hidden while every button fits.
    QToolButton* UeberlaufKnopf() const { return FUeberlauf; }
    // The buttons now moved into the overflow menu, left to right.
    const std::vector<QWidget*>& Ausgelagert() const { return FAusgelagert; }

private:
    void MenuFuellen();

    QToolButton* FUeberlauf;
    QMenu* FMenu;
    std::vector<QWidget*> FAusgelagert;
};
