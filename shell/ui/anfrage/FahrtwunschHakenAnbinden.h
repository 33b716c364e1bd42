#pragma once
// Connects the request panel of the main window with the dialogs and windows it opens: the day dialog,
// the line-preset editor, the last page of the request wizard and the result window.
#include <functional>

class QWidget;
struct TFahrtwunschHaken;
struct TPlanerUmgebung;
class TSuchBefehl;

// Fills every hook; the environment (the main window's, not owned) serves the special-wishes dialog and
// the result window, which is created over the owner on the first search.
void FahrtwunschHakenAnbinden(TFahrtwunschHaken& haken, const TPlanerUmgebung& umgebung, QWidget* owner);

// Lets the result window's further searches ("&Früher", "&Später", ...) run through the search command
// and its "&Neue Verbindung..." through the main window's. An error of such a search is shown as a
// message; the command has released the input lock.
void WeitereSuchenAnbinden(TFahrtwunschHaken& haken, TSuchBefehl& befehl, std::function<void()> neueVerbindung);
