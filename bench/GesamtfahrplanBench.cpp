// The whole-timetable store on the generated large network: opening it, fetching every plan with an
// empty cache, fetching a working set that the cache holds, and writing plans back (one plan in its own
// write bracket; 100 plans in one bracket) into a copy of the store.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchNetz.h"
#include "foundation/system/Pfade.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// Plans of the warm working set: below the cache limit, so after one pass every fetch is a hit.
constexpr int WarmePlaene = 300;

// The stored plans of the index, in file order.
std::vector<TPlanSchluessel> AlleSchluessel(const TGesamtfahrplan& gesamt) {
    std::vector<TPlanSchluessel> schluessel;
    for (int i = 0; i < gesamt.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag& e = gesamt.Index.GetEintrag(i);
        if (!e.Temporar) schluessel.push_back({e.Linie, e.VTag});
    }
    return schluessel;
}

// Seconds per plan in the report (the iteration time divided by the plans of one iteration).
benchmark::Counter ProPlan(std::size_t plaene) {
    return benchmark::Counter(static_cast<double>(plaene),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GesamtfahrplanOeffnen(benchmark::State& state) {
    const TSystemOrdner& system = BenchSystem();
    THaltestellen& haltestellen = BenchHaltestellen();
    int plaene = 0;
    for (auto _ : state) {
        TGesamtfahrplan gesamt(&haltestellen);
        gesamt.OrdnerOeffnen(system.Plaene);
        plaene = gesamt.Index.Count();
        benchmark::DoNotOptimize(plaene);
    }
    state.counters["Plaene"] = plaene;
}
BENCHMARK(BM_GesamtfahrplanOeffnen)->Unit(benchmark::kMillisecond);

// Every plan once, the cache emptied before each pass: every fetch reads its record from the data file
// (the file itself is in the operating system's page cache after the first pass).
void BM_LinienPlanHolenKalt(benchmark::State& state) {
    TGesamtfahrplan gesamt(&BenchHaltestellen());
    gesamt.OrdnerOeffnen(BenchSystem().Plaene);
    const std::vector<TPlanSchluessel> schluessel = AlleSchluessel(gesamt);
    for (auto _ : state) {
        state.PauseTiming();
        gesamt.CacheLeeren();
        state.ResumeTiming();
        for (const TPlanSchluessel& k : schluessel) {
            std::shared_ptr<TLinienPlan> plan = gesamt.LinienPlanHolen(k.Linie, k.VTag);
            if (!plan) {
                state.SkipWithError("Linienplan nicht lesbar");
                return;
            }
            benchmark::DoNotOptimize(plan.get());
        }
    }
    state.counters["Plaene"] = static_cast<double>(schluessel.size());
    state.counters["pro_Plan"] = ProPlan(schluessel.size());
}
BENCHMARK(BM_LinienPlanHolenKalt)->Unit(benchmark::kMillisecond);

// A working set spread over the whole file, fetched once before timing; then every fetch is a cache hit.
void BM_LinienPlanHolenWarm(benchmark::State& state) {
    TGesamtfahrplan gesamt(&BenchHaltestellen());
    gesamt.OrdnerOeffnen(BenchSystem().Plaene);
    const std::vector<TPlanSchluessel> alle = AlleSchluessel(gesamt);
    const std::size_t anzahl = std::min<std::size_t>(alle.size(), WarmePlaene);
    if (anzahl == 0 || static_cast<int>(anzahl) > gesamt.CacheGrenze) {
        state.SkipWithError("Arbeitsmenge passt nicht in den Cache");
        return;
    }
    std::vector<TPlanSchluessel> menge;
    std::vector<const TLinienPlan*> erwartet;
    for (std::size_t i = 0; i < anzahl; ++i) {
        menge.push_back(alle[i * alle.size() / anzahl]);
        const auto plan = gesamt.LinienPlanHolen(menge.back().Linie, menge.back().VTag);
        if (!plan) {
            state.SkipWithError("Linienplan nicht lesbar");
            return;
        }
        erwartet.push_back(plan.get());
    }
    for (auto _ : state) {
        for (const TPlanSchluessel& k : menge) {
            std::shared_ptr<TLinienPlan> plan = gesamt.LinienPlanHolen(k.Linie, k.VTag);
            benchmark::DoNotOptimize(plan.get());
        }
    }
    // Every fetch must have been a hit: the same plan objects, no re-read.
    for (std::size_t i = 0; i < menge.size(); ++i)
        if (gesamt.LinienPlanHolen(menge[i].Linie, menge[i].VTag).get() != erwartet[i]) {
            state.SkipWithError("Arbeitsmenge nicht aus dem Cache geholt");
            return;
        }
    state.counters["Plaene"] = static_cast<double>(menge.size());
    state.counters["pro_Plan"] = ProPlan(menge.size());
}
BENCHMARK(BM_LinienPlanHolenWarm);

// A copy of the generated store's two files in a folder of its own, so that writing leaves the network
// of the other benchmarks as it was.
class TSpeicherKopie {
public:
    TSpeicherKopie() {
        namespace fs = std::filesystem;
        const fs::path quelle = DateiPfad(BenchSystem().Plaene);
        const fs::path ziel(FOrdner.path().toStdString());
        for (const char* name : {GesamtfahrplanDatenName, GesamtfahrplanIndexName})
            fs::copy_file(quelle / name, ziel / name);
        Gesamt.OrdnerOeffnen(PfadZuText(ziel));
    }
    QTemporaryDir FOrdner;
    TGesamtfahrplan Gesamt{&BenchHaltestellen()};
};

// Writes n stored plans (taken in turn from the whole store) back in one write bracket: the records are
// appended, the index is saved per plan, and at the end of the bracket the old records are removed by
// one copy of the data file.
void PlaeneSchreiben(benchmark::State& state, std::size_t n) {
    TSpeicherKopie kopie;
    TGesamtfahrplan& gesamt = kopie.Gesamt;
    const std::vector<TPlanSchluessel> alle = AlleSchluessel(gesamt);
    std::size_t naechster = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<TLinienPlan>> plaene;
        for (std::size_t i = 0; i < n; ++i) {
            const TPlanSchluessel& k = alle[naechster++ % alle.size()];
            auto plan = std::make_unique<TLinienPlan>(&BenchHaltestellen());
            if (!gesamt.LinienPlanLesen(k.Linie, k.VTag, *plan)) {
                state.SkipWithError("Linienplan nicht lesbar");
                return;
            }
            plaene.push_back(std::move(plan));
        }
        state.ResumeTiming();
        const bool ok = gesamt.SchreibKlammer([&] {
            for (const auto& plan : plaene)
                if (!gesamt.LinienPlanSchreiben(*plan)) return false;
            return true;
        });
        if (!ok) {
            state.SkipWithError("Linienplan nicht geschrieben");
            return;
        }
    }
    state.counters["Plaene"] = static_cast<double>(alle.size());
    state.counters["pro_Plan"] = ProPlan(n);
}

void BM_LinienPlanSchreibenEiner(benchmark::State& state) {
    PlaeneSchreiben(state, 1);
}
BENCHMARK(BM_LinienPlanSchreibenEiner)->Unit(benchmark::kMillisecond);

void BM_LinienPlanSchreiben100InEinerKlammer(benchmark::State& state) {
    PlaeneSchreiben(state, 100);
}
BENCHMARK(BM_LinienPlanSchreiben100InEinerKlammer)->Unit(benchmark::kMillisecond);

}  // namespace
