#pragma once
// The search grid of the place chooser: one column as wide as the grid, no fixed rows, rows 16 pixels high,
// no lines between the cells. It wants typed characters itself, so that letters go to the incremental search
// instead of firing the accelerators of the dialog's other controls; Enter and Escape still reach the
// dialog's default and cancel buttons.
#include "foundation/ui/MyDrawGrid.h"

class TQdHStDrawGrid : public TMyDrawGrid {
    Q_OBJECT
public:
    static constexpr int ZeilenHoehe = 16;

    explicit TQdHStDrawGrid(QWidget* parent = nullptr);

protected:
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
};
