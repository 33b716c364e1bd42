// qd_planer_vergleich: the journey planner against the reference router (bench/raptor) on the same
// queries, for generated networks of three sizes and for GTFS feeds; and the golden file of the planner.
//
//   qd_planer_vergleich [--anfragen N] [--groessen L1,L2,...] [--bahn L1,L2,...] [--feed FEED T.M.JJJJ]...
//                       [--saat S] [--methoden A,B,A+B] [--unterschiede DATEI]
//   qd_planer_vergleich --golden-schreiben DATEI [--anfragen N] [--saat S] [--golden-linien L]
//                       [--golden-bahn] [--golden-netz ORDNER]
//   qd_planer_vergleich --golden-pruefen DATEI [--golden-netz ORDNER]
//
//   --anfragen N     queries a network (default 1000)
//   --groessen L,..  line counts of the generated networks (default 34,126,390: about 300, 1000 and 3000
//                    stops); 0 leaves them out
//   --bahn L,..      line counts of generated networks shaped like a rail feed (the sample generator's
//                    --bahn, seed 1; default 2000: about 1,400 stations, none when --groessen is given);
//                    0 leaves them out
//   --feed FEED DAY  also a GTFS feed, imported, on that day (repeatable)
//   --saat S         seed of the queries (default 19)
//   --methoden M,..  the planner's methods to compare (default A,B,A+B)
//   --unterschiede DATEI  every query where planner and reference differ, both journeys leg by leg and the
//                    rules that explain the difference (Unterschiede.h), into the file (UTF-8)
//   --golden-netz ORDNER  the golden file's network kept in the folder: made there by the first run, used
//                    by the next ones (VergleichsNetz.h); without it, made in a temporary folder every run
//   --golden-linien L  line count of the golden file's generated network (default 34); the file's head
//                    names it, so that --golden-pruefen answers on the same network
//   --golden-bahn    the golden file's network is the rail-feed shape of that many lines (default 2000)
//
// For each network: the queries (VergleichsAnfragen.h) are answered by the planner with methods A, B and
// A+B at 50 % search accuracy (one thread, no window, speed factor 1) and by the reference router; the
// report gives per method the median, p95 and maximum query time of both, the ratio of the medians, the
// share of queries the reference answers where the planner's earliest arrival is the same, the mean
// excess in minutes where it is later, the share where the planner finds nothing but the reference does,
// and for B the share that hit a limit (PlanerAbfrage.h); below the table, the queries per method that
// took longer than a search's time limit at speed factor 1 (SuchZeitLimit). The build of the node files (method A's
// adjacency matrix) and the reference's network are reported apart as preprocessing. Then per method the
// differences by class, and the queries no rule explains.
//
// The planner's run is repeatable: the clock it reads through the modal seam stands still (so no time
// limit ever ends a search) and its random source starts afresh for every query. The query times are
// measured with the machine's own clock.
//
// The golden file (GoldenDatei.h): --golden-schreiben answers the queries (default 1000, seed 19) on the
// generated network of 34 lines (304 stops; another with --golden-linien, the rail-feed shape with
// --golden-bahn) with method A alone and with A+B at
// 50 % and writes every journey; --golden-pruefen answers the queries of the file again (its head names count
// and seed) and lists every query whose journeys differ (exit code 1 when any do).
//
// Messages of the tools and the progress go to stderr, the report to stdout.
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/raptor/Raptor.h"
#include "bench/vergleich/GoldenDatei.h"
#include "bench/vergleich/PlanerLauf.h"
#include "bench/vergleich/Unterschiede.h"
#include "bench/vergleich/VergleichsAnfragen.h"
#include "bench/vergleich/VergleichsNetz.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/suche/VerbindungSuche.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsMinuten.h"
#include "tools/gtfs/RouterAbfragen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

using Uhr = std::chrono::steady_clock;

// The golden file's network and day.
constexpr int GoldenLinienVorgabe = 34;
constexpr int GoldenBahnLinienVorgabe = 2000;
constexpr int VergleichsJahr = 2026;

