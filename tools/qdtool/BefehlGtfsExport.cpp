// qdtool gtfs-export DIR d.m.yyyy OUT: the trips that run on a day as a GTFS feed, for routers that read
// that format (tools/gtfs/GtfsExport.h). The system is loaded as the program loads it.
#include <cmath>

#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "tools/gtfs/GtfsExport.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlGtfsExport(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TDateTime datum = std::floor(DatumAusText(argumente[1]));
    TSystemLaden system(argumente[0]);
    const TGtfsFeed feed = GtfsExportieren(datum);
    GtfsFeedSchreiben(argumente[2], feed);
    AusgabeZeile("GTFS-Feed für den " + KurzDatumText(datum) + " in " + argumente[2] + ": " +
                 std::to_string(feed.Haltestellen.size()) + " Haltestellen, " +
                 std::to_string(feed.Linien.size()) + " Linien, " + std::to_string(feed.Fahrten.size()) +
                 " Fahrten, " + std::to_string(feed.Umstiege.size()) + " Umstiege.");
    return 0;
}
