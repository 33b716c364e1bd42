#pragma once
// TFensterEinpasser: keeps every window and dialog of the application inside the available area of its
// screen, whatever placed it (a stored record, a centring helper, Qt's default, the window manager).
// Installed on the application (TQuoradaAnwendung), it fits each top-level window as it is shown
// (FensterEinpassen), before the window system maps it; a window that the window manager is to place
// (one the program has not moved) is then only made smaller. Once the window system has placed and framed
// a window just shown (its first exposure), the window is moved inside again with its real frame, keeping
// its size: so the first window of a run, whose frame nobody knew yet, and a window placed by the window
// manager end inside too. A window moved or resized by the user after that is left as the user made it.
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <vector>

class QEvent;

class TFensterEinpasser : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // A window shown and not yet exposed, with its widget.
    struct TWartend {
        QPointer<QWindow> Fenster;
        QPointer<QWidget> Widget;
    };
    std::vector<TWartend> FWartend;
};
