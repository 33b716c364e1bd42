/*
 * Delivers every event inside a try block, so an escaping exception becomes an error box instead
 * of ending the program.
 */
#include "foundation/ui/QuoradaAnwendung.h"

#include <QtCore/QLibraryInfo>
#include <exception>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"

TQuoradaAnwendung::TQuoradaAnwendung(int& argc, char** argv)
    : QApplication(argc, argv) {
    if (QtUebersetzungLaden(FQtUebersetzung, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FQtUebersetzung);
    // The event filter on the application sees every window's events, which lets it fit shown
    // windows onto their screen.
    installEventFilter(&FEinpasser);
}

bool QtUebersetzungLaden(QTranslator& uebersetzung, const QString& ordner) {
    return uebersetzung.load(QStringLiteral("qtbase_de"), ordner);
}

bool TQuoradaAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        AusnahmeMelden(std::current_exception());
        // After a caught exception, the event counts as not handled.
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
