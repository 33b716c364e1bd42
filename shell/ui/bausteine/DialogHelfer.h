#pragma once
// What the shell's dialogs share to build and show themselves: a push button with its object name,
// showing a dialog modally through the modal seam, and placing a dialog by its remembered window record.
#include <QtCore/QString>
#include <string>

class QDialog;
class QPushButton;
class QWidget;
class TWindowData;

// A push button with its object name; the text is a system text.
QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text);
// Makes the window at least as wide as its title needs in a window manager's title bar (the title in bold
// beside the window's icon and buttons), so that the title is not cut; never narrower than its layout needs.
void TitelPlatzSichern(QWidget* fenster);
// Shows the dialog modally through the modal seam (with room for its title) and returns its result.
int DialogModalZeigen(QDialog* dialog);
// Places the dialog by the window record (only its position when nurPosition, else its bounds and state);
// without a record or with an empty one the dialog stays where it is.
void DialogPlatzieren(QWidget* dialog, const TWindowData* platz, bool nurPosition);
// Stores the dialog's bounds back into the window record (nothing without a record). A dialog of fixed size
// stores only its position when the record already holds a size.
void DialogPlatzMerken(const QWidget* dialog, TWindowData* platz);
