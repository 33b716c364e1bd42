// The whole start-up load of the timetable system on the generated large network: every step of the
// loader into freshly created global objects, without the splash window.
#include <benchmark/benchmark.h>

#include "bench/BenchNetz.h"
#include "foundation/system/ModalSeam.h"
#include "shell/start/FahrplansystemLader.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

void BM_FahrplansystemLaden(benchmark::State& state) {
    const TSystemOrdner& system = BenchSystem();
    BenchLadenFreigeben();  // this benchmark creates the global objects itself
    int meldungen = 0;
    const TModalHandler alt = ModalHandlerSetzen([&meldungen](TModalAnfrage&) {
        ++meldungen;
        return static_cast<int>(mrIgnore);
    });
    int haltestellen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GlobaleObjekteAnlegen();
        state.ResumeTiming();
        TFahrplansystemLader lader(system.Ordner, TLadeOrdner{});
        const TStartLadeErgebnis e = lader.Laden();
        benchmark::DoNotOptimize(e.AuskunftVerfuegbar);
        haltestellen = Haltestellen->Count();
        state.PauseTiming();
        GlobaleObjekteFreigeben();
        state.ResumeTiming();
    }
    ModalHandlerSetzen(alt);
    state.counters["Haltestellen"] = haltestellen;
    state.counters["Meldungen"] = meldungen;
}
BENCHMARK(BM_FahrplansystemLaden)->Unit(benchmark::kMillisecond);

}  // namespace
