/*
 * Reads a GTFS feed folder into a TGtfsFeed, writes one back, and answers whether a service runs
 * on a date. GtfsFeedLesen reads the tables in a fixed order, because later readers check ids
 * against earlier ones: routes before trips, trips and stops before stop_times, stops before
 * transfers. Every field goes through small checked parsers that throw EQdException with the file
 * and line from TGtfsTabelle::Ort; only unknown stops in transfers.txt become warnings.
 * GtfsFeedSchreiben writes the same columns under a header row, and TGtfsDienste indexes the
 * calendar tables once for repeated Verkehrt queries.
 */
#include "tools/gtfs/GtfsFeed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "tools/gtfs/GtfsCsv.h"
#include "tools/gtfs/GtfsMinuten.h"

namespace {

// The whole text must be a decimal int: a plus sign, spaces or trailing characters fail, and so
// does a value out of int range.
bool ZahlLesen(const std::string& text, int& wert) {
    if (text.empty()) return false;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size();
}

// Besides the whole-text rule, infinities and NaN are rejected; 48,1 fails because parsing stops
// at the comma.
bool KommazahlLesen(const std::string& text, double& wert) {
    if (text.empty()) return false;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size() && std::isfinite(wert);
}

// A whole number of a column; leer when the field is empty.
int ZahlFeld(const TGtfsTabelle& t, std::size_t zeile, int spalte, int leer, int min, int max) {
    // A column that is absent (-1) gives an empty field and so the default leer; an error can
    // occur only with a non-empty field, so spalte is then a valid header index.
    const std::string& text = t.Feld(zeile, spalte);
    if (text.empty()) return leer;
    int wert = 0;
    if (!ZahlLesen(text, wert) || wert < min || wert > max)
        throw EQdException(t.Ort(zeile) + "Der Wert '" + Utf8ZuAnsi(text) + "' in der Spalte '" +
                           t.Kopf[static_cast<std::size_t>(spalte)] + "' ist ungültig.");
    return wert;
}

int ZeitFeld(const TGtfsTabelle& t, std::size_t zeile, int spalte) {
    const std::string& text = t.Feld(zeile, spalte);
    // An empty text fails as well, so a required time column must be filled in every row.
    const int wert = GtfsZeitLesen(text);
    if (wert < 0)
        throw EQdException(t.Ort(zeile) + "Ungültige Uhrzeit '" + Utf8ZuAnsi(text) + "' in der Spalte '" +
                           t.Kopf[static_cast<std::size_t>(spalte)] + "' (erwartet HH:MM:SS).");
    return wert;
}

int DatumFeld(const TGtfsTabelle& t, std::size_t zeile, int spalte) {
    const std::string& text = t.Feld(zeile, spalte);
    const int wert = GtfsDatumLesen(text);
    if (wert < 0)
        throw EQdException(t.Ort(zeile) + "Ungültiges Datum '" + Utf8ZuAnsi(text) + "' in der Spalte '" +
                           t.Kopf[static_cast<std::size_t>(spalte)] + "' (erwartet JJJJMMTT).");
    return wert;
}

// The column must be filled; whitespace alone counts as filled.
const std::string& PflichtText(const TGtfsTabelle& t, std::size_t zeile, int spalte) {
    const std::string& text = t.Feld(zeile, spalte);
    if (text.empty())
        throw EQdException(t.Ort(zeile) + "Die Spalte '" + t.Kopf[static_cast<std::size_t>(spalte)] +
                           "' ist leer.");
    return text;
}

void AgenturenLesen(const std::string& ordner, TGtfsFeed& feed) {
    // The file and all its columns are optional, and no field is checked.
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "agency.txt", false);
    const int id = t.Spalte("agency_id", false), name = t.Spalte("agency_name", false);
    const int url = t.Spalte("agency_url", false), zone = t.Spalte("agency_timezone", false);
    for (std::size_t z = 0; z < t.Anzahl(); ++z)
        feed.Agenturen.push_back({t.Feld(z, id), t.Feld(z, name), t.Feld(z, url), t.Feld(z, zone)});
}

