#pragma once
// A GTFS feed in memory: the tables this project reads and writes (agency, stops, routes, trips,
// stop_times, calendar, calendar_dates, transfers), each as a vector of plain records. Texts are UTF-8 as
// in the files. Times are seconds after the noon-minus-twelve-hours start of the service day, so
// "25:10:00" is 90600; dates are whole numbers YYYYMMDD.
//
// GtfsFeedLesen checks what it reads and names the file and line of the first fault in a German message
// (EQdException): a required file or column missing, a time or date that is no valid value, a stop time
// of an unknown trip or stop, a departure before its arrival. A row of transfers.txt naming a stop the feed does not have is left out
// with a warning (real feeds carry such rows for stops of other feeds).
#include <array>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

struct TGtfsAgentur {
    std::string Id, Name, Url, Zeitzone;
};

struct TGtfsHaltestelle {
    std::string Id, Name;
    double Breite = std::numeric_limits<double>::quiet_NaN();  // WGS84 degrees
    double Laenge = std::numeric_limits<double>::quiet_NaN();
    int Art = 0;                // location_type: 0 stop, 1 station, other kinds are not served
    std::string Elternstation;  // parent_station
};

struct TGtfsLinie {
    std::string Id, AgenturId, Kurzname, Langname;
    int Typ = 3;  // route_type
};

struct TGtfsFahrt {
    std::string Id, LinieId, DienstId, Ziel;
    int Richtung = -1;  // direction_id, -1 when not given
};

// pickup_type / drop_off_type values.
constexpr int GtfsRegelmaessig = 0;
constexpr int GtfsKeinHalt = 1;

struct TGtfsHalt {
    std::string FahrtId, HaltestelleId;
    int Folge = 0;                    // stop_sequence
    int Ankunft = 0;                  // seconds
    int Abfahrt = 0;                  // seconds
    int Einstieg = GtfsRegelmaessig;  // pickup_type
    int Ausstieg = GtfsRegelmaessig;  // drop_off_type
};

struct TGtfsKalender {
    std::string DienstId;
    std::array<bool, 7> Tage{};  // Monday .. Sunday
    int Von = 0, Bis = 0;        // YYYYMMDD
};

struct TGtfsKalenderDatum {
    std::string DienstId;
    int Datum = 0;  // YYYYMMDD
    int Art = 1;    // 1 added, 2 removed
};

struct TGtfsUmstieg {
    std::string Von, Nach;
    int Art = 0;           // transfer_type
    int Mindestzeit = -1;  // seconds, -1 when not given
};

struct TGtfsFeed {
    std::vector<TGtfsAgentur> Agenturen;
    std::vector<TGtfsHaltestelle> Haltestellen;
    std::vector<TGtfsLinie> Linien;
    std::vector<TGtfsFahrt> Fahrten;
    std::vector<TGtfsHalt> Halte;  // sorted by trip (in the order of Fahrten) and stop_sequence
    std::vector<TGtfsKalender> Kalender;
    std::vector<TGtfsKalenderDatum> KalenderDaten;
    std::vector<TGtfsUmstieg> Umstiege;
    // What the reader left out, one German message a row (system text), in file order.
    std::vector<std::string> Warnungen;
};

// "H:MM:SS" or "HH:MM:SS" (hours up to 47) in seconds; -1 when the text is no such time.
int GtfsZeitLesen(const std::string& text);
// Seconds as "HH:MM:SS" (hours past 23 kept).
std::string GtfsZeitText(int sekunden);
// "YYYYMMDD" as a whole number; -1 when the text is no valid date.
int GtfsDatumLesen(const std::string& text);

// Reads the feed in the folder (a system text path). EQdException as described above.
TGtfsFeed GtfsFeedLesen(const std::string& ordner);
// Writes every table of the feed into the folder (created when missing); calendar.txt, calendar_dates.txt
// and transfers.txt only when they hold rows. EQdException naming the file when one cannot be written.
void GtfsFeedSchreiben(const std::string& ordner, const TGtfsFeed& feed);

// Does the service run on the date (YYYYMMDD)? calendar.txt by weekday and period, then
// calendar_dates.txt adding or removing the date.
class TGtfsDienste {
public:
    explicit TGtfsDienste(const TGtfsFeed& feed);
    bool Verkehrt(const std::string& dienst, int datum) const;

private:
    // Service -> its calendar rows and its dated exceptions (positions in the feed's tables).
    std::unordered_map<std::string, std::vector<std::size_t>> FKalender, FDaten;
    const TGtfsFeed& FFeed;
};

// The weekday of a date YYYYMMDD, 0 = Monday .. 6 = Sunday.
int GtfsWochentag(int datum);
