#pragma once
// The query files of the router comparison, read and written alike by every router: one query a line
// "from_stop_id,to_stop_id,HH:MM:SS" (GTFS stop ids, a time of the service day that may pass 24:00:00;
// empty lines and lines starting with '#' are skipped), one answer a line
// "from_stop_id,to_stop_id,HH:MM:SS,arrival,transfers,microseconds" (arrival HH:MM:SS or "-", transfers
// "-" when there is no arrival), then one summary line of the query times.
#include <string>
#include <vector>

struct TRaptorErgebnis;

struct TRouterAbfrage {
    std::string Von, Nach;
    int Abfahrt = 0;  // seconds
};

// The queries of a file's contents. EQdException "Zeile n: ..." for a line that is no query.
std::vector<TRouterAbfrage> RouterAbfragenLesen(const std::string& inhalt);

// One answer line (without line break).
std::string RouterAntwortZeile(const TRouterAbfrage& abfrage, const TRaptorErgebnis& ergebnis,
                               long long mikrosekunden);

// "Zusammenfassung: n Anfragen, Median x µs, p95 y µs, Mittelwert z µs" (p95 by nearest rank, mean with
// one decimal and a point, whatever the locale); for no query "Zusammenfassung: 0 Anfragen".
std::string RouterZusammenfassung(std::vector<long long> mikrosekunden);
