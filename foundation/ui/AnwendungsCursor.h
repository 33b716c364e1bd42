#pragma once
// The application's own cursors, registered by number when the main window is built (1000: the hand that
// holds a picture while it is dragged) and asked for by the windows that use them.
#include <QtGui/QCursor>

// The application's cursor of a number; the standard arrow for a number that was not registered.
QCursor AnwendungsCursor(int nummer);
// Registers (or replaces) the cursor of a number.
void AnwendungsCursorSetzen(int nummer, const QCursor& cursor);
