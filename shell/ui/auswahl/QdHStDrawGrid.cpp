#include "shell/ui/auswahl/QdHStDrawGrid.h"

#include <QtGui/QKeyEvent>

TQdHStDrawGrid::TQdHStDrawGrid(QWidget* parent) : TMyDrawGrid(parent) {
    SetFixedRows(0);
    SetFixedCols(0);
    SetColCount(1);
    SetGridLineWidth(0);
    SetDefaultRowHeight(ZeilenHoehe);
    SetRowCount(1);
    ColSizing = false;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool TQdHStDrawGrid::viewportEvent(QEvent* event) {
    // The one column is always as wide as the grid.
    if (event->type() == QEvent::Resize) SetColWidth(0, viewport()->width());
    return TMyDrawGrid::viewportEvent(event);
}

bool TQdHStDrawGrid::event(QEvent* event) {
    // Letters typed while the grid has the focus are its own, never a shortcut of the dialog.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* taste = static_cast<QKeyEvent*>(event);
        const bool zeichen = !taste->text().isEmpty() && taste->text().at(0).isPrint() &&
                             !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (zeichen) {
            event->accept();
            return true;
        }
    }
    return TMyDrawGrid::event(event);
}
