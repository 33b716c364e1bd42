// Single connection searches as the program runs them (the search driver with its passes, the check and
// the chaining) on the generated large network, loaded as the program loads a timetable system: method A
// alone, method B alone and both, at a search accuracy of 50 %, departure at 8:00 on a Wednesday. The
// stop pairs are drawn once with a fixed seed: a start on one line and a destination on a line that
// meets it, so that every pair has a journey; a pair without one stops the benchmark with an error.
// The machine-speed factor is fixed at 1, so the time limits are the same on every machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchNetz.h"
#include "bench/PlanerBench.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/QdAStern.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "tools/qdtool/PlanerAbfrage.h"

namespace {

constexpr std::size_t PaarAnzahl = 32;
constexpr int SuchZeit = 800;

struct TSucheBench {
    TSucheBench() : ladung(BenchLadung()) {
        PlanerUmgebungBinden(umgebung);
        umgebung.Geschwindigkeitsfaktor = 1.0;
        knotenDa = DateiExistiert(QdAStern::KnotenDateiPfad(umgebung) + ".AJM");
        datum = DatumKodieren(BenchJahr, 3, 11);
        PaareZiehen();
    }

    // A start row on a plan of the travel day, a transfer stop after it, a second line there and a
    // destination after the transfer on that line.
    void PaareZiehen() {
        TFahrtwunsch wunsch(&umgebung);
        wunsch.Fahrttag.Datum = datum;
        wunsch.Fahrttag.AusKalenderLaden(umgebung);
        std::vector<std::shared_ptr<TLinienPlan>> plaene;
        std::vector<std::vector<int>> zeilen;
        std::map<std::int32_t, std::vector<std::pair<int, int>>> an;  // stop -> (plan, row) where boarding is allowed
        TGesamtfahrplan& gesamt = *umgebung.Gesamtfahrplan;
        for (int i = 0; i < gesamt.Index.Count() && plaene.size() < 400; ++i) {
            const TGesamtfahrplanIndexEintrag& e = gesamt.Index.GetEintrag(i);
            if (e.Temporar || e.VTag != wunsch.Fahrttag.VTag) continue;
            auto plan = gesamt.LinienPlanHolen(e.Linie, e.VTag);
            if (!plan) continue;
            std::vector<int> z = Haltezeilen(*plan);
            if (z.size() < 3) continue;
            const int p = static_cast<int>(plaene.size());
            for (std::size_t k = 0; k + 1 < z.size(); ++k)
                if (plan->IstEinsteigenMoglich(z[k]))
                    an[plan->HStNummer[static_cast<std::size_t>(z[k])]].emplace_back(p, z[k]);
            plaene.push_back(std::move(plan));
            zeilen.push_back(std::move(z));
        }
        std::mt19937 zufall(18);
        for (int versuch = 0; versuch < 100000 && paare.size() < PaarAnzahl && !plaene.empty(); ++versuch) {
            const std::size_t a = zufall() % plaene.size();
            const TLinienPlan& planA = *plaene[a];
            const std::vector<int>& za = zeilen[a];
            const std::size_t s = zufall() % (za.size() - 1);
            const std::size_t u = s + 1 + zufall() % (za.size() - 1 - s);
            if (!planA.IstEinsteigenMoglich(za[s]) || !planA.IstAussteigenMoglich(za[u])) continue;
            const std::int32_t start = planA.HStNummer[static_cast<std::size_t>(za[s])];
            const std::int32_t umstieg = planA.HStNummer[static_cast<std::size_t>(za[u])];
            const auto dort = an.find(umstieg);
            if (dort == an.end()) continue;
            const auto [b, zeileB] = dort->second[zufall() % dort->second.size()];
            const TLinienPlan& planB = *plaene[static_cast<std::size_t>(b)];
            if (planB.ExtLinie == planA.ExtLinie) continue;
            const std::vector<int>& zb = zeilen[static_cast<std::size_t>(b)];
            std::vector<int> danach;
            for (int r : zb)
                if (r > zeileB && planB.IstAussteigenMoglich(r)) danach.push_back(r);
            if (danach.empty()) continue;
            const std::int32_t ziel =
                planB.HStNummer[static_cast<std::size_t>(danach[zufall() % danach.size()])];
            if (ziel == start || ziel == umstieg) continue;
            paare.emplace_back(start, ziel);
        }
    }

