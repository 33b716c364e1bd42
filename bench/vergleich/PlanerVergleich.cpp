// qd_planer_vergleich: the journey planner against the reference router (bench/raptor) on the same
// queries, for generated networks of three sizes and for GTFS feeds.
//
//   qd_planer_vergleich [--anfragen N] [--groessen L1,L2,...] [--feed FEED T.M.JJJJ]... [--nur-feeds]
//                       [--saat S]
//
//   --anfragen N     queries a network (default 1000)
//   --groessen L,..  line counts of the generated networks (default 34,126,390: about 300, 1000 and 3000
//                    stops); 0 leaves them out
//   --feed FEED DAY  also a GTFS feed, imported, on that day (repeatable)
//   --saat S         seed of the queries (default 19)
//
// For each network: the queries (VergleichsAnfragen.h) are answered by the planner with methods A, B and
// A+B at 50 % search accuracy (one thread, no window, speed factor 1) and by the reference router; the
// report gives per method the median, p95 and maximum query time of both, the ratio of the medians, the
// share of queries the reference answers where the planner's earliest arrival is the same, the mean
// excess in minutes where it is later, the share where the planner finds nothing but the reference does,
// and for B the share that hit a limit (PlanerAbfrage.h). The build of the node files (method A's
// adjacency matrix) and the reference's network are reported apart as preprocessing.
// Messages of the tools and the progress go to stderr, the report to stdout.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>

#include "bench/raptor/Raptor.h"
#include "bench/vergleich/VergleichsAnfragen.h"
#include "bench/vergleich/VergleichsNetz.h"
#include "foundation/Datum.h"
#include "foundation/DatumZeit.h"
#include "foundation/Fehler.h"
#include "foundation/Text1252.h"
#include "foundation/Zahltexte.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/RouterAbfragen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

using Uhr = std::chrono::steady_clock;

struct TAufruf {
    int Anfragen = 1000;
    std::vector<int> Groessen{34, 126, 390};
    std::vector<std::pair<std::string, std::string>> Feeds;  // feed, day
    std::uint64_t Saat = 19;
};

[[noreturn]] void AufrufFehler(const std::string& text) {
    FehlerZeile(text);
    FehlerZeile("Aufruf: qd_planer_vergleich [--anfragen N] [--groessen L1,L2,...] [--feed FEED T.M.JJJJ]... "
                "[--saat S]");
    std::exit(1);
}

int Zahl(const std::string& text, int min, int max) {
    int wert = 0;
    if (!GanzeZahlLesen(text, wert) || wert < min || wert > max) AufrufFehler("Ungültige Zahl: " + text);
    return wert;
}

TAufruf AufrufLesen(int argc, char** argv) {
    TAufruf a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = Utf8ZuAnsi(argv[i]);
        const auto wert = [&]() -> std::string {
            if (i + 1 >= argc) AufrufFehler("Wert fehlt nach " + arg + ".");
            return Utf8ZuAnsi(argv[++i]);
        };
        if (arg == "--anfragen") {
            a.Anfragen = Zahl(wert(), 1, 1000000);
        } else if (arg == "--saat") {
            a.Saat = static_cast<std::uint64_t>(Zahl(wert(), 0, 2000000000));
        } else if (arg == "--groessen") {
            a.Groessen.clear();
            std::string text = wert() + ",";
            for (std::size_t p = text.find(','); p != std::string::npos; p = text.find(',')) {
                const int n = Zahl(text.substr(0, p), 0, 9999);
                if (n > 0) a.Groessen.push_back(n);
                text.erase(0, p + 1);
            }
        } else if (arg == "--feed") {
            const std::string feed = wert();
            a.Feeds.emplace_back(feed, wert());
        } else {
            AufrufFehler("Unbekanntes Argument: " + arg);
        }
    }
    return a;
}

