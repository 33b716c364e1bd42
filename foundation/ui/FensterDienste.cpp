/*
 * Keeps one process-wide set of window-list services and connects a window's four actions to them.
 * Each handler reads its service only when triggered, so a registration made after connecting
 * still counts, and an unset service makes the action do nothing.
 */
#include "foundation/ui/FensterDienste.h"

#include <QtGui/QAction>
#include <QtWidgets/QWidget>

TFensterDienste& FensterDienste() {
    static TFensterDienste dienste;
    return dienste;
}

void FensterlistenBefehleVerbinden(QWidget* fenster, QAction* naechstes, QAction* voriges, QAction* liste,
                                   QAction* hauptfenster) {
    // The window is the context object, so each connection ends when the window is destroyed.
    QObject::connect(naechstes, &QAction::triggered, fenster, [fenster] {
        if (FensterDienste().NachstesFensterZeigen) FensterDienste().NachstesFensterZeigen(fenster);
    });
    QObject::connect(voriges, &QAction::triggered, fenster, [fenster] {
        if (FensterDienste().VorigesFensterZeigen) FensterDienste().VorigesFensterZeigen(fenster);
    });
    QObject::connect(liste, &QAction::triggered, fenster, [fenster] {
        if (FensterDienste().FensterlisteZeigen) FensterDienste().FensterlisteZeigen(fenster);
    });
    QObject::connect(hauptfenster, &QAction::triggered, fenster, [] {
        if (FensterDienste().HauptfensterZeigen) FensterDienste().HauptfensterZeigen();
    });
}
