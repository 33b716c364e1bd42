// QuoradaUpdater: unpacks a downloaded update archive over the program folder of quorada and starts it again.
// quorada calls it with the archive and its program folder; started by hand it shows what it was not given.
// Exit status 0, or 1 when the last update run failed.
#include <string>
#include <vector>

#include "foundation/ui/ModalSeamUi.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "updater/aufruf/CommandLineParameters.h"
#include "updater/ui/MainForm.h"

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv, argv + argc);
    CommandLineParametersAnlegen(argumente);
    int ergebnis = 0;
    {
        TQuoradaAnwendung app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Quorada-Updater"));
        ModalSeamUiInstallieren();
        TMainForm form;
        form.show();
        ergebnis = QApplication::exec();
        // A failed update ends the program with a status other than 0.
        if (ergebnis == 0) ergebnis = form.Beendigungsstatus();
    }
    CommandLineParametersFreigeben();
    return ergebnis;
}