// One line of the report (system text; printf format), written as UTF-8 through the console.
template <class... TArgs>
void Aus(const char* format, TArgs... argumente) {
    char puffer[1024];
    std::snprintf(puffer, sizeof puffer, format, argumente...);
    AusgabeZeile(puffer);
    std::fflush(stdout);
}

long long Mikrosekunden(Uhr::duration d) { return std::chrono::duration_cast<std::chrono::microseconds>(d).count(); }

std::string Prozent(std::size_t teil, std::size_t ganzes) {
    return ganzes == 0 ? "-" : ZahlMitPunkt(100.0 * static_cast<double>(teil) / static_cast<double>(ganzes), 1) + " %";
}

std::string Ms(long long mikrosekunden) { return ZahlMitPunkt(static_cast<double>(mikrosekunden) / 1000.0, 2); }

struct TMethode {
    const char* Name;
    bool A, B;
};
constexpr TMethode kMethoden[] = {{"A", true, false}, {"B", false, true}, {"A+B", true, true}};

struct TReferenz {
    std::vector<TRouterAntwort> Antworten;
    std::vector<long long> Zeiten;
    TRouterZeiten Kennzahlen;
};

// The figures of one method against the reference.
void MethodeBerichten(const TMethode& methode, const std::vector<TRouterAbfrage>& abfragen,
                      const std::vector<TPlanerAntwort>& antworten, const std::vector<long long>& zeiten,
                      const TReferenz& ref) {
    std::size_t beantwortet = 0, gleich = 0, spaeter = 0, frueher = 0, nichts = 0, grenze = 0;
    double mehrMinuten = 0;
    for (std::size_t i = 0; i < abfragen.size(); ++i) {
        const TPlanerAntwort& p = antworten[i];
        const TRouterAntwort& r = ref.Antworten[i];
        if (p.GrenzeErreicht) ++grenze;
        if (!r.Gefunden) continue;
        ++beantwortet;
        if (!p.Gefunden) {
            ++nichts;
        } else if (p.Ankunft == r.Ankunft) {
            ++gleich;
        } else if (p.Ankunft > r.Ankunft) {
            ++spaeter;
            mehrMinuten += (p.Ankunft - r.Ankunft) / 60.0;
        } else {
            ++frueher;
        }
    }
    const TRouterZeiten z = RouterZeitenBerechnen(zeiten);
    // The ratio of the medians; none while the reference's median is below the clock's microsecond.
    const std::string verhaeltnis =
        ref.Kennzahlen.Median > 0
            ? ZahlMitPunkt(static_cast<double>(z.Median) / static_cast<double>(ref.Kennzahlen.Median), 0) + "x"
            : std::string("-");
    Aus("| %-4s | %8s | %8s | %9s | %8s | %8s | %8s | %9s | %7s | %9s | %8s | %7s |", methode.Name,
                Ms(z.Median).c_str(), Ms(z.P95).c_str(), Ms(z.Max).c_str(), Ms(ref.Kennzahlen.Median).c_str(),
                Ms(ref.Kennzahlen.P95).c_str(), Ms(ref.Kennzahlen.Max).c_str(),
                verhaeltnis.c_str(), Prozent(gleich, beantwortet).c_str(),
                spaeter ? ZahlMitPunkt(mehrMinuten / static_cast<double>(spaeter), 1).c_str() : "-",
                Prozent(nichts, beantwortet).c_str(), methode.B ? Prozent(grenze, abfragen.size()).c_str() : "-");
    if (frueher > 0)
        Aus("  Achtung: in %zu Anfragen kommt der Planer früher an als die Referenz.", frueher);
}

