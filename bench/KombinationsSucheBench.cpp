// One pass of the line-combination search (method B) and the check of its combinations against the
// line plans, on the generated large network: stop pairs drawn once with a fixed seed, a request on a
// Wednesday at 8:00, no cache of earlier results.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/BenchNetz.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/LinienTabelle.h"

namespace {

// TKombiBench is the shared fixture. Its constructor opens the plan folder, loads the stop table
// and the line table, and points the environment at them. Then it draws the stop pairs. The
// environment keeps raw pointers to these members, so the object must stay where it is, which the
// function-local static in Bench() ensures.
struct TKombiBench {
    TKombiBench() : gesamt(&BenchHaltestellen()) {
        // Any modal request raised while loading is answered with mrOk at once, so no dialog waits
        // for input.
        ModalHandlerSetzen([](TModalAnfrage&) { return static_cast<int>(mrOk); });
        const TSystemOrdner& system = BenchSystem();
        gesamt.OrdnerOeffnen(system.Plaene);
        hstTabelle.LoadFromFile(system.Tabellen + "HALTSTEL.TAB");
        linienTabelle.LoadFromFile(system.Tabellen + "LINIEN.TAB");
        umgebung.HStTabelle = &hstTabelle;
        umgebung.LinienTabelle = &linienTabelle;
        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.Haltestellen = &BenchHaltestellen();
        std::mt19937 zufall(11);
        // Draws two random rows of HALTSTEL.TAB with seed 11 until there are 64 pairs, for example
        // row 789 for a draw of 123456789 on a table of 1000 rows. With 0 or 1 rows no pair is
        // drawn, and each benchmark then skips.
        while (paare.size() < 64 && hstTabelle.Count() > 1) {
            const auto a =
                hstTabelle.Items(static_cast<int>(zufall() % static_cast<unsigned>(hstTabelle.Count())));
            const auto b =
                hstTabelle.Items(static_cast<int>(zufall() % static_cast<unsigned>(hstTabelle.Count())));
            // A pair whose two rows share a stop number is dropped and drawn again, so no search
            // starts where it ends.
            if (a->HStNummer != b->HStNummer) paare.emplace_back(a->HStNummer, b->HStNummer);
        }
    }

    // Builds a new request for each iteration: category 1 at both ends, the stop number as both
    // number and record number, both times 800 (8:00), the three day fields of the travel day set
    // to 1, and no blocked lines.
    std::unique_ptr<TFahrtwunsch> Wunsch(std::int32_t start, std::int32_t ziel) const {
        auto w = std::make_unique<TFahrtwunsch>();
        w->Start->Kategorie = w->Ziel->Kategorie = 1;
        w->Start->Nummer = w->Start->Satznummer = start;
        w->Ziel->Nummer = w->Ziel->Satznummer = ziel;
        w->Zeit1 = w->Zeit2 = 800;
        w->Fahrttag.VTagVornacht = w->Fahrttag.VTag = w->Fahrttag.VTagFolgenacht = 1;
        w->Sonderwunsche->SperrLinien.Clear();
        return w;
    }

    TGesamtfahrplan gesamt;
    THaltestellenTabelle hstTabelle;
    TLinienTabelle linienTabelle;
    TPlanerUmgebung umgebung;
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
};

// Built on the first call, which each benchmark makes before its timed loop, so the loading is not
// timed and both benchmarks share one load.
TKombiBench& Bench() {
    static TKombiBench bench;
    return bench;
}

// One method-B build of pass b (state.range(0) lines) for a stop pair.
void BM_KombinationenSuchen(benchmark::State& state) {
    TKombiBench& b = Bench();
    if (b.paare.empty()) {
        state.SkipWithError("HALTSTEL.TAB leer");
        return;
    }
    std::size_t i = 0, kombinationen = 0, n = 0;
    for (auto _ : state) {
        // The pairs are used in turn; with 64 pairs, iteration 65 starts again at the first pair.
        const auto& [start, ziel] = b.paare[i++ % b.paare.size()];
        auto wunsch = b.Wunsch(start, ziel);
        // A new search state and combination list are made for every iteration, so no results from
        // earlier searches carry over.
        TSuchZustand zustand(*wunsch);
        TLinienKombinationen kombis;
        bool zuWenig = false;
        // state.range(0) is the number of lines per combination, 2 or 3 as registered below.
        kombis.Suchen(b.umgebung, static_cast<int>(state.range(0)), *wunsch, zustand, 0, zuWenig, 80,
                      nullptr);
        kombinationen += static_cast<std::size_t>(kombis.Liste.Count());
        ++n;
    }
    // Average combinations per search; for example, 640 combinations over 10 iterations gives 64.
    state.counters["Kombinationen"] = static_cast<double>(kombinationen) / static_cast<double>(n);
}
BENCHMARK(BM_KombinationenSuchen)->Arg(2)->Arg(3)->ArgName("Linien")->Unit(benchmark::kMillisecond);

// The build of pass 3 followed by the check of its combinations.
void BM_KombinationenPruefen(benchmark::State& state) {
    TKombiBench& b = Bench();
    if (b.paare.empty()) {
        state.SkipWithError("HALTSTEL.TAB leer");
        return;
    }
    std::size_t i = 0, fertig = 0, n = 0;
    // The empty combination handed to Prufen is made once, outside the timed loop.
    TLinienKombination leer;
    for (auto _ : state) {
        const auto& [start, ziel] = b.paare[i++ % b.paare.size()];
        auto wunsch = b.Wunsch(start, ziel);
        TSuchZustand zustand(*wunsch);
        TLinienKombinationen kombis;
        bool zuWenig = false;
        // Same build as the pass-3 case above, so the time measured here minus that one shows the
        // cost of the check.
        kombis.Suchen(b.umgebung, 3, *wunsch, zustand, 0, zuWenig, 80, nullptr);
        TFertigeKombinationen fertige;
        kombis.Prufen(b.umgebung, *wunsch, zustand, fertige, leer, 80);
        fertig += static_cast<std::size_t>(fertige.Count());
        ++n;
    }
    // Average number of checked combinations per search that end in the finished list.
    state.counters["gepruefte_brauchbar"] = static_cast<double>(fertig) / static_cast<double>(n);
}
BENCHMARK(BM_KombinationenPruefen)->Unit(benchmark::kMillisecond);

}  // namespace
