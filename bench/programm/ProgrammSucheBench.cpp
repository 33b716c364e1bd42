// qd_programm_bench: a connection search run the way the program runs it, against the same request
// answered headless, on the generated networks of 34 and 126 lines (304 and 1,006 stops), with method A
// alone and with methods A and B at a search accuracy of 50 %.
//
//   qd_programm_bench [--netze ORDNER] [Google Benchmark options]
//
// In the program ("Programm") the search command (TSuchBefehl::SucheAusfuehren) runs each search with the
// program's driver, whose search window (TVerbindungSuchenForm, kept by the main window between runs) is
// shown and sets its marks; the journeys of every pass go into the command's plain list (Programm:1) or
// are shown in the result window (TErgebnisFenster, Programm:2). Events are pumped through Qt's event
// queue as in the running program, on the offscreen platform, with the program's fonts installed as the
// program installs them at its start (the windows draw their marks in them). Headless ("Ohne Fenster")
// the same request goes through the planner's driver and steps as tools/qdtool/PlanerAbfrage runs them:
// nothing shown, no events. Both read the real clock (the event beat and the time limits run as in the
// program), with the speed factor 1, and every search starts with empty combination caches.
//
// The queries: from the comparison's queries of the network (seed 19, bench/vergleich/VergleichsAnfragen.h)
// the first eight that method A answers. Before timing, both ways must give the same journeys for each
// query and method. An iteration is one query; the queries take turns. Besides the times, MBefehle counts
// the millions of instructions per query (user space), which the load of a shared machine leaves alone,
// where the system counts them; elsewhere callgrind counts them:
//
//   valgrind --tool=callgrind --toggle-collect='*GemesseneAnfrage*' qd_programm_bench --netze ORDNER
//       --benchmark_filter='Linien:34/Methoden:1/Programm:1/'
//
// --netze ORDNER keeps the generated networks (with their node files) in ORDNER/34 and ORDNER/126 for the
// next run; without it they are generated into temporary folders (about two minutes).
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/vergleich/VergleichsAnfragen.h"
#include "bench/vergleich/VergleichsNetz.h"
#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/KonsolenText.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/anfrage/ErgebnisFenster.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

constexpr int Jahr = 2026;
constexpr std::size_t AnfragenAnzahl = 8;
constexpr std::uint64_t Saat = 19;
constexpr int Runden = 3;  // each query is searched this often per benchmark
constexpr int Sicherheit = 50;
const int NetzLinien[] = {34, 126};

std::filesystem::path NetzOrdner;  // --netze, empty: temporary folders

struct TAnfrage {
    std::int32_t Von = 0, Nach = 0;
    int Abfahrt = 0;  // seconds of the service day
};

// The journeys of a list as text: per journey its legs (line, trip, stops, times).
std::string Reisen(const TFahrten& fahrten) {
    std::string text;
    for (int i = 0; i < fahrten.Count(); ++i) {
        const TFahrt& f = *fahrten.GetItem(i);
        for (int b = 0; b < f.TeilFahrten.Count(); ++b) {
            const TTeilFahrt& t = *f.TeilFahrten.GetItem(b);
            text += t.LinieMitRichtung() + ' ' + std::to_string(t.TFFahrtNr) + ' ' +
                    std::to_string(t.TFStartHSt) + '-' + std::to_string(t.TFZielHSt) + ' ' +
                    std::to_string(t.TFStartzeit) + '-' + std::to_string(t.TFZielzeit) + ';';
        }
        text += '\n';
    }
    return text;
}

std::string Reisen(const TPlanerAntwort& antwort) {
    std::string text;
    for (const TPlanerReise& r : antwort.Reisen) {
        for (const TPlanerBein& b : r.Beine)
            text += b.Linie + ' ' + std::to_string(b.Fahrt) + ' ' + std::to_string(b.Von) + '-' +
                    std::to_string(b.Nach) + ' ' + std::to_string(b.Ab / 60 * 100 + b.Ab % 60) + '-' +
                    std::to_string(b.An / 60 * 100 + b.An % 60) + ';';
        text += '\n';
    }
    return text;
}

// The hhmm time of a query, as the headless search takes it.
int Zeit(int abfahrt) {
    const int minuten = std::min((abfahrt + 59) / 60, 31 * 60 + 59);
    return minuten / 60 * 100 + minuten % 60;
}