void HaltestellenLesen(const std::string& ordner, TGtfsFeed& feed) {
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "stops.txt", true);
    const int id = t.Spalte("stop_id", true), name = t.Spalte("stop_name", false);
    const int breite = t.Spalte("stop_lat", false), laenge = t.Spalte("stop_lon", false);
    const int art = t.Spalte("location_type", false), eltern = t.Spalte("parent_station", false);
    // Collects the stop_ids seen so far to reject duplicates.
    std::unordered_set<std::string> ids;
    for (std::size_t z = 0; z < t.Anzahl(); ++z) {
        TGtfsHaltestelle h;
        h.Id = PflichtText(t, z, id);
        if (!ids.insert(h.Id).second)
            throw EQdException(t.Ort(z) + "Die stop_id '" + Utf8ZuAnsi(h.Id) + "' kommt doppelt vor.");
        h.Name = t.Feld(z, name);
        // An empty coordinate leaves the struct's default, while text that is not a finite number
        // throws.
        for (const auto& [spalte, wert] : {std::pair{breite, &h.Breite}, std::pair{laenge, &h.Laenge}}) {
            const std::string& text = t.Feld(z, spalte);
            if (!text.empty() && !KommazahlLesen(text, *wert))
                throw EQdException(t.Ort(z) + "Ungültige Koordinate '" + Utf8ZuAnsi(text) + "'.");
        }
        // location_type must lie in 0..4; empty means 0.
        h.Art = ZahlFeld(t, z, art, 0, 0, 4);
        h.Elternstation = t.Feld(z, eltern);
        feed.Haltestellen.push_back(std::move(h));
    }
}

void LinienLesen(const std::string& ordner, TGtfsFeed& feed) {
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "routes.txt", true);
    const int id = t.Spalte("route_id", true), typ = t.Spalte("route_type", true);
    const int agentur = t.Spalte("agency_id", false), kurz = t.Spalte("route_short_name", false);
    const int lang = t.Spalte("route_long_name", false);
    for (std::size_t z = 0; z < t.Anzahl(); ++z) {
        TGtfsLinie l;
        l.Id = PflichtText(t, z, id);
        l.AgenturId = t.Feld(z, agentur);
        l.Kurzname = t.Feld(z, kurz);
        l.Langname = t.Feld(z, lang);
        // Empty gives the sentinel -1, which is turned into its own error, so route_type is
        // required in every row; values up to 1999 are accepted.
        l.Typ = ZahlFeld(t, z, typ, -1, 0, 1999);
        if (l.Typ < 0) throw EQdException(t.Ort(z) + "Die Spalte 'route_type' ist leer.");
        feed.Linien.push_back(std::move(l));
    }
}

void FahrtenLesen(const std::string& ordner, TGtfsFeed& feed) {
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "trips.txt", true);
    const int id = t.Spalte("trip_id", true), linie = t.Spalte("route_id", true);
    const int dienst = t.Spalte("service_id", true), ziel = t.Spalte("trip_headsign", false);
    const int richtung = t.Spalte("direction_id", false);
    std::unordered_set<std::string> linien;
    // Route ids from LinienLesen, which must have run before.
    for (const TGtfsLinie& l : feed.Linien) linien.insert(l.Id);
    for (std::size_t z = 0; z < t.Anzahl(); ++z) {
        TGtfsFahrt f;
        f.Id = PflichtText(t, z, id);
        f.LinieId = PflichtText(t, z, linie);
        if (!linien.count(f.LinieId))
            throw EQdException(t.Ort(z) + "Unbekannte route_id '" + Utf8ZuAnsi(f.LinieId) + "'.");
        f.DienstId = PflichtText(t, z, dienst);
        f.Ziel = t.Feld(z, ziel);
        // An empty direction stays -1, and GtfsFeedSchreiben writes -1 back as an empty field.
        f.Richtung = ZahlFeld(t, z, richtung, -1, 0, 1);
        feed.Fahrten.push_back(std::move(f));
    }
}