void NetzVergleichen(const TVergleichsNetz& netz, const TAufruf& aufruf) {
    int j = 0, m = 0, t = 0;
    DatumZerlegen(netz.Tag, j, m, t);
    const int gtfsTag = j * 10000 + m * 100 + t;

    // The reference's preprocessing: the feed read and its network of the day built.
    auto start = Uhr::now();
    const TGtfsFeed feed = GtfsFeedLesen(netz.Feed);
    const TRaptor raptor(feed, gtfsTag);
    const double raptorSekunden = std::chrono::duration<double>(Uhr::now() - start).count();
    const std::vector<std::string> halte = BedienteHaltestellen(feed, gtfsTag);
    const std::vector<TRouterAbfrage> abfragen = VergleichsAnfragenZiehen(halte, aufruf.Anfragen, aufruf.Saat);

    TReferenz ref;
    for (const TRouterAbfrage& a : abfragen) {
        start = Uhr::now();
        ref.Antworten.push_back(raptor.Suchen(a.Von, a.Nach, a.Abfahrt));
        ref.Zeiten.push_back(Mikrosekunden(Uhr::now() - start));
    }
    ref.Kennzahlen = RouterZeitenBerechnen(ref.Zeiten);
    std::size_t refGefunden = 0;
    for (const TRouterAntwort& r : ref.Antworten) refGefunden += r.Gefunden;

    Aus("");
    Aus("### %s, %s", netz.Name.c_str(), KurzDatumText(netz.Tag).c_str());
    Aus("");
    Aus("%zu bediente Haltestellen, %d Knoten, %d Fahrten am Tag, %zu Anfragen (Saat %llu), davon "
                "%zu mit einer Verbindung der Referenz.",
                halte.size(), netz.Knoten, raptor.Fahrten(), abfragen.size(),
                static_cast<unsigned long long>(aufruf.Saat), refGefunden);
    Aus("Vorbereitung: Knotendateien (Matrix für A) %s s; Netz der Referenz %s s.",
                ZahlMitPunkt(netz.MatrixSekunden, 1).c_str(), ZahlMitPunkt(raptorSekunden, 2).c_str());
    Aus("");
    Aus("| Methode | Median ms | p95 ms | max ms | Ref. Median ms | Ref. p95 ms | Ref. max ms | Planer/Ref. "
                "| gleiche Ankunft | Mehrminuten | nichts gefunden | Grenze (B) |");
    Aus("|---|---|---|---|---|---|---|---|---|---|---|---|");

    const TSystemLaden system(netz.System);
    for (const TMethode& methode : kMethoden) {
        TPlanerAbfrage planer(netz.Tag, methode.A, methode.B, 50);
        std::vector<TPlanerAntwort> antworten;
        std::vector<long long> zeiten;
        for (std::size_t i = 0; i < abfragen.size(); ++i) {
            const TRouterAbfrage& a = abfragen[i];
            const std::int32_t von = planer.Haltestelle(a.Von);
            const std::int32_t nach = planer.Haltestelle(a.Nach);
            start = Uhr::now();
            antworten.push_back(planer.Suchen(von, nach, a.Abfahrt));
            zeiten.push_back(Mikrosekunden(Uhr::now() - start));
            if ((i + 1) % 100 == 0)
                std::fprintf(stderr, "%s, Methode %s: %zu von %zu Anfragen\n", netz.Name.c_str(), methode.Name,
                             i + 1, abfragen.size());
        }
        MethodeBerichten(methode, abfragen, antworten, zeiten, ref);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    KonsolenMeldungenInstallieren();
    const TAufruf aufruf = AufrufLesen(argc, argv);
    // Wednesday 11 March of the generated networks' calendar year.
    constexpr int jahr = 2026;
    return KonsolenLauf([&] {
        Aus("## Planer gegen Referenz-Router");
        for (const int linien : aufruf.Groessen) {
            const auto netz = TVergleichsNetz::Erzeugen(linien, jahr, DatumKodieren(jahr, 3, 11));
            NetzVergleichen(*netz, aufruf);
        }
        for (const auto& [feed, tag] : aufruf.Feeds) {
            const auto netz = TVergleichsNetz::Importieren(feed, std::floor(DatumAusText(tag)));
            NetzVergleichen(*netz, aufruf);
        }
        return 0;
    });
}
