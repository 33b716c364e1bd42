#pragma once
// The query files of the router comparison, read and written alike by every router (the reference router
// qd_raptor, `qdtool search --queries` and the planner benchmark): one query a line
// "from_stop_id,to_stop_id,HH:MM:SS" (GTFS stop ids, a time of the service day that may pass 24:00:00;
// empty lines and lines starting with '#' are skipped), one answer a line
// "from_stop_id,to_stop_id,HH:MM:SS,arrival,transfers,microseconds" (arrival HH:MM:SS or "-", transfers
// "-" when there is no arrival), then one summary line of the query times.
#include <string>
#include <vector>

struct TRouterAbfrage {
    std::string Von, Nach;  // UTF-8
    int Abfahrt = 0;        // seconds of the service day
};

// A router's answer to one query.
struct TRouterAntwort {
    bool Gefunden = false;
    int Ankunft = 0;   // seconds of the service day
    int Umstiege = 0;  // trips - 1 (0 for a walk or no trip at all)
};

// The queries of a file's contents. EQdException "Zeile n: ..." for a line that is no query.
std::vector<TRouterAbfrage> RouterAbfragenLesen(const std::string& inhalt);

// The contents of a query file (one line each, as RouterAbfragenLesen reads them).
std::string RouterAbfragenText(const std::vector<TRouterAbfrage>& abfragen);

// One answer line (without line break).
std::string RouterAntwortZeile(const TRouterAbfrage& abfrage, const TRouterAntwort& antwort,
                               long long mikrosekunden);

// The warning of a router for query nummer (from 1 in the file's order) naming a stop it does not know
// (id UTF-8): the query is answered "-" with the time 0, left out of the summary, and the others go on.
std::string RouterUnbekannteHaltestelle(std::size_t nummer, const std::string& id);

// The figures of a set of query times: median (of the two middle values for an even count), p95 by
// nearest rank, maximum and mean; all 0 for no time.
struct TRouterZeiten {
    std::size_t Anzahl = 0;
    long long Median = 0, P95 = 0, Max = 0;
    double Mittel = 0;
};
TRouterZeiten RouterZeitenBerechnen(std::vector<long long> mikrosekunden);

// "Zusammenfassung: n Anfragen, Median x µs, p95 y µs, Mittelwert z µs" (mean with one decimal and a
// point, whatever the locale); for no query "Zusammenfassung: 0 Anfragen".
std::string RouterZusammenfassung(std::vector<long long> mikrosekunden);

// A number with a fixed count of decimals and a point, whatever the locale (for lines read by programs).
std::string ZahlMitPunkt(double wert, int stellen);