    // One search of the pair with the methods (bits 1 A, 2 B); the journeys found and the passes run.
    int Suchen(const std::pair<std::int32_t, std::int32_t>& paar, int methoden, int& passe) {
        DesktopEinstellungen->ASternVerwenden = (methoden & 1) != 0;
        DesktopEinstellungen->QdAlgorithmusVerwenden = (methoden & 2) != 0;
        TFahrtwunsch wunsch(&umgebung);
        HaltestellenFahrtwunschSetzen(wunsch, umgebung, paar.first, paar.second, 0, SuchZeit, false, datum, 50);
        wunsch.Start->Satznummer = paar.first;
        wunsch.Ziel->Satznummer = paar.second;
        TAlteKombinationenListe alte;
        TFertigeKombinationen fertige;
        TFahrten fahrten;
        TPlanerSuchschritte schritte(umgebung, wunsch, alte, fertige, fahrten);
        TVerbindungSucheAnzeige anzeige;
        TVerbindungSuche suche(schritte, anzeige);
        suche.Suchen(SuchZeitLimit(umgebung.Geschwindigkeitsfaktor), true);
        passe = suche.Passe();
        return fahrten.Count();
    }

    int ladung;  // the load of the global objects the environment is bound to
    TPlanerUmgebung umgebung;
    bool knotenDa = false;
    TDateTime datum = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
};

// Made anew when another benchmark loaded another system in between.
TSucheBench& Bench() {
    static std::unique_ptr<TSucheBench> bench;
    BenchLaden(BenchSystem().Ordner);
    if (!bench || bench->ladung != BenchLadung()) {
        bench.reset();
        bench = std::make_unique<TSucheBench>();
    }
    return *bench;
}

// state.range(0): 1 method A, 2 method B, 3 both.
void BM_VerbindungSuchen(benchmark::State& state) {
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
    int kaesten = 0;
    const TModalHandler alterHandler = ModalHandlerSetzen([&kaesten](TModalAnfrage&) {
        ++kaesten;
        return static_cast<int>(mrNo);
    });
    struct TZurueck {
        TPumpFunktion Pumpe;
        TModalHandler Handler;
        ~TZurueck() {
            EreignisPumpeSetzen(std::move(Pumpe));
            ModalHandlerSetzen(std::move(Handler));
        }
    } zurueck{altePumpe, alterHandler};

    TSucheBench& b = Bench();
    const int methoden = static_cast<int>(state.range(0));
    if (b.paare.empty()) {
        state.SkipWithError("keine Haltestellenpaare");
        return;
    }
    if ((methoden & 1) && !b.knotenDa) {
        state.SkipWithError("Knotendateien fehlen: Suchverfahren A kann nicht laufen");
        return;
    }
    // Every pair must find a journey before it is timed.
    for (const auto& paar : b.paare) {
        int passe = 0;
        if (b.Suchen(paar, methoden, passe) == 0) {
            state.SkipWithError(("keine Fahrt von " + std::to_string(paar.first) + " nach " +
                                 std::to_string(paar.second))
                                    .c_str());
            return;
        }
    }
    std::size_t i = 0, fahrten = 0, passeSumme = 0, n = 0;
    for (auto _ : state) {
        int passe = 0;
        fahrten += static_cast<std::size_t>(b.Suchen(b.paare[i++ % b.paare.size()], methoden, passe));
        passeSumme += static_cast<std::size_t>(passe);
        ++n;
    }
    state.counters["Fahrten"] = static_cast<double>(fahrten) / static_cast<double>(n);
    state.counters["Durchlaeufe"] = static_cast<double>(passeSumme) / static_cast<double>(n);
    state.counters["Kaesten"] = kaesten;
}
BENCHMARK(BM_VerbindungSuchen)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("Methoden")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(static_cast<benchmark::IterationCount>(PaarAnzahl));

}  // namespace
