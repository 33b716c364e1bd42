#include "shell/ui/Programmlauf.h"

#include <QtWidgets/QApplication>
#include <filesystem>
#include <system_error>

#include "foundation/system/BeimVerlassen.h"
#include "foundation/ui/ModalSeamUi.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/start/Programmwerte.h"
#include "shell/start/QdMain.h"
#include "shell/ui/anfrage/MainForm.h"
#include "timetable/GlobaleObjekte.h"

int QuoradaAusfuehren(const TProgrammlaufOptionen& optionen) {
    // On every way out, an exception too: the windows are gone by then, the global objects and the
    // program folder's data are freed (the settings are written back only on a normal end), the
    // choosers' surroundings, which the main window connected to them, and the print dialog's folder
    // point to none of them any more, and the current folder, which the start set to the program folder,
    // is the caller's again.
    std::error_code fehler;
    const std::filesystem::path aufruferOrdner = std::filesystem::current_path(fehler);
    const TBeimVerlassen freigeben([&aufruferOrdner] {
        DruckordnerBinden(nullptr);
        HStWahlUmgebung = THStWahlUmgebung();
        GlobaleObjekteFreigeben();
        StartOrdnerFreigeben();
        std::error_code f;
        if (!aufruferOrdner.empty()) std::filesystem::current_path(aufruferOrdner, f);
    });
    if (optionen.Programmordner.empty())
        StartOrdnerInitialisieren();
    else
        StartOrdnerInitialisieren(optionen.Programmordner);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorada"));
    EinstellungenNichtSichern = true;
    int code = 0;
    GlobaleObjekteAnlegen();
    QdMainStart(*QuoradaEinstellungen);
    // The print dialog's folder lives in the settings, which are read at start and written at the end.
    DruckordnerBinden(&QuoradaEinstellungen->Grund().DruckInitialDir);
    {
        TMainFormUmfeld umfeld;
        umfeld.Kalibrierung = optionen.Kalibrierung;
        umfeld.StartfensterGezeigt = optionen.StartfensterGezeigt;
        TMainForm hauptfenster(umfeld);
        if (!hauptfenster.ProgrammBeenden()) {
            hauptfenster.show();
            if (optionen.StattEreignisschleife)
                optionen.StattEreignisschleife(hauptfenster);
            else
                code = QApplication::exec();
        }
    }
    QdMainEnde(*QuoradaEinstellungen);
    return code;
}