struct TAufruf {
    int Anfragen = 1000;
    std::vector<int> Groessen{34, 126, 390};
    std::vector<int> Bahn{2000};  // line counts of the rail-feed shape
    bool GroessenGesetzt = false, BahnGesetzt = false;
    std::vector<std::pair<std::string, std::string>> Feeds;  // feed, day
    std::uint64_t Saat = 19;
    std::array<bool, 3> Methoden{true, true, true};  // A, B, A+B
    std::string Unterschiede;                        // report file of the differences, empty: none
    std::string GoldenSchreiben, GoldenPruefen;
    std::string GoldenNetz;  // folder of the golden file's network kept between runs, empty: none
    int GoldenLinien = GoldenLinienVorgabe;
    bool GoldenLinienGesetzt = false;
    bool GoldenBahn = false;
};

[[noreturn]] void AufrufFehler(const std::string& text) {
    FehlerZeile(text);
    FehlerZeile(
        "Aufruf: qd_planer_vergleich [--anfragen N] [--groessen L1,L2,...] [--bahn L1,L2,...] "
        "[--feed FEED T.M.JJJJ]... [--saat S] [--methoden A,B,A+B] [--unterschiede DATEI]");
    FehlerZeile(
        "        qd_planer_vergleich --golden-schreiben DATEI [--anfragen N] [--saat S] [--golden-linien L] "
        "[--golden-bahn] [--golden-netz ORDNER]");
    FehlerZeile("        qd_planer_vergleich --golden-pruefen DATEI [--golden-netz ORDNER]");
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
        } else if (arg == "--groessen" || arg == "--bahn") {
            std::vector<int>& groessen = arg == "--bahn" ? a.Bahn : a.Groessen;
            (arg == "--bahn" ? a.BahnGesetzt : a.GroessenGesetzt) = true;
            groessen.clear();
            std::string text = wert() + ",";
            for (std::size_t p = text.find(','); p != std::string::npos; p = text.find(',')) {
                const int n = Zahl(text.substr(0, p), 0, 9999);
                if (n > 0) groessen.push_back(n);
                text.erase(0, p + 1);
            }
        } else if (arg == "--feed") {
            const std::string feed = wert();
            a.Feeds.emplace_back(feed, wert());
        } else if (arg == "--methoden") {
            a.Methoden = {false, false, false};
            std::string text = wert() + ",";
            for (std::size_t p = text.find(','); p != std::string::npos; p = text.find(',')) {
                const std::string name = text.substr(0, p);
                if (name == "A")
                    a.Methoden[0] = true;
                else if (name == "B")
                    a.Methoden[1] = true;
                else if (name == "A+B")
                    a.Methoden[2] = true;
                else
                    AufrufFehler("Unbekannte Methode: " + name);
                text.erase(0, p + 1);
            }
        } else if (arg == "--unterschiede") {
            a.Unterschiede = wert();
        } else if (arg == "--golden-schreiben") {
            a.GoldenSchreiben = wert();
        } else if (arg == "--golden-pruefen") {
            a.GoldenPruefen = wert();
        } else if (arg == "--golden-netz") {
            a.GoldenNetz = wert();
        } else if (arg == "--golden-bahn") {
            a.GoldenBahn = true;
        } else if (arg == "--golden-linien") {
            a.GoldenLinien = Zahl(wert(), 1, 9999);
            a.GoldenLinienGesetzt = true;
        } else {
            AufrufFehler("Unbekanntes Argument: " + arg);
        }
    }
    if (a.GroessenGesetzt && !a.BahnGesetzt) a.Bahn.clear();
    if (!a.GoldenSchreiben.empty() && !a.GoldenPruefen.empty())
        AufrufFehler("--golden-schreiben und --golden-pruefen schließen einander aus.");
    if (!a.GoldenNetz.empty() && a.GoldenSchreiben.empty() && a.GoldenPruefen.empty())
        AufrufFehler("--golden-netz gilt nur mit --golden-schreiben oder --golden-pruefen.");
    if (a.GoldenLinienGesetzt && a.GoldenSchreiben.empty())
        AufrufFehler("--golden-linien gilt nur mit --golden-schreiben.");
    if (a.GoldenBahn && a.GoldenSchreiben.empty()) AufrufFehler("--golden-bahn gilt nur mit --golden-schreiben.");
    if (a.GoldenBahn && !a.GoldenLinienGesetzt) a.GoldenLinien = GoldenBahnLinienVorgabe;
    return a;
}

