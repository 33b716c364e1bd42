// The equivalence search of a survey trip list on one key of dissimilar trips: the exact search would
// try every set of representatives (2^n), so it turns to the greedy cover after a fixed number of sets
// (TQLMAequivalenzGrenzen::MaxVektoren). One key of 30 trips must stay well under a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "survey/fahrten/QLMFahrtenliste.h"

namespace {

void FuellenUnaehnlich(TQLMFahrtenliste& liste, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        auto f = std::make_unique<TQLMFahrt>(0, &liste);
        f->Linie = "7";
        f->VTag = 1;
        f->VTagExt = 1;
        f->FPos = i + 1;
        f->AbZeit = 700 + i;
        f->AnZeit = 720 + i;
        f->BedHSt.AddValues({1000 + 2 * i, 1001 + 2 * i});
        liste.Add(std::move(f));
    }
}

void BM_AequivalenzgruppenUnaehnlich(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TQLMFahrtenliste liste;
        FuellenUnaehnlich(liste, anzahl);
        TMyStringList warnungen;
        state.ResumeTiming();
        liste.AequivalenzgruppenSuchen(&warnungen);
        benchmark::DoNotOptimize(liste.GetFahrt(0)->AquivGrp);
    }
}
BENCHMARK(BM_AequivalenzgruppenUnaehnlich)->Arg(12)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
