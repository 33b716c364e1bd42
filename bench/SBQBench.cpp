// The severely-disabled-passenger quotient of a survey year of 50,000 trips (four periods, 200 lines,
// every layer and hour used): one pass sums the cells, so the evaluation and its report stay well under a
// second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "survey/sbq/QLMAuswertungsfahrten.h"

namespace {

void SBQFuellen(TQLMAuswertungsfahrten_OX_VT& liste, int anzahl) {
    const TSBQZeitschichten& schichten = SBQZeitschichtenYVT();
    for (int i = 0; i < anzahl; ++i) {
        auto f = std::make_unique<TQLMAuswertungsfahrt_OX_VT>(0, &liste);
        const auto& s = schichten[i % 8];
        f->Periode = 1 + i % 4;
        f->JZeit = "FSHW"[i % 4];
        f->LTyp = i % 3 ? 'L' : 'R';
        f->Linie = "L" + std::to_string(i % 200);
        f->ZSchicht = s.Name;
        f->Stunde = s.ErsteStunde + (i / 8) % s.Stunden;
        f->ProPer = 1 + i % 5;
        if (i % 3) {
            f->SBE = i % 4;
            f->Normal = 10 + i % 40;
        }
        f->FzgTyp = i % 2 ? "KB" : "GZ";
        f->Lange = 5000 + i % 20000;
        liste.Add(std::move(f));
    }
}

void BM_SBQ50000Fahrten(benchmark::State& state) {
    TQLMAuswertungsfahrten_OX_VT liste;
    SBQFuellen(liste, static_cast<int>(state.range(0)));
    const TSBQKoeffizienten k;
    for (auto _ : state) benchmark::DoNotOptimize(liste.SBQBerichtYVT(k, {"U", "A"}).SBQ);
}
BENCHMARK(BM_SBQ50000Fahrten)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
