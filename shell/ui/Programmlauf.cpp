#include "shell/ui/Programmlauf.h"

#include <QtWidgets/QApplication>

#include "settings/Programmstart.h"
#include "shell/EinstellungenTeile.h"
#include "shell/FahrplansystemObjekte.h"
#include "shell/Programmwerte.h"
#include "shell/QdMain.h"
#include "shell/ui/MainForm.h"

int QuoradaAusfuehren(const TProgrammlaufOptionen& optionen) {
    if (optionen.Programmordner.empty())
        StartOrdnerInitialisieren();
    else
        StartOrdnerInitialisieren(optionen.Programmordner);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorada"));
    EinstellungenNichtSichern = true;
    int code = 0;
    {
        TFahrplansystemObjekteBesitz objekte;
        TEinstellungenTeile einstellungen;
        const TQdMainEinstellungen bindung = einstellungen.Bindung();
        QdMainStart(bindung);
        {
            TMainFormUmfeld umfeld;
            umfeld.Einstellungen = bindung;
            umfeld.Objekte = objekte.Objekte();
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
        QdMainEnde(bindung);
    }
    StartOrdnerFreigeben();
    return code;
}