// One line of the report (system text; printf format), written as UTF-8 through the console.
template <class... TArgs>
void Aus(const char* format, TArgs... argumente) {
    char puffer[2048];
    std::snprintf(puffer, sizeof puffer, format, argumente...);
    AusgabeZeile(puffer);
    std::fflush(stdout);
}

long long Mikrosekunden(Uhr::duration d) {
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

std::string Prozent(std::size_t teil, std::size_t ganzes) {
    return ganzes == 0
               ? "-"
               : ZahlMitPunkt(100.0 * static_cast<double>(teil) / static_cast<double>(ganzes), 1) + " %";
}

std::string Ms(long long mikrosekunden) {
    return ZahlMitPunkt(static_cast<double>(mikrosekunden) / 1000.0, 2);
}

struct TMethode {
    const char* Name;
    bool A, B;
};
constexpr TMethode kMethoden[] = {{"A", true, false}, {"B", false, true}, {"A+B", true, true}};
constexpr std::size_t MethodenAnzahl = std::size(kMethoden);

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
            ? ZahlMitPunkt(static_cast<double>(z.Median) / static_cast<double>(ref.Kennzahlen.Median), 0) +
                  "x"
            : std::string("-");
    Aus("| %-4s | %8s | %8s | %9s | %8s | %8s | %8s | %9s | %7s | %9s | %8s | %7s |", methode.Name,
        Ms(z.Median).c_str(), Ms(z.P95).c_str(), Ms(z.Max).c_str(), Ms(ref.Kennzahlen.Median).c_str(),
        Ms(ref.Kennzahlen.P95).c_str(), Ms(ref.Kennzahlen.Max).c_str(), verhaeltnis.c_str(),
        Prozent(gleich, beantwortet).c_str(),
        spaeter ? ZahlMitPunkt(mehrMinuten / static_cast<double>(spaeter), 1).c_str() : "-",
        Prozent(nichts, beantwortet).c_str(), methode.B ? Prozent(grenze, abfragen.size()).c_str() : "-");
    if (frueher > 0) Aus("  Achtung: in %zu Anfragen kommt der Planer früher an als die Referenz.", frueher);
}

