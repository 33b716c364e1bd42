// qd_bench: the benchmarks of the timetable data model on a generated large network.
//
//   qd_bench [--benchmark_filter=REGEX] [other Google Benchmark options]
//
// Messages of the system's readers go to stderr (console side of the modal seam), so no benchmark ever
// waits for a window.
#include <benchmark/benchmark.h>

#include "bench/BenchNetz.h"
#include "foundation/system/Fehler.h"
#include "tools/qdtool/KonsolenMeldungen.h"

int main(int argc, char** argv) {
    KonsolenMeldungenInstallieren();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    return KonsolenLauf([] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // The global objects go before the statics of their own library do.
        BenchLadenFreigeben();
        return 0;
    });
}
