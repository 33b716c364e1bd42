#include "tools/beispiel/BeispielSeitendateien.h"

#include <filesystem>

#include "foundation/Dateien.h"
#include "foundation/Fehler.h"
#include "foundation/Pfade.h"
#include "foundation/QDSRecordTypen.h"
#include "timetable/FahrplanAnmerkungen.h"
#include "timetable/FussnotenPerioden.h"
#include "timetable/KomplFussnoten.h"

void SeitendateienSchreiben(const std::string& ordner, const std::string& listen, const std::string& daten) {
    TFussnotenPerioden perioden;
    perioden.Save(listen + TFussnotenPerioden::Dateiname);
    TKomplFussnoten komplementaer;
    komplementaer.Save(listen + TKomplFussnoten::Dateiname);
    TFahrplanAnmerkungen anmerkungen;
    anmerkungen.SaveToFile(daten + "FPANMERK.TXT");
    TQDSAnzeigeSchultage schultage(0, &QDSRecErzeugen<TQDSAnzeigeSchultag>);
    schultage.SaveToFile(daten + "SCHULTG.TXT");
    TQDSInfoGrafiken grafiken(0, &QDSRecErzeugen<TQDSInfoGrafik>);
    grafiken.SaveToFile(daten + "GRAFINFO.TXT");
    // Binary files without records are empty; the break points are a table of stop number, line and
    // break-point texts, here with its header line only.
    GanzeDateiSchreiben(daten + "StutzPkt.dat", {});
    GanzeDateiSchreiben(daten + "HStAbst.dat", {});
    GanzeDateiSchreiben(daten + "BRP.DAT", "HSTNR;LINIE;BRECHPUNKTE\r\n");
    // The special-character table: tag "SCH", version 10, no entries.
    std::error_code fehler;
    std::filesystem::create_directories(DateiPfad(ordner + "SYSTEM\\"), fehler);
    if (fehler) throw EInOutError(ordner + "SYSTEM\\", "Der Ordner kann nicht angelegt werden.");
    GanzeDateiSchreiben(ordner + "SYSTEM\\Qd.sch", std::string("SCH10\0\0\0\0", 9));
}
