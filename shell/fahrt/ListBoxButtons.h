#pragma once
// The small buttons inside rows of an owner-drawn list: one per transfer row of the result window's
// detail list, which opens the transfer-time menu. A button knows its row, its rectangle within the row
// (14 by 14 pixels at x 88), and whether the mouse holds it down.
#include <cstdint>

#include "foundation/listen/MyList.h"

class TListBoxButton {
public:
    std::int32_t Zeile = -1;  // row index, -1 while new
    std::int32_t Links = 88;
    std::int32_t Oben = 1;
    std::int32_t Rechts = 102;
    std::int32_t Unten = 15;
    bool Gedrueckt = false;  // the mouse is down inside the button
    bool Gefangen = false;   // the left button went down on this button

    // The point (relative to the row's left and top edge) lies inside the button.
    bool Enthaelt(int x, int y) const { return x >= Links && x < Rechts && y >= Oben && y < Unten; }
};

class TListBoxButtons : public TMyList<TListBoxButton> {
public:
    TListBoxButton* GetItem(int i) const { return Items(i); }
    // The first button of the row, nullptr when none.
    TListBoxButton* ZuZeile(std::int32_t zeile) const;
    // The last button, nullptr for an empty list.
    TListBoxButton* Letzter() const { return Count() > 0 ? Items(Count() - 1) : nullptr; }
    // Sets both flags of every button: true for the buttons of the row, false for all others (row -1:
    // releases all).
    void FlagsSetzen(std::int32_t zeile);
};
