#pragma once
// The buttons of the message box as the users see them: identifier, component name, caption and result,
// in bit order (left to right).
#include <array>

#include "foundation/system/ModalSeam.h"

struct TErwarteterKnopf {
    TMeldungsKnopf Knopf;
    const char* Name;
    const char* Text;
    int Ergebnis;
};

inline constexpr std::array<TErwarteterKnopf, 13> ErwarteteKnoepfe = {{
    {mbJa, "Yes", "&Ja", 6},
    {mbNein, "No", "&Nein", 7},
    {mbOK, "OK", "OK", 1},
    {mbAbbrechen, "Cancel", "Abbrechen", 2},
    {mbAbbruch, "Abort", "&Abbrechen", 3},
    {mbWiederholen, "Retry", "&Wiederholen", 4},
    {mbIgnorieren, "Ignore", "&Ignorieren", 5},
    {mbAlle, "All", "&Alle", 8},
    {mbAlleNein, "NoToAll", "&Alle Nein", 9},
    {mbAlleJa, "YesToAll", "A&lle Ja", 10},
    {mbHilfe, "Help", "&Hilfe", 0},
    {mbAendern, "Change", "Ändern...", 11},
    {mbAuswaehlen, "Select", "Auswählen...", 12},
}};
