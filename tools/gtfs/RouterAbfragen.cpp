/*
 * Reads and writes the router-comparison query files and formats answer lines and the summary of
 * query times. A query line is parsed by the GTFS CSV reader under a fixed header, so quoting
 * works as in a feed. The statistics sort a copy of the times and take median, nearest-rank p95,
 * maximum and mean.
 */
#include "tools/gtfs/RouterAbfragen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "tools/gtfs/GtfsCsv.h"
#include "tools/gtfs/GtfsFeed.h"

std::vector<TRouterAbfrage> RouterAbfragenLesen(const std::string& inhalt) {
    std::vector<TRouterAbfrage> abfragen;
    std::size_t anfang = 0;
    // zeile counts every physical line, including skipped ones, so an error names the line as it
    // stands in the file.
    for (int zeile = 1; anfang < inhalt.size(); ++zeile) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string text = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        // A trailing CR is dropped so that files with CRLF line ends read the same.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        // Each line becomes a one-row table with the header von,nach,zeit, so quoted fields with
        // commas are read as in a feed.
        const TGtfsTabelle t = TGtfsTabelle::AusText("", "von,nach,zeit\n" + text + "\n");
        const std::string ort = "Zeile " + std::to_string(zeile) + ": ";
        // Exactly one data row with three fields is accepted; a line with two or four fields
        // throws.
        if (t.Anzahl() != 1 || t.Zeilen[0].size() != 3)
            throw EQdException(ort + "Erwartet wird von_haltestelle,nach_haltestelle,HH:MM:SS.");
        TRouterAbfrage a{t.Feld(0, 0), t.Feld(0, 1), GtfsZeitLesen(t.Feld(0, 2))};
        // A negative result of GtfsZeitLesen is taken as an unreadable time.
        if (a.Abfahrt < 0) throw EQdException(ort + "Ungültige Uhrzeit '" + Utf8ZuAnsi(t.Feld(0, 2)) + "'.");
        if (a.Von.empty() || a.Nach.empty()) throw EQdException(ort + "Eine Haltestelle fehlt.");
        abfragen.push_back(std::move(a));
    }
    return abfragen;
}

std::string RouterUnbekannteHaltestelle(std::size_t nummer, const std::string& id) {
    return "Warnung: Anfrage " + std::to_string(nummer) + ": Unbekannte Haltestelle '" + Utf8ZuAnsi(id) +
           "'; sie wird mit - beantwortet.";
}

std::string RouterAbfragenText(const std::vector<TRouterAbfrage>& abfragen) {
    std::string text;
    for (const TRouterAbfrage& a : abfragen)
        text += CsvFeld(a.Von) + "," + CsvFeld(a.Nach) + "," + GtfsZeitText(a.Abfahrt) + "\n";
    return text;
}

std::string RouterAntwortZeile(const TRouterAbfrage& abfrage, const TRouterAntwort& antwort,
                               long long mikrosekunden) {
    std::string zeile = CsvFeld(abfrage.Von) + "," + CsvFeld(abfrage.Nach) + "," + GtfsZeitText(abfrage.Abfahrt) + ",";
    if (antwort.Gefunden)
        zeile += GtfsZeitText(antwort.Ankunft) + "," + std::to_string(antwort.Umstiege);
    else
        zeile += "-,-";
    return zeile + "," + std::to_string(mikrosekunden);
}

TRouterZeiten RouterZeitenBerechnen(std::vector<long long> mikrosekunden) {
    TRouterZeiten z;
    z.Anzahl = mikrosekunden.size();
    // With no times, the count is 0 and every figure stays 0.
    if (mikrosekunden.empty()) return z;
    std::sort(mikrosekunden.begin(), mikrosekunden.end());
    const std::size_t n = mikrosekunden.size();
    // For {10, 20, 30, 40} the median is (20 + 30) / 2 = 25. Integer division truncates, so 20 and
    // 31 also give 25.
    z.Median = n % 2 ? mikrosekunden[n / 2] : (mikrosekunden[n / 2 - 1] + mikrosekunden[n / 2]) / 2;
    // Nearest rank: n = 20 gives ceil(19) = 19, the 19th smallest value; n = 1 gives rank 1, its
    // only value. The max guards against rank 0.
    const auto rang = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    z.P95 = mikrosekunden[std::max<std::size_t>(rang, 1) - 1];
    z.Max = mikrosekunden.back();
    // The sum is taken in long long, and only the division is done in double.
    z.Mittel = static_cast<double>(std::accumulate(mikrosekunden.begin(), mikrosekunden.end(), 0LL)) /
               static_cast<double>(n);
    return z;
}

std::string ZahlMitPunkt(double wert, int stellen) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    // to_chars ignores the locale, so the decimal mark is always a point. A conversion that does
    // not fit the 64 bytes gives "?".
    return fehler == std::errc() ? std::string(puffer, ende) : std::string("?");
}

std::string RouterZusammenfassung(std::vector<long long> mikrosekunden) {
    // The empty case is answered here with its own short text rather than with zeros.
    if (mikrosekunden.empty()) return "Zusammenfassung: 0 Anfragen";
    const TRouterZeiten z = RouterZeitenBerechnen(std::move(mikrosekunden));
    return "Zusammenfassung: " + std::to_string(z.Anzahl) + " Anfragen, Median " + std::to_string(z.Median) +
           " µs, p95 " + std::to_string(z.P95) + " µs, Mittelwert " + ZahlMitPunkt(z.Mittel, 1) + " µs";
}
