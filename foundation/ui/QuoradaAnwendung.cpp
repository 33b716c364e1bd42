#include "foundation/ui/QuoradaAnwendung.h"

#include <exception>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"

TQuoradaAnwendung::TQuoradaAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQuoradaAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        AusnahmeMelden(std::current_exception());
        return false;
    }
}

void AusnahmeMelden(const std::exception_ptr& fehler) {
    try {
        MyMessageDlg(AusnahmeText(fehler), mdFehler, Knopf(mbOK), 0);
    } catch (...) {
        // The box itself failed (no memory left): nothing more can be shown.
    }
}