// The differences of every method, classified; the report file's text is appended to bericht.
void UnterschiedeBerichten(const TVergleichsNetz& netz, const TAufruf& aufruf, const TGtfsFeed& feed,
                           const TRaptor& raptor, const std::vector<TRouterAbfrage>& abfragen,
                           const TReferenz& ref,
                           const std::array<std::vector<TPlanerAntwort>, MethodenAnzahl>& antworten,
                           std::string& bericht) {
    const TUnterschiedsPruefer pruefer(feed, netz.Tag);
    std::vector<std::unique_ptr<TVergleichsReise>> referenzReisen(abfragen.size());
    std::array<std::array<std::size_t, UnterschiedsKlassenAnzahl>, MethodenAnzahl> anzahl{};
    std::vector<std::string> offen;
    bericht += "### " + netz.Name + ", " + KurzDatumText(netz.Tag) + "\n\n";
    for (std::size_t m = 0; m < MethodenAnzahl; ++m) {
        const TMethode& methode = kMethoden[m];
        if (!aufruf.Methoden[m]) continue;
        for (std::size_t i = 0; i < abfragen.size(); ++i) {
            const TPlanerAntwort& p = antworten[m][i];
            if (!TUnterschiedsPruefer::Verschieden(p, ref.Antworten[i])) continue;
            if (!referenzReisen[i]) {
                TRaptorReise reise;
                const TRouterAntwort r =
                    raptor.Suchen(abfragen[i].Von, abfragen[i].Nach, abfragen[i].Abfahrt, &reise);
                referenzReisen[i] = std::make_unique<TVergleichsReise>(pruefer.ReferenzReise(r, reise));
            }
            const TVergleichsReise& referenz = *referenzReisen[i];
            const TVergleichsReise planer = pruefer.PlanerReise(p);
            const TUnterschied u =
                pruefer.Klassifizieren(abfragen[i], methode.A, methode.B, p, planer, referenz);
            ++anzahl[m][static_cast<std::size_t>(u.Klasse)];
            const std::string anfrage =
                RouterAbfragenText({abfragen[i]}).substr(0, RouterAbfragenText({abfragen[i]}).size() - 1);
            bericht += "Anfrage " + std::to_string(i + 1) + " (Methode " + methode.Name +
                       "): " + Utf8ZuAnsi(anfrage) + "\n";
            bericht += "  Klasse: " + std::string(UnterschiedsKlassenName(u.Klasse)) + "\n";
            for (const auto& [klasse, befund] : u.Befunde)
                bericht += "    " + std::string(UnterschiedsKlassenName(klasse)) + ": " + befund + "\n";
            bericht += "  Planer:\n";
            for (const std::string& z : pruefer.ReiseText(planer, "    ")) bericht += z + "\n";
            bericht += "  Referenz:\n";
            for (const std::string& z : pruefer.ReiseText(referenz, "    ")) bericht += z + "\n";
            bericht += "\n";
            if (u.Klasse == TUnterschiedsKlasse::Unklassifiziert)
                offen.push_back(
                    "  Methode " + std::string(methode.Name) + ", Anfrage " + std::to_string(i + 1) + " " +
                    Utf8ZuAnsi(anfrage) + ": Planer " +
                    (p.Gefunden ? GtfsZeitText(p.Ankunft).substr(0, 5) : std::string("-")) + ", Referenz " +
                    (referenz.Gefunden ? GtfsZeitText(referenz.Ankunft).substr(0, 5) : std::string("-")));
        }
    }
    Aus("");
    Aus("| Unterschiede nach Klasse | A | B | A+B |");
    Aus("|---|---|---|---|");
    for (int k = 0; k < UnterschiedsKlassenAnzahl; ++k) {
        std::string zeile =
            std::string("| ") + UnterschiedsKlassenName(static_cast<TUnterschiedsKlasse>(k)) + " |";
        for (std::size_t m = 0; m < MethodenAnzahl; ++m)
            zeile += " " +
                     (aufruf.Methoden[m] ? std::to_string(anzahl[m][static_cast<std::size_t>(k)])
                                         : std::string("-")) +
                     " |";
        Aus("%s", zeile.c_str());
    }
    if (!offen.empty()) {
        Aus("");
        Aus("Nicht klassifizierte Unterschiede (zu prüfen):");
        for (const std::string& zeile : offen) Aus("%s", zeile.c_str());
    }
}

void NetzVergleichen(const TVergleichsNetz& netz, const TAufruf& aufruf, std::string& bericht) {
    int j = 0, m = 0, t = 0;
    DatumZerlegen(netz.Tag, j, m, t);
    const int gtfsTag = j * 10000 + m * 100 + t;

    // The reference's preprocessing: the feed read (on the planner's minutes) and its network of the day
    // built.
    auto start = Uhr::now();
    const TGtfsFeed feed = GtfsFeedInMinutenLesen(netz.Feed);
    const TRaptor raptor(feed, gtfsTag);
    const double raptorSekunden = std::chrono::duration<double>(Uhr::now() - start).count();
    const std::vector<std::string> halte = BedienteHaltestellen(feed, gtfsTag);
    const std::vector<TRouterAbfrage> abfragen =
        VergleichsAnfragenZiehen(halte, aufruf.Anfragen, aufruf.Saat);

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
    const TWiederholbarerPlanerLauf lauf(netz.Tag);
    std::array<std::vector<TPlanerAntwort>, MethodenAnzahl> antworten;
    // The searches that took longer than a search may at speed factor 1 (the clock of the run stands
    // still, so no limit ends them).
    const long long grenzeMikrosekunden = SuchZeitLimit(1.0) * 1000000LL;
    std::string ueberGrenze;
    for (std::size_t methodeNr = 0; methodeNr < MethodenAnzahl; ++methodeNr) {
        const TMethode& methode = kMethoden[methodeNr];
        if (!aufruf.Methoden[methodeNr]) continue;
        TPlanerAbfrage planer(netz.Tag, methode.A, methode.B, 50);
        std::vector<long long> zeiten;
        for (std::size_t i = 0; i < abfragen.size(); ++i) {
            const TRouterAbfrage& a = abfragen[i];
            const std::int32_t von = planer.Haltestelle(a.Von);
            const std::int32_t nach = planer.Haltestelle(a.Nach);
            lauf.AnfrageBeginnen();
            start = Uhr::now();
            antworten[methodeNr].push_back(planer.Suchen(von, nach, a.Abfahrt));
            zeiten.push_back(Mikrosekunden(Uhr::now() - start));
            if ((i + 1) % 100 == 0)
                std::fprintf(stderr, "%s, Methode %s: %zu von %zu Anfragen\n", netz.Name.c_str(),
                             methode.Name, i + 1, abfragen.size());
        }
        MethodeBerichten(methode, abfragen, antworten[methodeNr], zeiten, ref);
        const auto ueber = std::count_if(zeiten.begin(), zeiten.end(),
                                         [&](long long z) { return z > grenzeMikrosekunden; });
        ueberGrenze += std::string(ueberGrenze.empty() ? "" : ", ") + methode.Name + " " + std::to_string(ueber);
    }
    Aus("");
    Aus("Über der Zeitgrenze von %d s: %s.", SuchZeitLimit(1.0), ueberGrenze.c_str());
    UnterschiedeBerichten(netz, aufruf, feed, raptor, abfragen, ref, antworten, bericht);
}

