/*
 * Writes the side files that the loader reads but the sample leaves empty. These are three tables
 * saved with only their headers, three zero-length data files, and a special-character table
 * without symbols, saved in a SYSTEM subfolder that is created first.
 */
#include "tools/beispiel/BeispielSeitendateien.h"

#include <filesystem>

#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/fussnoten/KomplFussnoten.h"

void SeitendateienSchreiben(const std::string& systemOrdner, const std::string& listen, const std::string& daten) {
    TFussnotenPerioden().SaveToFile(listen + "PERIODEN.LST");
    TKomplFussnoten().SaveToFile(listen + "KOMPLFN.LST");
    TFahrplanAnmerkungen().SaveToFile(daten + "FPANMERK.TXT");
    for (const char* leer : {"BRP.DAT", "StutzPkt.dat", "HStAbst.dat"}) GanzeDateiSchreiben(daten + leer, "");

    const std::string system = systemOrdner + "SYSTEM\\";
    std::error_code ec;
    // The non-throwing overload reports failure through ec, which the next line turns into the
    // program's input/output error naming the folder, so the table is never saved into a folder
    // that could not be made.
    std::filesystem::create_directories(DateiPfad(system), ec);
    if (ec) throw EInOutError(system, "Der Ordner kann nicht angelegt werden.");
    // A table without symbols; the sample generator puts the program's fonts and their table in its place.
    TSpecialCharacters().SaveToFile(system + "Qd.sch");
}
