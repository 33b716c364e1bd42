#pragma once
// The placement arithmetic of forms on the screen, without windows: foundation/ui/FormHelfer.h applies
// it to real windows with the size of the screen.
#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

// Saved window bounds as the window records keep them: Right and Bottom are the edges just beyond the
// window (width = Right - Left, height = Bottom - Top).
struct TFormRechteck {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool IstLeer() const { return Left >= Right || Top >= Bottom; }
};

// The new top-left corner of a form of the given bounds placed relative to the control's bounds (all in
// the same coordinates): mode 1 centred across and one third down, mode 2 one third across and one third
// down, mode 3 centred both ways, any other mode keeps the position. Then a form beyond the screen's
// right edge is moved left to end there and a negative left becomes 0; the same vertically.
QPoint FormPositionBerechnen(const QRect& form, const QRect& control, int modus, const QSize& bildschirm);

// A rectangle whose left lies at or beyond the screen width is moved (keeping its width) to
// left = screen width - 128; the same vertically with the screen height. Then the rectangle is kept whole
// on the screen: one reaching beyond the right or bottom edge moves back (keeping its size) to end there,
// but never past the left or top edge.
TFormRechteck FormGrenzenAufBildschirm(const TFormRechteck& rechteck, const QSize& bildschirm);

// The new top-left corner of a form placed beside the control (same coordinates): right of it when the
// form fits there on the screen, else left of it when it fits there, else right of it; the top edges
// level. Then kept on the screen as FormPositionBerechnen does.
QPoint FormDanebenBerechnen(const QRect& form, const QRect& control, const QSize& bildschirm);

// The client rectangle of a window fitted into an area (the part of a screen that windows may take): the
// window together with its frame (the margins the window manager draws around the client area) lies whole
// inside the area. A window larger than the area is made smaller until it fits, never below its minimum
// client size; then it is moved inside, back from the right or bottom edge and onto the left or top edge
// (where even its minimum is larger than the area, its left and top edges stand on the area's). A window
// already inside keeps its rectangle; an empty area changes nothing.
QRect FensterRechteckEinpassen(const QRect& client, const QMargins& rahmen, const QSize& minimum,
                               const QRect& bereich);