void HalteLesen(const std::string& ordner, TGtfsFeed& feed) {
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "stop_times.txt", true);
    const int fahrt = t.Spalte("trip_id", true), folge = t.Spalte("stop_sequence", true);
    const int halt = t.Spalte("stop_id", true);
    const int an = t.Spalte("arrival_time", true), ab = t.Spalte("departure_time", true);
    const int ein = t.Spalte("pickup_type", false), aus = t.Spalte("drop_off_type", false);
    std::unordered_map<std::string, std::size_t> fahrten;
    // Duplicate trip_ids are caught here, while the index is built, and reported against
    // trips.txt.
    for (std::size_t i = 0; i < feed.Fahrten.size(); ++i)
        if (!fahrten.emplace(feed.Fahrten[i].Id, i).second)
            throw EQdException("trips.txt: Die trip_id '" + Utf8ZuAnsi(feed.Fahrten[i].Id) +
                               "' kommt doppelt vor.");
    std::unordered_set<std::string> halte;
    for (const TGtfsHaltestelle& h : feed.Haltestellen) halte.insert(h.Id);
    // Runs parallel to feed.Halte and holds each stop time's trip position in feed.Fahrten; this
    // expects feed.Halte empty on entry, as GtfsFeedLesen leaves it.
    std::vector<std::size_t> fahrtNummer;
    for (std::size_t z = 0; z < t.Anzahl(); ++z) {
        TGtfsHalt h;
        h.FahrtId = PflichtText(t, z, fahrt);
        const auto it = fahrten.find(h.FahrtId);
        if (it == fahrten.end())
            throw EQdException(t.Ort(z) + "Unbekannte trip_id '" + Utf8ZuAnsi(h.FahrtId) + "'.");
        h.HaltestelleId = PflichtText(t, z, halt);
        if (!halte.count(h.HaltestelleId))
            throw EQdException(t.Ort(z) + "Unbekannte stop_id '" + Utf8ZuAnsi(h.HaltestelleId) + "'.");
        // Empty gives -1, which the next line reports.
        h.Folge = ZahlFeld(t, z, folge, -1, 0, 1000000000);
        if (h.Folge < 0) throw EQdException(t.Ort(z) + "Die Spalte 'stop_sequence' ist leer.");
        // A stop without times (a timepoint left open) is not supported: both times are needed.
        h.Ankunft = ZeitFeld(t, z, an);
        h.Abfahrt = ZeitFeld(t, z, ab);
        // Equal times are allowed, which makes a stop without dwell.
        if (h.Abfahrt < h.Ankunft)
            throw EQdException(t.Ort(z) + "Die Abfahrt liegt vor der Ankunft.");
        // pickup_type and drop_off_type must lie in 0..3; empty means 0.
        h.Einstieg = ZahlFeld(t, z, ein, 0, 0, 3);
        h.Ausstieg = ZahlFeld(t, z, aus, 0, 0, 3);
        fahrtNummer.push_back(it->second);
        feed.Halte.push_back(std::move(h));
    }
    std::vector<std::size_t> ordnung(feed.Halte.size());
    for (std::size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = i;
    // Orders by the trip's position in trips.txt, then by stop_sequence; for example, trips A then
    // B and rows B/2, A/5, B/1 become A/5, B/1, B/2. Being stable, the sort keeps equal sequences
    // adjacent for the duplicate check below.
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t b) {
        if (fahrtNummer[a] != fahrtNummer[b]) return fahrtNummer[a] < fahrtNummer[b];
        return feed.Halte[a].Folge < feed.Halte[b].Folge;
    });
    std::vector<TGtfsHalt> sortiert;
    sortiert.reserve(feed.Halte.size());
    for (std::size_t i : ordnung) sortiert.push_back(std::move(feed.Halte[i]));
    feed.Halte = std::move(sortiert);
    // Times must not run backwards along a trip.
    for (std::size_t i = 1; i < feed.Halte.size(); ++i) {
        const TGtfsHalt& vor = feed.Halte[i - 1];
        const TGtfsHalt& h = feed.Halte[i];
        // After the sort a trip's stop times are consecutive, so comparing neighbours covers every
        // trip; arriving exactly at the previous departure is allowed.
        if (vor.FahrtId != h.FahrtId) continue;
        if (vor.Folge == h.Folge)
            throw EQdException("stop_times.txt: Die Fahrt '" + Utf8ZuAnsi(h.FahrtId) +
                               "' hat die stop_sequence " + std::to_string(h.Folge) + " doppelt.");
        if (h.Ankunft < vor.Abfahrt)
            throw EQdException("stop_times.txt: Die Fahrt '" + Utf8ZuAnsi(h.FahrtId) +
                               "' kommt an stop_sequence " + std::to_string(h.Folge) +
                               " früher an, als sie vorher abfährt.");
    }
}

