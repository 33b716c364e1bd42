/*
 * Finds the next window index in a list of visibility flags, stepping by schritt with wraparound
 * and optionally only among visible windows, and strips the " - Quorada" ending from titles.
 */
#include "shell/start/FensterSchritt.h"

int FensterWeiterschalten(const std::vector<bool>& sichtbar, int start, int schritt, bool nurSichtbare) {
    const int n = static_cast<int>(sichtbar.size());
    if (n == 0) return -1;
    const bool draussen = start < 0 || start >= n;
    // Outside the list the walk begins before the first window: +1 looks at 0 first, -1 at the last.
    int pos = draussen ? (schritt > 0 ? -1 : n) : start;
    for (int versuch = 0; versuch < n + 1; ++versuch) {
        pos += schritt;
        if (pos >= n) pos = 0;
        if (pos < 0) pos = n - 1;
        // From a valid start the walk stops on coming back to it, so start returns when no other
        // window qualifies; {true,false,true}, start 0, +1 gives 2.
        if (!draussen && pos == start) return start;
        if (!nurSichtbare || sichtbar[static_cast<std::size_t>(pos)]) return pos;
    }
    return -1;
}

std::string FensterTitelFuerListe(const std::string& titel) {
    static const std::string ende = " - Quorada";
    if (titel.size() > ende.size() && titel.compare(titel.size() - ende.size(), ende.size(), ende) == 0)
        return titel.substr(0, titel.size() - ende.size());
    return titel;
}