// ---- the golden file ----

std::string GoldenKopf(bool bahn, int linien, int anfragen, std::uint64_t saat) {
    return std::string("# Goldene Antworten des Planers: erzeugtes ") + (bahn ? "Bahnnetz" : "Netz") +
           " mit " + std::to_string(linien) +
           " Linien, 11.3." + std::to_string(VergleichsJahr) + ", Anfragen " + std::to_string(anfragen) +
           ", Saat " + std::to_string(saat) + "\n";
}

// The golden text of the queries on the network.
std::string GoldenText(const TVergleichsNetz& netz, bool bahn, int linien, int anzahl, std::uint64_t saat) {
    int j = 0, m = 0, t = 0;
    DatumZerlegen(netz.Tag, j, m, t);
    const TGtfsFeed feed = GtfsFeedInMinutenLesen(netz.Feed);
    const std::vector<TRouterAbfrage> abfragen =
        VergleichsAnfragenZiehen(BedienteHaltestellen(feed, j * 10000 + m * 100 + t), anzahl, saat);
    const TSystemLaden system(netz.System);
    const TWiederholbarerPlanerLauf lauf(netz.Tag);
    TPlanerAbfrage nurA(netz.Tag, true, false, 50);
    TPlanerAbfrage beide(netz.Tag, true, true, 50);
    std::string text = GoldenKopf(bahn, linien, anzahl, saat);
    for (std::size_t i = 0; i < abfragen.size(); ++i) {
        const TRouterAbfrage& a = abfragen[i];
        const std::int32_t von = nurA.Haltestelle(a.Von), nach = nurA.Haltestelle(a.Nach);
        lauf.AnfrageBeginnen();
        const TPlanerAntwort antwortA = nurA.Suchen(von, nach, a.Abfahrt);
        lauf.AnfrageBeginnen();
        const TPlanerAntwort antwortAB = beide.Suchen(von, nach, a.Abfahrt);
        text += GoldenBlock(static_cast<int>(i) + 1, a,
                            {{"A", &antwortA.Reisen}, {"A+B 50 %", &antwortAB.Reisen}});
        if ((i + 1) % 100 == 0)
            std::fprintf(stderr, "Golden: %zu von %zu Anfragen\n", i + 1, abfragen.size());
    }
    return text;
}

// The golden file's network: generated for this run, or kept in the folder of --golden-netz.
std::unique_ptr<TVergleichsNetz> GoldenNetz(const TAufruf& aufruf, bool bahn, int linien) {
    const TDateTime tag = DatumKodieren(VergleichsJahr, 3, 11);
    if (aufruf.GoldenNetz.empty()) return TVergleichsNetz::Erzeugen(linien, VergleichsJahr, tag, bahn);
    return TVergleichsNetz::ErzeugenIn(DateiPfad(aufruf.GoldenNetz), linien, VergleichsJahr, tag, bahn);
}

int GoldenSchreiben(const TAufruf& aufruf) {
    const auto netz = GoldenNetz(aufruf, aufruf.GoldenBahn, aufruf.GoldenLinien);
    const std::string text =
        GoldenText(*netz, aufruf.GoldenBahn, aufruf.GoldenLinien, aufruf.Anfragen, aufruf.Saat);
    GanzeDateiSchreiben(aufruf.GoldenSchreiben, AnsiZuUtf8(text));
    Aus("Goldene Datei %s: %d Anfragen geschrieben.", aufruf.GoldenSchreiben.c_str(), aufruf.Anfragen);
    return 0;
}