void KalenderLesen(const std::string& ordner, TGtfsFeed& feed) {
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "calendar.txt", false);
    if (t.Vorhanden) {
        // Monday first, matching GtfsWochentag, where Monday is 0.
        static const char* const kTage[] = {"monday", "tuesday",  "wednesday", "thursday",
                                            "friday", "saturday", "sunday"};
        const int dienst = t.Spalte("service_id", true);
        std::array<int, 7> tage{};
        for (std::size_t i = 0; i < 7; ++i) tage[i] = t.Spalte(kTage[i], true);
        const int von = t.Spalte("start_date", true), bis = t.Spalte("end_date", true);
        for (std::size_t z = 0; z < t.Anzahl(); ++z) {
            TGtfsKalender k;
            k.DienstId = PflichtText(t, z, dienst);
            // Each day flag is 0 or 1; empty counts as 0.
            for (std::size_t i = 0; i < 7; ++i) k.Tage[i] = ZahlFeld(t, z, tage[i], 0, 0, 1) == 1;
            k.Von = DatumFeld(t, z, von);
            k.Bis = DatumFeld(t, z, bis);
            feed.Kalender.push_back(std::move(k));
        }
    }
    const TGtfsTabelle d = TGtfsTabelle::Lesen(ordner, "calendar_dates.txt", false);
    if (d.Vorhanden) {
        const int dienst = d.Spalte("service_id", true), datum = d.Spalte("date", true);
        const int art = d.Spalte("exception_type", true);
        for (std::size_t z = 0; z < d.Anzahl(); ++z) {
            TGtfsKalenderDatum k;
            k.DienstId = PflichtText(d, z, dienst);
            k.Datum = DatumFeld(d, z, datum);
            // exception_type 1 adds the date and 2 removes it; empty is an error.
            k.Art = ZahlFeld(d, z, art, -1, 1, 2);
            if (k.Art < 0) throw EQdException(d.Ort(z) + "Die Spalte 'exception_type' ist leer.");
            feed.KalenderDaten.push_back(std::move(k));
        }
    }
    // At least one of the two calendar files must exist, but either one alone is enough.
    if (!t.Vorhanden && !d.Vorhanden)
        throw EQdException("Der Feed " + ordner + " hat weder calendar.txt noch calendar_dates.txt.");
}

void UmstiegeLesen(const std::string& ordner, TGtfsFeed& feed) {
    const TGtfsTabelle t = TGtfsTabelle::Lesen(ordner, "transfers.txt", false);
    if (!t.Vorhanden) return;
    const int von = t.Spalte("from_stop_id", true), nach = t.Spalte("to_stop_id", true);
    const int art = t.Spalte("transfer_type", true), zeit = t.Spalte("min_transfer_time", false);
    std::unordered_set<std::string> halte;
    for (const TGtfsHaltestelle& h : feed.Haltestellen) halte.insert(h.Id);
    for (std::size_t z = 0; z < t.Anzahl(); ++z) {
        TGtfsUmstieg u;
        u.Von = t.Feld(z, von);
        u.Nach = t.Feld(z, nach);
        const std::string* unbekannt = nullptr;
        // The first unknown id is reported; an empty from or to id is not checked.
        for (const std::string* id : {&u.Von, &u.Nach})
            if (!unbekannt && !id->empty() && !halte.count(*id)) unbekannt = id;
        if (unbekannt) {
            feed.Warnungen.push_back(t.Ort(z) + "Unbekannte stop_id '" + Utf8ZuAnsi(*unbekannt) +
                                     "'; die Zeile wird übergangen.");
            continue;
        }
        u.Art = ZahlFeld(t, z, art, 0, 0, 5);
        // An empty min_transfer_time stays -1 and is written back as an empty field.
        u.Mindestzeit = ZahlFeld(t, z, zeit, -1, 0, 86400);
        feed.Umstiege.push_back(std::move(u));
    }
}

void TabelleSchreiben(const std::string& ordner, const std::string& datei,
                      const std::vector<std::vector<std::string>>& zeilen) {
    std::string inhalt;
    // The first row of zeilen is the header.
    for (const auto& z : zeilen) inhalt += CsvZeile(z);
    GanzeDateiSchreiben(ordner + datei, inhalt);
}

std::string Zahl(int wert) {
    return std::to_string(wert);
}

