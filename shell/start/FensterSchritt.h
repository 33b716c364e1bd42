#pragma once
// Stepping through the window list: the position one step (+1 or -1) away from a window, wrapping at the
// ends, optionally only to visible windows. The window list of the windows library uses it.
#include <string>
#include <vector>

// sichtbar: the visibility of each window in list order; start: the window's position, -1 when it is not
// in the list (stepping then starts before the first window). Returns the position found, start when the
// walk comes back to it (also when no other window is visible), -1 for an empty list or when the window
// is not in the list and no window qualifies.
int FensterWeiterschalten(const std::vector<bool>& sichtbar, int start, int schritt, bool nurSichtbare);

// The caption a window has in "Fenster anzeigen": a final " - Quorada" is removed when the caption is
// longer than that.
std::string FensterTitelFuerListe(const std::string& titel);