// One network loaded into the global objects as the program loads it, its queries and the program's
// result window (created once, as the program keeps it).
class TNetzLauf {
public:
    explicit TNetzLauf(int linien) {
        const TDateTime tag = DatumKodieren(Jahr, 3, 11);
        FNetz = NetzOrdner.empty()
                    ? TVergleichsNetz::Erzeugen(linien, Jahr, tag)
                    : TVergleichsNetz::ErzeugenIn(NetzOrdner / std::to_string(linien), linien, Jahr, tag);
        int j = 0, m = 0, t = 0;
        DatumZerlegen(tag, j, m, t);
        const TGtfsFeed feed = GtfsFeedLesen(FNetz->Feed);
        const std::vector<TRouterAbfrage> gezogen =
            VergleichsAnfragenZiehen(BedienteHaltestellen(feed, j * 10000 + m * 100 + t), 64, Saat);
        FSystem = std::make_unique<TSystemLaden>(FNetz->System);
        // The program's fonts (the marks of the search window and the result window among them), as the
        // program installs them at its start.
        const std::string schriften =
            ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
        if (!schriften.empty()) KonsolenZeileAusgeben(schriften, true);
        PlanerUmgebungBinden(Umgebung);
        Umgebung.Geschwindigkeitsfaktor = 1.0;
        const auto nachId = HaltestellenNachIdBilden(*Haltestellen);
        TPlanerAbfrage nurA(FNetz->Tag, true, false, Sicherheit);
        for (const TRouterAbfrage& a : gezogen) {
            if (Anfragen.size() == AnfragenAnzahl) break;
            const TAnfrage anfrage{nachId.at(a.Von), nachId.at(a.Nach), a.Abfahrt};
            if (nurA.Suchen(anfrage.Von, anfrage.Nach, anfrage.Abfahrt).Gefunden) Anfragen.push_back(anfrage);
        }
        Hauptfenster = std::make_unique<QWidget>();
        Ergebnis = std::make_unique<TErgebnisFenster>(Umgebung, Hauptfenster.get());
    }
    ~TNetzLauf() {
        Ergebnis.reset();
        Hauptfenster.reset();
        FSystem.reset();
    }

    TDateTime Tag() const { return FNetz->Tag; }
    const std::string& Name() const { return FNetz->Name; }

    // Headless: the planner's driver with its steps (the query object sets the empty event pump while it
    // lives).
    static std::string OhneFenster(TPlanerAbfrage& abfrage, const TAnfrage& a, int& fahrten) {
        const TPlanerAntwort antwort = abfrage.Suchen(a.Von, a.Nach, a.Abfahrt);
        fahrten = static_cast<int>(antwort.Reisen.size());
        return Reisen(antwort);
    }

    // The program: the search command with the program's driver and its search window, the journeys into
    // the result window (ergebnisFenster) or into the plain list the command fills without one.
    std::string Programm(const TAnfrage& a, bool b, bool ergebnisFenster, int& fahrten) {
        DesktopEinstellungen->ASternVerwenden = true;
        DesktopEinstellungen->QdAlgorithmusVerwenden = b;
        TFahrtwunsch wunsch(&Umgebung);
        HaltestellenFahrtwunschSetzen(wunsch, Umgebung, a.Von, a.Nach, 0, Zeit(a.Abfahrt), false, Tag(),
                                      Sicherheit);
        TErgebnisAusgabe& ausgabe = ergebnisFenster ? static_cast<TErgebnisAusgabe&>(*Ergebnis) : Liste;
        TSuchBefehlFenster fenster;
        fenster.Ergebnis = [&ausgabe]() -> TErgebnisAusgabe& { return ausgabe; };
        fenster.TreiberAnlegen = [this]() -> std::unique_ptr<TSuchTreiber> {
            return std::make_unique<TFensterSuchTreiber>(Umgebung, Hauptfenster.get());
        };
        TSuchBefehl befehl(wunsch, Umgebung, std::move(fenster));
        befehl.SucheAusfuehren();
        fahrten = ausgabe.Suchergebnis().Count();
        return Reisen(ausgabe.Suchergebnis());
    }

    TPlanerUmgebung Umgebung;
    std::vector<TAnfrage> Anfragen;
    // Stands for the main window, which owns the search window and the result window (never shown).
    std::unique_ptr<QWidget> Hauptfenster;
    std::unique_ptr<TErgebnisFenster> Ergebnis;
    TErgebnisListe Liste;

private:
    std::unique_ptr<TVergleichsNetz> FNetz;
    std::unique_ptr<TSystemLaden> FSystem;
};

// The network of the running benchmark; the previous one goes when another is asked for, the last one
// before the application (its windows go with it).
std::unique_ptr<TNetzLauf> Lauf;

TNetzLauf& Netz(int linien) {
    static int geladen = 0;
    if (geladen != linien) {
        Lauf.reset();
        Lauf = std::make_unique<TNetzLauf>(linien);
        geladen = linien;
    }
    return *Lauf;
}

// The event pump of the running program (Qt's event queue), counting its calls.
long long Pumpen = 0;