std::string Koordinate(double wert) {
    // Written with seven fixed decimals, e.g. 48.1 as 48.1000000; NaN gives an empty field.
    if (std::isnan(wert)) return {};
    char puffer[32];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 7);
    return fehler == std::errc() ? std::string(puffer, ende) : std::string();
}

}  // namespace

// Hours take one or two digits and minutes and seconds exactly two; hours up to 47 allow trips
// past midnight, e.g. 25:30:00 gives 91800 and 7:05:00 gives 25500. Any other form returns -1.
int GtfsZeitLesen(const std::string& text) {
    const std::size_t p1 = text.find(':');
    const std::size_t p2 = p1 == std::string::npos ? p1 : text.find(':', p1 + 1);
    if (p2 == std::string::npos || p1 == 0 || p1 > 2 || p2 != p1 + 3 || text.size() != p2 + 3) return -1;
    int h = 0, m = 0, s = 0;
    if (!ZahlLesen(text.substr(0, p1), h) || !ZahlLesen(text.substr(p1 + 1, 2), m) ||
        !ZahlLesen(text.substr(p2 + 1, 2), s))
        return -1;
    if (h < 0 || h > 47 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
    return h * 3600 + m * 60 + s;
}

std::string GtfsZeitText(int sekunden) {
    char puffer[16];
    // Hours are not wrapped at 24, so 91800 gives 25:30:00.
    const int h = sekunden / 3600, m = sekunden / 60 % 60, s = sekunden % 60;
    std::snprintf(puffer, sizeof puffer, "%02d:%02d:%02d", h, m, s);
    return puffer;
}

// Exactly eight digits that form a real calendar date (an impossible month such as 13 fails); the
// number itself is returned.
int GtfsDatumLesen(const std::string& text) {
    int wert = 0;
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos ||
        !ZahlLesen(text, wert))
        return -1;
    TDateTime datum = 0;
    if (!DatumKodierenVersuchen(wert / 10000, wert / 100 % 100, wert % 100, datum)) return -1;
    return wert;
}

// Adding 6 modulo 7 turns Sunday 0 into 6 and Monday 1 into 0, matching the calendar.txt column
// order; the date should have passed GtfsDatumLesen.
int GtfsWochentag(int datum) {
    // Wochentag counts from Sunday (0).
    return (Wochentag(DatumKodieren(datum / 10000, datum / 100 % 100, datum % 100)) + 6) % 7;
}

TGtfsFeed GtfsFeedLesen(const std::string& ordner) {
    // The call order below matters: each reader checks ids against the tables read before it.
    if (!VerzeichnisExistiert(ordner)) throw EQdException("Der Feed-Ordner " + ordner + " existiert nicht.");
    TGtfsFeed feed;
    AgenturenLesen(ordner, feed);
    HaltestellenLesen(ordner, feed);
    LinienLesen(ordner, feed);
    FahrtenLesen(ordner, feed);
    HalteLesen(ordner, feed);
    KalenderLesen(ordner, feed);
    UmstiegeLesen(ordner, feed);
    return feed;
}

