// Lookup of a line by name in the line list (LINIEN.LST) of the generated large network.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/BenchNetz.h"
#include "timetable/linien/Linien.h"

namespace {

constexpr std::size_t Abfragen = 4096;  // a power of two

void BM_LinienlisteFindLinie(benchmark::State& state) {
    TLinienliste linien;
    linien.Load(BenchSystem().Listen + "LINIEN.LST");
    if (linien.Count() == 0) {
        state.SkipWithError("Linienliste leer");
        return;
    }
    std::vector<std::string> namen;
    std::mt19937 zufall(42);
    std::uniform_int_distribution<int> wahl(0, linien.Count() - 1);
    for (std::size_t i = 0; i < Abfragen; ++i) namen.push_back(linien.GetLinie(wahl(zufall))->LINIE);
    std::size_t i = 0;
    for (auto _ : state) {
        TLinienlisteRec* rec = linien.FindLinie(namen[i++ & (Abfragen - 1)]);
        benchmark::DoNotOptimize(rec);
    }
    state.counters["Linien"] = linien.Count();
}
BENCHMARK(BM_LinienlisteFindLinie);

}  // namespace
