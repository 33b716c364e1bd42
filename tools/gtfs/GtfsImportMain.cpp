// qd_gtfs_import FEED ZIELORDNER: builds a timetable-system folder for one timetable period from a GTFS
// feed (see GtfsImport.h). Messages in German on stderr, exit code 1 on any error.
#include <string>

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsImport.h"
#include "tools/qdtool/KonsolenMeldungen.h"

// Reading, importing and the report all run inside KonsolenLauf, and the lambda's return value is
// what main returns as the exit code.
int main(int argc, char** argv) {
    KonsolenMeldungenInstallieren();
    if (argc != 3) {
        FehlerZeile("Aufruf: qd_gtfs_import FEED ZIELORDNER");
        return 1;
    }
    return KonsolenLauf([&] {
        // Only the feed folder is converted from UTF-8 before use. The feed's own warnings are all
        // printed before the import starts.
        const TGtfsFeed feed = GtfsFeedLesen(Utf8ZuAnsi(argv[1]));
        for (const std::string& warnung : feed.Warnungen) FehlerZeile("Warnung: " + warnung);
        // Import warnings follow after the import, with the same "Warnung: " prefix, before the
        // summary line.
        const TGtfsImportErgebnis e = GtfsImportieren(feed, argv[2]);
        for (const std::string& warnung : e.Warnungen) FehlerZeile("Warnung: " + warnung);
        AusgabeZeile("Fahrplansystem aus " + Utf8ZuAnsi(argv[1]) + " in " + Utf8ZuAnsi(argv[2]) + ": " +
                     KurzDatumText(e.Von) + " bis " + KurzDatumText(e.Bis) + ", " +
                     std::to_string(e.Haltestellen) + " Haltestellen, " + std::to_string(e.Linien) +
                     " Linien, " + std::to_string(e.Plaene) + " Linienpläne, " + std::to_string(e.Fahrten) +
                     " Fahrten, " + std::to_string(e.Fussnoten) + " Fußnoten, " + std::to_string(e.Fusswege) +
                     " Fußwege, " + std::to_string(e.Ausgelassen) + " Fahrten ausgelassen, " +
                     std::to_string(e.UeberLetzteMinute) + " über 31:59 hinaus.");
        if (!e.OhneAbfahrten.empty()) AusgabeZeile(OhneAbfahrtenText(e.OhneAbfahrten));
        // When no node files are written, only their count is reported.
        if (!e.KnotenDateien)
            AusgabeZeile("Knotendateien ausgelassen: " + std::to_string(e.Knoten) + " Knoten.");
        // An error message counted during the run still makes the exit code 1 and adds a closing
        // note, even when the import itself returned normally.
        if (KonsolenFehlerAnzahl() > 0) {
            FehlerZeile("Das Fahrplansystem ist unvollständig (siehe Meldungen).");
            return 1;
        }
        return 0;
    });
}
