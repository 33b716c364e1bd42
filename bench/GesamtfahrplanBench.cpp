// The whole-timetable store on the generated large network: opening it, fetching every plan with an
// empty cache, and fetching a working set that the cache holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/BenchNetz.h"
#include "timetable/Gesamtfahrplan.h"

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

}  // namespace
