// qdtool loops DIR: the loop and branch trip analysis of the timetable window over the store
// (timetable_window/werkzeuge/SchleifenUndStichfahrten.h): per line its routes with their class and stops, then the
// report the window shows.
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable_window/werkzeuge/SchleifenUndStichfahrten.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlSchleifen(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 1) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemLaden system(argumente[0]);
    TSSFLinien linien;
    linien.Durchsuchen(*Gesamtfahrplan, nullptr);
    for (int i = 0; i < linien.Count(); ++i) {
        const TSSFFahrtwege& wege = *linien.Items(i);
        for (int k = 0; k < wege.Count(); ++k) {
            const TSSFFahrtweg& weg = *wege.Items(k);
            std::string name = FahrtwegArtName(weg.Art);
            name = name.substr(
                1, name.find(" (") == std::string::npos ? std::string::npos : name.find(" (") - 1);
            std::string text = wege.Linie + ": " + std::to_string(weg.Art) + " " + name + ":";
            for (std::int32_t hst : weg.Haltestellen) text += " " + Haltestellen->GetName(hst);
            AusgabeZeile(text);
        }
    }
    if (linien.Count() == 0) {
        AusgabeZeile("Keine Fahrtwege gefunden.");
        return 0;
    }
    std::string bericht = linien.Bericht();
    for (std::size_t p = 0; (p = bericht.find('\r', p)) != std::string::npos;) bericht[p] = '\n';
    AusgabeZeile(bericht);
    return 0;
}
