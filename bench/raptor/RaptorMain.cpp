// qd_raptor FEED d.m.yyyy ANFRAGEN: the reference router over a GTFS feed. Reads the query file (see
// tools/gtfs/RouterAbfragen.h) and the feed on the minutes the import gives the journey planner
// (tools/gtfs/GtfsMinuten.h), answers every query on the service day and writes one line a query and the
// summary to stdout. A query naming a stop the feed lacks is answered "-" with a warning on stderr, the
// others are answered. The times are informative only: they depend on the machine.
#include <chrono>
#include <cmath>

#include "bench/raptor/Raptor.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsMinuten.h"
#include "tools/gtfs/RouterAbfragen.h"
#include "tools/qdtool/KonsolenMeldungen.h"

int main(int argc, char** argv) {
    KonsolenMeldungenInstallieren();
    if (argc != 4) {
        FehlerZeile("Aufruf: qd_raptor FEED T.M.JJJJ ANFRAGEN");
        return 1;
    }
    return KonsolenLauf([&] {
        const TDateTime datum = std::floor(DatumAusText(Utf8ZuAnsi(argv[2])));
        int j = 0, m = 0, t = 0;
        DatumZerlegen(datum, j, m, t);
        const std::vector<TRouterAbfrage> abfragen =
            RouterAbfragenLesen(GanzeDateiLesen(Utf8ZuAnsi(argv[3])));
        const TGtfsFeed feed = GtfsFeedInMinutenLesen(Utf8ZuAnsi(argv[1]));
        for (const std::string& warnung : feed.Warnungen) FehlerZeile("Warnung: " + warnung);
        const TRaptor router(feed, j * 10000 + m * 100 + t);
        std::vector<long long> zeiten;
        for (std::size_t i = 0; i < abfragen.size(); ++i) {
            const TRouterAbfrage& a = abfragen[i];
            bool bekannt = true;
            for (const std::string& id : {a.Von, a.Nach})
                if (!router.HatHaltestelle(id)) {
                    FehlerZeile(RouterUnbekannteHaltestelle(i + 1, id));
                    bekannt = false;
                }
            if (!bekannt) {
                AusgabeZeile(Utf8ZuAnsi(RouterAntwortZeile(a, TRouterAntwort{}, 0)));
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            const TRouterAntwort e = router.Suchen(a.Von, a.Nach, a.Abfahrt);
            const auto dauer = std::chrono::steady_clock::now() - start;
            zeiten.push_back(std::chrono::duration_cast<std::chrono::microseconds>(dauer).count());
            AusgabeZeile(Utf8ZuAnsi(RouterAntwortZeile(a, e, zeiten.back())));
        }
        AusgabeZeile(RouterZusammenfassung(zeiten));
        return 0;
    });
}
