#include "shell/ui/Programmlauf.h"

#include <QtWidgets/QApplication>

#include "settings/Programmstart.h"
#include "settings/QuoradaEinstellungen.h"
#include "shell/Programmwerte.h"
#include "shell/QdMain.h"
#include "shell/ui/MainForm.h"
#include "timetable/GlobaleObjekte.h"

int QuoradaAusfuehren(const TProgrammlaufOptionen& optionen) {
    if (optionen.Programmordner.empty())
        StartOrdnerInitialisieren();
    else
        StartOrdnerInitialisieren(optionen.Programmordner);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorada"));
    EinstellungenNichtSichern = true;
    int code = 0;
    GlobaleObjekteAnlegen();
    QdMainStart(*QuoradaEinstellungen);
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
    GlobaleObjekteFreigeben();
    StartOrdnerFreigeben();
    return code;
}