void GtfsFeedSchreiben(const std::string& ordnerText, const TGtfsFeed& feed) {
    std::string ordner = ordnerText;
    // The separator is added before the folder is created and every file name is appended; a
    // failure to create the folder is reported through the error code, not as an exception from
    // the library.
    if (!ordner.empty() && ordner.back() != '\\' && ordner.back() != '/') ordner += '\\';
    std::error_code ec;
    std::filesystem::create_directories(DateiPfad(ordner), ec);
    if (ec) throw EInOutError(ordner, "Der Ordner kann nicht angelegt werden.");

    // z is reused for each table, with the header as its first row.
    std::vector<std::vector<std::string>> z{{"agency_id", "agency_name", "agency_url", "agency_timezone"}};
    for (const TGtfsAgentur& a : feed.Agenturen) z.push_back({a.Id, a.Name, a.Url, a.Zeitzone});
    TabelleSchreiben(ordner, "agency.txt", z);

    z = {{"stop_id", "stop_name", "stop_lat", "stop_lon", "location_type", "parent_station"}};
    for (const TGtfsHaltestelle& h : feed.Haltestellen)
        z.push_back({h.Id, h.Name, Koordinate(h.Breite), Koordinate(h.Laenge), Zahl(h.Art), h.Elternstation});
    TabelleSchreiben(ordner, "stops.txt", z);

    z = {{"route_id", "agency_id", "route_short_name", "route_long_name", "route_type"}};
    for (const TGtfsLinie& l : feed.Linien)
        z.push_back({l.Id, l.AgenturId, l.Kurzname, l.Langname, Zahl(l.Typ)});
    TabelleSchreiben(ordner, "routes.txt", z);

    z = {{"route_id", "service_id", "trip_id", "trip_headsign", "direction_id"}};
    for (const TGtfsFahrt& f : feed.Fahrten)
        z.push_back({f.LinieId, f.DienstId, f.Id, f.Ziel, f.Richtung < 0 ? std::string() : Zahl(f.Richtung)});
    TabelleSchreiben(ordner, "trips.txt", z);

    z = {{"trip_id", "arrival_time", "departure_time", "stop_id", "stop_sequence", "pickup_type",
          "drop_off_type"}};
    for (const TGtfsHalt& h : feed.Halte)
        z.push_back({h.FahrtId, GtfsZeitText(h.Ankunft), GtfsZeitText(h.Abfahrt), h.HaltestelleId,
                     Zahl(h.Folge), Zahl(h.Einstieg), Zahl(h.Ausstieg)});
    TabelleSchreiben(ordner, "stop_times.txt", z);

    // The calendar, calendar_dates and transfer files are written only when they have rows; a feed
    // with only calendar dates gets no calendar.txt, which GtfsFeedLesen still accepts.
    if (!feed.Kalender.empty()) {
        z = {{"service_id", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
              "start_date", "end_date"}};
        for (const TGtfsKalender& k : feed.Kalender) {
            std::vector<std::string> zeile{k.DienstId};
            for (bool tag : k.Tage) zeile.push_back(tag ? "1" : "0");
            zeile.push_back(Zahl(k.Von));
            zeile.push_back(Zahl(k.Bis));
            z.push_back(std::move(zeile));
        }
        TabelleSchreiben(ordner, "calendar.txt", z);
    }
    if (!feed.KalenderDaten.empty()) {
        z = {{"service_id", "date", "exception_type"}};
        for (const TGtfsKalenderDatum& k : feed.KalenderDaten)
            z.push_back({k.DienstId, Zahl(k.Datum), Zahl(k.Art)});
        TabelleSchreiben(ordner, "calendar_dates.txt", z);
    }
    if (!feed.Umstiege.empty()) {
        z = {{"from_stop_id", "to_stop_id", "transfer_type", "min_transfer_time"}};
        for (const TGtfsUmstieg& u : feed.Umstiege)
            z.push_back(
                {u.Von, u.Nach, Zahl(u.Art), u.Mindestzeit < 0 ? std::string() : Zahl(u.Mindestzeit)});
        TabelleSchreiben(ordner, "transfers.txt", z);
    }
}

TGtfsDienste::TGtfsDienste(const TGtfsFeed& feed) : FFeed(feed) {
    // Rows are indexed by service id through their positions in the feed's vectors.
    for (std::size_t i = 0; i < feed.Kalender.size(); ++i) FKalender[feed.Kalender[i].DienstId].push_back(i);
    for (std::size_t i = 0; i < feed.KalenderDaten.size(); ++i)
        FDaten[feed.KalenderDaten[i].DienstId].push_back(i);
}

bool TGtfsDienste::Verkehrt(const std::string& dienst, int datum) const {
    // A calendar_dates entry for the date decides on its own: exception_type 1 runs, 2 does not,
    // and the first matching entry wins.
    if (const auto it = FDaten.find(dienst); it != FDaten.end())
        for (std::size_t i : it->second)
            if (FFeed.KalenderDaten[i].Datum == datum) return FFeed.KalenderDaten[i].Art == 1;
    const auto it = FKalender.find(dienst);
    // A service found in neither table does not run.
    if (it == FKalender.end()) return false;
    const int wochentag = GtfsWochentag(datum);
    for (std::size_t i : it->second) {
        const TGtfsKalender& k = FFeed.Kalender[i];
        // JJJJMMTT numbers compare in date order, so Von..Bis is an inclusive range check that
        // also needs the weekday's flag set.
        if (datum >= k.Von && datum <= k.Bis && k.Tage[static_cast<std::size_t>(wochentag)]) return true;
    }
    return false;
}
