// qdtool stops DIR: the stop list as the loader reads it into the global objects (HALT_1.LST, HALT_2.LST, ... of the list folder), one
// line per stop: the number, right-aligned, and the name with its control character. The pseudo stops
// 32001 and 32002 close the list.
#include "foundation/text/Nummerntexte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlHaltestellen(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 1) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemLaden system(argumente[0]);
    const THaltestellen& haltestellen = *Haltestellen;
    for (int i = 1; i < haltestellen.Count(); ++i) {
        const THaltestelle* h = haltestellen[i];
        AusgabeZeile(LinksAuffuellen(std::to_string(h->Nummer), 5) + "  " + h->Name);
    }
    return 0;
}
