#pragma once
// What the shell's dialogs share to build and show themselves: a push button with its object name, and
// showing a dialog modally through the modal seam.
#include <QtCore/QString>
#include <string>

class QDialog;
class QPushButton;
class QWidget;

// A push button with its object name; the text is a system text.
QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text);
// Shows the dialog modally through the modal seam and returns its result.
int DialogModalZeigen(QDialog* dialog);
