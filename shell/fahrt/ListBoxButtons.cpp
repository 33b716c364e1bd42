/*
 * Finds and flags the row buttons of the list; both loops skip null entries, and the lookup
 * returns the first button whose row matches.
 */
#include "shell/fahrt/ListBoxButtons.h"

TListBoxButton* TListBoxButtons::ZuZeile(std::int32_t zeile) const {
    for (int i = 0; i < Count(); ++i)
        if (TListBoxButton* b = Items(i); b && b->Zeile == zeile) return b;
    return nullptr;
}

void TListBoxButtons::FlagsSetzen(std::int32_t zeile) {
    for (int i = 0; i < Count(); ++i)
        if (TListBoxButton* b = Items(i)) b->Gedrueckt = b->Gefangen = zeile >= 0 && b->Zeile == zeile;
}
