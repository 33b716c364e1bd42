#pragma once
// TQuoradaAnwendung: the application object of the programs. Its event delivery is the last line of
// defence: an exception that escapes an event handler or a command's slot is shown to the user in a
// message box and the program goes on, instead of ending it (and losing the settings of the run).
#include <QtWidgets/QApplication>

class TQuoradaAnwendung : public QApplication {
public:
    TQuoradaAnwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Shows the message of the exception being handled in an error box (for catch blocks at the edge of a
// user's operation).
void AusnahmeMelden(const std::exception_ptr& fehler);
