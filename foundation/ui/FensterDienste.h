#pragma once
// Services of the application shell that windows of the foundation call: help topics and the program's
// window list. The shell registers them at start; until then they do nothing.
#include <functional>

class QAction;
class QWidget;

struct TFensterDienste {
    std::function<void(int)> HilfeZeigen;                 // help context number
    std::function<void(QWidget*)> NachstesFensterZeigen;  // the next window of the list after the form
    std::function<void(QWidget*)> VorigesFensterZeigen;   // the previous one
    std::function<void(QWidget*)> FensterlisteZeigen;     // the modal window-list dialog
    std::function<void()> HauptfensterZeigen;             // the main window to the front
};

// The one registration of the run.
TFensterDienste& FensterDienste();

// Connects a window's commands of the window list to the services: the next and the previous window, the
// window-list dialog, the main window.
void FensterlistenBefehleVerbinden(QWidget* fenster, QAction* naechstes, QAction* voriges, QAction* liste,
                                   QAction* hauptfenster);
