/*
 * Reads benchmark query files line by line into from/to/departure queries, writes one CSV answer
 * line per query, and condenses the measured query times into a summary line. Parsing rejects the
 * whole file at the first bad line, naming the file line in the message.
 */
#include "bench/raptor/RaptorAbfragen.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <numeric>

#include "bench/raptor/Raptor.h"
#include "foundation/Fehler.h"
#include "foundation/Text1252.h"
#include "tools/gtfs/GtfsCsv.h"
#include "tools/gtfs/GtfsFeed.h"

std::vector<TRouterAbfrage> RouterAbfragenLesen(const std::string& inhalt) {
    std::vector<TRouterAbfrage> abfragen;
    std::size_t anfang = 0;
    // zeile counts every line, skipped ones included, so error messages name the real line of the
    // file.
    for (int zeile = 1; anfang < inhalt.size(); ++zeile) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string text = inhalt.substr(anfang, ende - anfang);
        // When the last line has no newline, ende is size() and anfang becomes size() + 1, which
        // ends the loop; a trailing newline adds no empty query.
        anfang = ende + 1;
        // Strips the carriage return of CRLF files before the empty and comment checks.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        // Each line goes through the feed's CSV reader under a fixed three-column header, so
        // fields are split and unquoted as in GTFS files; anything other than one row of exactly
        // three fields is rejected.
        const TGtfsTabelle t = TGtfsTabelle::AusText("", "von,nach,zeit\n" + text + "\n");
        const std::string ort = "Zeile " + std::to_string(zeile) + ": ";
        if (t.Anzahl() != 1 || t.Zeilen[0].size() != 3)
            throw EQdException(ort + "Erwartet wird von_haltestelle,nach_haltestelle,HH:MM:SS.");
        TRouterAbfrage a{t.Feld(0, 0), t.Feld(0, 1), GtfsZeitLesen(t.Feld(0, 2))};
        // GtfsZeitLesen gives a negative value for text it cannot read as a time; the text is
        // converted to ANSI for the message.
        if (a.Abfahrt < 0) throw EQdException(ort + "Ungültige Uhrzeit '" + Utf8ZuAnsi(t.Feld(0, 2)) + "'.");
        if (a.Von.empty() || a.Nach.empty()) throw EQdException(ort + "Eine Haltestelle fehlt.");
        abfragen.push_back(std::move(a));
    }
    return abfragen;
}

std::string RouterAntwortZeile(const TRouterAbfrage& abfrage, const TRaptorErgebnis& ergebnis,
                               long long mikrosekunden) {
    std::string zeile = CsvFeld(abfrage.Von) + "," + CsvFeld(abfrage.Nach) + "," + GtfsZeitText(abfrage.Abfahrt) + ",";
    // With no arrival, both arrival and transfers are "-", so every answer line keeps six fields.
    if (ergebnis.Gefunden)
        zeile += GtfsZeitText(ergebnis.Ankunft) + "," + std::to_string(ergebnis.Umstiege);
    else
        zeile += "-,-";
    return zeile + "," + std::to_string(mikrosekunden);
}

// Taken by value, so the sort leaves the caller's times in measurement order.
std::string RouterZusammenfassung(std::vector<long long> mikrosekunden) {
    if (mikrosekunden.empty()) return "Zusammenfassung: 0 Anfragen";
    std::sort(mikrosekunden.begin(), mikrosekunden.end());
    const std::size_t n = mikrosekunden.size();
    // For an even count, the mean of the two middle values, truncated: 10, 20, 31, 40 gives (20 +
    // 31) / 2 = 25.
    const long long median = n % 2 ? mikrosekunden[n / 2] : (mikrosekunden[n / 2 - 1] + mikrosekunden[n / 2]) / 2;
    // Nearest rank: n = 20 gives ceil(19.0) = 19, index 18; n = 1 gives rank 1, index 0.
    const auto rang = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    const long long p95 = mikrosekunden[std::max<std::size_t>(rang, 1) - 1];
    const double mittel =
        static_cast<double>(std::accumulate(mikrosekunden.begin(), mikrosekunden.end(), 0LL)) / static_cast<double>(n);
    // With a point whatever the locale: the lines are read by programs.
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, mittel, std::chars_format::fixed, 1);
    // If the number does not fit the buffer, the mean is shown as "?" instead.
    const std::string mittelText = fehler == std::errc() ? std::string(puffer, ende) : std::string("?");
    return "Zusammenfassung: " + std::to_string(n) + " Anfragen, Median " + std::to_string(median) + " µs, p95 " +
           std::to_string(p95) + " µs, Mittelwert " + mittelText + " µs";
}