int GoldenPruefen(const TAufruf& aufruf) {
    const TGoldenText alt = GoldenZerlegen(Utf8ZuAnsi(GanzeDateiLesen(aufruf.GoldenPruefen)));
    // The head names the network and the queries the file holds.
    int linien = 0, anfragen = 0;
    long long saat = -1;
    const std::size_t l = alt.Kopf.find("etz mit "), a = alt.Kopf.find("Anfragen "),
                      s = alt.Kopf.find("Saat ");
    const bool bahn = alt.Kopf.find("erzeugtes Bahnnetz mit ") != std::string::npos;
    if (l != std::string::npos) linien = std::atoi(alt.Kopf.c_str() + l + 8);
    if (a != std::string::npos) anfragen = std::atoi(alt.Kopf.c_str() + a + 9);
    if (s != std::string::npos) saat = std::atoll(alt.Kopf.c_str() + s + 5);
    if (linien < 1 || anfragen < 1 || saat < 0 ||
        alt.Kopf != GoldenKopf(bahn, linien, anfragen, static_cast<std::uint64_t>(saat)))
        throw EQdException("Die Datei " + aufruf.GoldenPruefen +
                           " ist keine goldene Datei dieses Programms.");
    const auto netz = GoldenNetz(aufruf, bahn, linien);
    const TGoldenText neu =
        GoldenZerlegen(GoldenText(*netz, bahn, linien, anfragen, static_cast<std::uint64_t>(saat)));
    const std::vector<int> verschieden = GoldenUnterschiede(alt, neu);
    for (const int nummer : verschieden) {
        const auto block = [&](const TGoldenText& g) {
            return static_cast<std::size_t>(nummer) <= g.Bloecke.size()
                       ? g.Bloecke[static_cast<std::size_t>(nummer - 1)]
                       : std::string("(fehlt)\n");
        };
        Aus("Anfrage %d verschieden.", nummer);
        Aus("--- golden:");
        std::string b = block(alt);
        if (!b.empty() && b.back() == '\n') b.pop_back();
        Aus("%s", b.c_str());
        Aus("--- jetzt:");
        b = block(neu);
        if (!b.empty() && b.back() == '\n') b.pop_back();
        Aus("%s", b.c_str());
    }
    Aus("Goldene Prüfung: %d Anfragen, %zu verschieden.", anfragen, verschieden.size());
    return verschieden.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    KonsolenMeldungenInstallieren();
    const TAufruf aufruf = AufrufLesen(argc, argv);
    return KonsolenLauf([&] {
        if (!aufruf.GoldenSchreiben.empty()) return GoldenSchreiben(aufruf);
        if (!aufruf.GoldenPruefen.empty()) return GoldenPruefen(aufruf);
        std::string bericht = "# Unterschiede zwischen Planer und Referenz\n\n";
        const auto berichtSchreiben = [&] {
            if (!aufruf.Unterschiede.empty()) GanzeDateiSchreiben(aufruf.Unterschiede, AnsiZuUtf8(bericht));
        };
        Aus("## Planer gegen Referenz-Router");
        // Wednesday 11 March of the generated networks' calendar year.
        for (const int linien : aufruf.Groessen) {
            const auto netz =
                TVergleichsNetz::Erzeugen(linien, VergleichsJahr, DatumKodieren(VergleichsJahr, 3, 11));
            NetzVergleichen(*netz, aufruf, bericht);
            berichtSchreiben();
        }
        for (const int linien : aufruf.Bahn) {
            const auto netz = TVergleichsNetz::Erzeugen(linien, VergleichsJahr,
                                                        DatumKodieren(VergleichsJahr, 3, 11), true);
            NetzVergleichen(*netz, aufruf, bericht);
            berichtSchreiben();
        }
        for (const auto& [feed, tag] : aufruf.Feeds) {
            const auto netz = TVergleichsNetz::Importieren(feed, std::floor(DatumAusText(tag)));
            NetzVergleichen(*netz, aufruf, bericht);
            berichtSchreiben();
        }
        return 0;
    });
}
