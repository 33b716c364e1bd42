// THaltestellen::GetName by number on the stop list of the generated large network.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/BenchNetz.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Lookups cycle through this many random numbers (a power of two).
constexpr std::size_t Abfragen = 4096;

// Random numbers of the stops of the files (the placeholder and the two pseudo stops left out).
std::vector<std::int32_t> ZufallsNummern(const THaltestellen& haltestellen) {
    std::vector<std::int32_t> nummern;
    for (int i = 1; i < haltestellen.Count(); ++i) {
        const std::int32_t nr = haltestellen[i]->Nummer;
        if (nr >= 1 && nr <= TCustomHaltestellen::MaxHaltestellenNummer) nummern.push_back(nr);
    }
    std::vector<std::int32_t> abfragen;
    if (nummern.empty()) return abfragen;
    std::mt19937 zufall(42);
    std::uniform_int_distribution<std::size_t> wahl(0, nummern.size() - 1);
    for (std::size_t i = 0; i < Abfragen; ++i) abfragen.push_back(nummern[wahl(zufall)]);
    return abfragen;
}

void BM_HaltestellenGetName(benchmark::State& state) {
    const THaltestellen& haltestellen = BenchHaltestellen();
    const std::vector<std::int32_t> nummern = ZufallsNummern(haltestellen);
    if (nummern.empty()) {
        state.SkipWithError("Keine Haltestellen geladen");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& name = haltestellen.GetName(nummern[i++ & (Abfragen - 1)]);
        benchmark::DoNotOptimize(name.data());
    }
    state.counters["Haltestellen"] = haltestellen.Count();
}
BENCHMARK(BM_HaltestellenGetName);

}  // namespace
