#pragma once
// TQuoradaAnwendung: the application object of the programs. Its event delivery is the last line of
// defence: an exception that escapes an event handler or a command's slot is shown to the user in a
// message box and the program goes on, instead of ending it (and losing the settings of the run).
// It also loads Qt's own German texts, so the print, file and colour dialogs speak German, and keeps every
// window and dialog inside the available area of its screen when it is shown (TFensterEinpasser).
#include <QtCore/QString>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include "foundation/ui/FensterEinpasser.h"

class TQuoradaAnwendung : public QApplication {
public:
    TQuoradaAnwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

private:
    QTranslator FQtUebersetzung;  // leaves the application when it goes
    TFensterEinpasser FEinpasser;
};

// Loads Qt's German texts ("qtbase_de.qm") from the folder into the translator. A missing or unreadable
// file is no error: the translator stays empty, Qt's own dialogs stay English and false is returned.
bool QtUebersetzungLaden(QTranslator& uebersetzung, const QString& ordner);

// Shows the message of the exception being handled in an error box (for catch blocks at the edge of a
// user's operation).
void AusnahmeMelden(const std::exception_ptr& fehler);
