// qdtool search DIR --queries FILE d.m.yyyy [--methods A|B|AB] [--sicherheit N]: the departure searches of
// a query file on one day, headless (tools/qdtool/PlanerAbfrage.h), in the format every router of the
// comparison reads and writes (tools/gtfs/RouterAbfragen.h): one answer line a query with the earliest
// arrival, the transfers and the microseconds the search took, then the summary line of the times. The
// stops are named by their GTFS stop_id (the external id of the stop, else its number). The times are
// informative only: they depend on the machine. A query naming an unknown stop is answered "-" with a
// warning on stderr (its time 0, left out of the summary).
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "tools/gtfs/RouterAbfragen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

struct TAnfragenArgumente {
    std::string Ordner, Datei, Datum;
    bool MethodeA = true;
    bool MethodeB = true;
    int Sicherheit = 50;
};

TAnfragenArgumente ArgumenteLesen(const TBefehlsArgumente& argumente) {
    TAnfragenArgumente a;
    std::vector<std::string> fest;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        const bool hatWert = i + 1 < argumente.size();
        if (arg == "--queries" && hatWert) {
            a.Datei = argumente[++i];
        } else if (arg == "--methods" && hatWert) {
            MethodenArgument(argumente[++i], a.MethodeA, a.MethodeB);
        } else if (arg == "--sicherheit" && hatWert) {
            a.Sicherheit = SicherheitArgument(argumente[++i]);
        } else if (arg.rfind("--", 0) == 0) {
            throw EAufrufFehler("Unbekannte Option " + arg + " (oder Wert fehlt).");
        } else {
            fest.push_back(arg);
        }
    }
    if (fest.size() != 2 || a.Datei.empty())
        throw EAufrufFehler("Erwartet: VERZEICHNIS --queries DATEI T.M.JJJJ.");
    a.Ordner = fest[0];
    a.Datum = fest[1];
    return a;
}

}  // namespace

int BefehlSucheAnfragen(const TBefehlsArgumente& argumente) {
    const TAnfragenArgumente a = ArgumenteLesen(argumente);
    const TDateTime datum = std::floor(DatumAusText(a.Datum));
    // The file first: a wrong line is reported before the system is loaded.
    const std::vector<TRouterAbfrage> abfragen = RouterAbfragenLesen(GanzeDateiLesen(a.Datei));
    const TSystemLaden system(a.Ordner);
    TPlanerAbfrage planer(datum, a.MethodeA, a.MethodeB, a.Sicherheit);
    if (!planer.KalenderEintrag())
        FehlerZeile("Warnung: Der Kalender enthält für den " + KurzDatumText(datum) +
                    " keinen Eintrag; es gelten die Verkehrstage des Wochentags.");
    // Every stop is looked up before the first search: a query naming a stop the system lacks is
    // answered "-" (with a warning), the others are searched.
    std::vector<std::pair<std::int32_t, std::int32_t>> halte;
    for (std::size_t i = 0; i < abfragen.size(); ++i) {
        const std::int32_t von = planer.HaltestelleOderNull(abfragen[i].Von);
        const std::int32_t nach = planer.HaltestelleOderNull(abfragen[i].Nach);
        for (const auto& [nummer, id] : {std::pair{von, abfragen[i].Von}, std::pair{nach, abfragen[i].Nach}})
            if (nummer == 0)
                FehlerZeile(RouterUnbekannteHaltestelle(i + 1, id));
        halte.emplace_back(von, nach);
    }

    std::vector<long long> zeiten;
    for (std::size_t i = 0; i < abfragen.size(); ++i) {
        if (halte[i].first == 0 || halte[i].second == 0) {
            AusgabeZeile(Utf8ZuAnsi(RouterAntwortZeile(abfragen[i], TRouterAntwort{}, 0)));
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const TPlanerAntwort antwort = planer.Suchen(halte[i].first, halte[i].second, abfragen[i].Abfahrt);
        const auto dauer = std::chrono::steady_clock::now() - start;
        zeiten.push_back(std::chrono::duration_cast<std::chrono::microseconds>(dauer).count());
        AusgabeZeile(Utf8ZuAnsi(RouterAntwortZeile(abfragen[i], antwort, zeiten.back())));
    }
    AusgabeZeile(RouterZusammenfassung(zeiten));
    return 0;
}
