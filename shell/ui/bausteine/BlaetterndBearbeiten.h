#pragma once
// The edit loop of the list editors: the entry at the list's current row is edited; when its editor was
// left with "previous" (schritt 1) or "next" (schritt 2), the neighbouring entry follows, until the editor
// is left otherwise or the list ends.
#include <functional>

class QListWidget;

// bearbeiten(row, schritt) edits one entry and returns false when it was cancelled; anzeigen(row) refills
// the list with that row selected.
void BlaetterndBearbeiten(QListWidget* liste, int anzahl, const std::function<bool(int, int&)>& bearbeiten,
                          const std::function<void(int)>& anzeigen);
