#include "tools/beispiel/BeispielSeitendateien.h"

#include <filesystem>

#include "foundation/Dateien.h"
#include "foundation/Fehler.h"
#include "foundation/Pfade.h"
#include "foundation/Sonderzeichentabelle.h"
#include "timetable/FahrplanAnmerkungen.h"
#include "timetable/FussnotenPerioden.h"
#include "timetable/KomplFussnoten.h"

void SeitendateienSchreiben(const std::string& systemOrdner, const std::string& listen, const std::string& daten) {
    TFussnotenPerioden().SaveToFile(listen + "PERIODEN.LST");
    TKomplFussnoten().SaveToFile(listen + "KOMPLFN.LST");
    TFahrplanAnmerkungen().SaveToFile(daten + "FPANMERK.TXT");
    for (const char* leer : {"BRP.DAT", "StutzPkt.dat", "HStAbst.dat"}) GanzeDateiSchreiben(daten + leer, "");

    const std::string system = systemOrdner + "SYSTEM\\";
    std::error_code ec;
    std::filesystem::create_directories(DateiPfad(system), ec);
    if (ec) throw EInOutError(system, "Der Ordner kann nicht angelegt werden.");
    // A table without symbols; the sample generator puts the program's fonts and their table in its place.
    TSpecialCharacters().SaveToFile(system + "Qd.sch");
}