// The instructions this process runs in user space (threads it starts after the counter counting with
// it): a measure of work that other processes on the machine do not disturb, unlike the times. -1 where
// the system does not count them.
class TBefehlsZaehler {
public:
    TBefehlsZaehler() {
        perf_event_attr a{};
        a.type = PERF_TYPE_HARDWARE;
        a.size = sizeof(a);
        a.config = PERF_COUNT_HW_INSTRUCTIONS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        a.inherit = 1;
        FFd = static_cast<int>(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
    }
    ~TBefehlsZaehler() {
        if (FFd >= 0) close(FFd);
    }
    TBefehlsZaehler(const TBefehlsZaehler&) = delete;
    TBefehlsZaehler& operator=(const TBefehlsZaehler&) = delete;
    long long Stand() const {
        long long n = -1;
        if (FFd < 0 || read(FFd, &n, sizeof(n)) != static_cast<ssize_t>(sizeof(n))) return -1;
        return n;
    }

private:
    int FFd = -1;
};

// One timed query, the program's way without a headless query object. A function of its own, so that
// callgrind counts the timed queries alone (--toggle-collect='*GemesseneAnfrage*'), without the checks
// before them and the set-up of the networks.
[[gnu::noinline]] std::string GemesseneAnfrage(TNetzLauf& netz, TPlanerAbfrage* abfrage, const TAnfrage& a,
                                               bool b, bool ergebnisFenster, int& fahrten) {
    return abfrage ? TNetzLauf::OhneFenster(*abfrage, a, fahrten)
                   : netz.Programm(a, b, ergebnisFenster, fahrten);
}

// state.range(0): lines of the network; range(1): 1 method A, 3 methods A and B; range(2): 0 headless,
// 1 the program with its search window, 2 with the result window too.
void BM_Suche(benchmark::State& state) {
    TNetzLauf& netz = Netz(static_cast<int>(state.range(0)));
    const bool b = state.range(1) == 3;
    const bool programm = state.range(2) >= 1;
    const bool ergebnisFenster = state.range(2) == 2;
    if (netz.Anfragen.size() < AnfragenAnzahl) {
        state.SkipWithError("zu wenige Anfragen mit einer Verbindung");
        return;
    }
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {
        ++Pumpen;
        QCoreApplication::processEvents();
    });
    // Both ways give the same journeys.
    for (const TAnfrage& a : netz.Anfragen) {
        int n = 0;
        std::string ohne;
        {
            TPlanerAbfrage abfrage(netz.Tag(), true, b, Sicherheit);
            ohne = TNetzLauf::OhneFenster(abfrage, a, n);
        }
        if (ohne != netz.Programm(a, b, ergebnisFenster, n)) {
            EreignisPumpeSetzen(altePumpe);
            state.SkipWithError(
                ("verschiedene Fahrten: " + std::to_string(a.Von) + " nach " + std::to_string(a.Nach))
                    .c_str());
            return;
        }
    }
    Pumpen = 0;
    std::size_t i = 0, fahrten = 0;
    const TBefehlsZaehler zaehler;
    long long befehle = 0;
    {
        std::unique_ptr<TPlanerAbfrage> abfrage;
        if (!programm) {
            // A new query object has an environment of its own, whose day timetable and node matrix the
            // first search makes: one search before the timing, as the program's environment has them.
            abfrage = std::make_unique<TPlanerAbfrage>(netz.Tag(), true, b, Sicherheit);
            int n = 0;
            TNetzLauf::OhneFenster(*abfrage, netz.Anfragen.front(), n);
        }
        for (auto _ : state) {
            const TAnfrage& a = netz.Anfragen[i++ % netz.Anfragen.size()];
            int n = 0;
            const long long vorher = zaehler.Stand();
            benchmark::DoNotOptimize(GemesseneAnfrage(netz, abfrage.get(), a, b, ergebnisFenster, n));
            befehle += zaehler.Stand() - vorher;
            fahrten += static_cast<std::size_t>(n);
        }
    }
    EreignisPumpeSetzen(altePumpe);
    const auto iterationen = static_cast<double>(state.iterations());
    state.counters["Fahrten"] = static_cast<double>(fahrten) / iterationen;
    state.counters["Pumpen"] = static_cast<double>(Pumpen) / iterationen;
    if (zaehler.Stand() >= 0) state.counters["MBefehle"] = static_cast<double>(befehle) / iterationen / 1e6;
    state.SetLabel(netz.Name());
}

void Argumente(benchmark::internal::Benchmark* bench) {
    for (int linien : NetzLinien)
        for (int methoden : {1, 3})
            for (int weg : {0, 1, 2}) bench->Args({linien, methoden, weg});
}

BENCHMARK(BM_Suche)
    ->Apply(Argumente)
    ->ArgNames({"Linien", "Methoden", "Programm"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(static_cast<benchmark::IterationCount>(AnfragenAnzahl* Runden));

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KonsolenMeldungenInstallieren();
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--netze" && i + 1 < argc) {
            NetzOrdner = std::filesystem::path(argv[++i]);
            continue;
        }
        rest.push_back(argv[i]);
    }
    int restAnzahl = static_cast<int>(rest.size());
    benchmark::Initialize(&restAnzahl, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restAnzahl, rest.data())) return 1;
    // The offscreen platform reports what it cannot do (raise a window, ...) where a screen's platform is
    // silent: those messages are no part of the program's time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return KonsolenLauf([] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        Lauf.reset();
        return 0;
    });
}
