// qdtool nodes DIR [STOP1 STOP2]: the node files of search method A (TABELLEN\KNOTEN.IND and .AJM, read
// with the search's own reader): the number of nodes and, for two stops, the shortest riding time from
// the first to the second.
#include "foundation/text/TextHelfer.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlKnoten(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 1 && argumente.size() != 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemLaden system(argumente[0]);
    const TAdjazenzMatrixFile datei(BackslashAnhaengen(argumente[0]) + ErweiterteEinstellungen->TABPath +
                                    KnotenDateiName);
    AusgabeZeile("Knoten: " + std::to_string(datei.GetN()));
    if (argumente.size() == 3) {
        const THaltestellen& haltestellen = *Haltestellen;
        const std::int32_t von = HaltestelleArgument(haltestellen, argumente[1]);
        const std::int32_t nach = HaltestelleArgument(haltestellen, argumente[2]);
        int fehler = 0;
        const int minuten = datei.Abstand(datei.Position(von), datei.Position(nach), fehler);
        const std::string strecke = haltestellen.GetName(von) + " -> " + haltestellen.GetName(nach);
        if (fehler != 0)
            AusgabeZeile(strecke + ": kein Knoten");
        else if (minuten >= KeineVerbindung)
            AusgabeZeile(strecke + ": keine Verbindung");
        else
            AusgabeZeile(strecke + ": " + std::to_string(minuten) + " Minuten");
    }
    return 0;
}
