/*
 * Drives the step-through edit loop from the list's current row: each accepted edit refills the
 * list, then the row moves by one in the direction of the step.
 */
#include "shell/ui/bausteine/BlaetterndBearbeiten.h"

#include <QListWidget>

void BlaetterndBearbeiten(QListWidget* liste, int anzahl, const std::function<bool(int, int&)>& bearbeiten,
                          const std::function<void(int)>& anzeigen) {
    int r = liste->currentRow();
    while (r >= 0 && r < anzahl) {
        int schritt = 0;
        if (!bearbeiten(r, schritt)) break;
        anzeigen(r);
        if (schritt == 1)
            --r;
        else if (schritt == 2)
            ++r;
        else
            break;
        // Stepping past either end stops the loop, and the row just edited stays selected.
        if (r < 0 || r >= anzahl) break;
        liste->setCurrentRow(r);
    }
}
