// Searches on the generated network shaped like a city's tram network (qd_beispiel --tram 8: 129 stops,
// trams every 10 minutes from 05:00 to 01:00), where the planner's fixed cost per search weighs most. The
// queries are those of the comparison (bench/vergleich/VergleichsAnfragen.h, seed 19, spread over the day
// and the night up to 01:59 of the day after), each answered headless as qdtool answers it (method A, or A
// and B at 50 %; the clock standing still as in the comparison, so no time limit ends a search) and by the
// reference router on the network's export of the day, in the same run. One iteration is one query, the
// queries in turn; every query is asked once per run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchNetz.h"
#include "bench/raptor/Raptor.h"
#include "bench/vergleich/PlanerLauf.h"
#include "bench/vergleich/VergleichsAnfragen.h"
#include "bench/vergleich/VergleichsNetz.h"
#include "foundation/zeit/Datum.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/qdtool/PlanerAbfrage.h"

namespace {

constexpr int TramLinien = 8;
constexpr int TramAnfragen = 400;
constexpr std::uint64_t TramSaat = 19;

struct TTramBench {
    TTramBench() {
        Netz = TVergleichsNetz::Erzeugen(TramLinien, BenchJahr, DatumKodieren(BenchJahr, 3, 11),
                                         TNetzForm::Tram);
        int j = 0, m = 0, t = 0;
        DatumZerlegen(Netz->Tag, j, m, t);
        const TGtfsFeed feed = GtfsFeedLesen(Netz->Feed);
        Referenz = std::make_unique<TRaptor>(feed, j * 10000 + m * 100 + t);
        Anfragen = VergleichsAnfragenZiehen(BedienteHaltestellen(feed, j * 10000 + m * 100 + t), TramAnfragen,
                                            TramSaat);
    }

    std::unique_ptr<TVergleichsNetz> Netz;
    std::unique_ptr<TRaptor> Referenz;
    std::vector<TRouterAbfrage> Anfragen;
};

TTramBench& Tram() {
    static TTramBench bench;
    return bench;
}

// state.range(0): 1 method A, 3 methods A and B.
void BM_TramSuche(benchmark::State& state) {
    TTramBench& b = Tram();
    BenchLaden(b.Netz->System);
    const TWiederholbarerPlanerLauf lauf(b.Netz->Tag);
    TPlanerAbfrage planer(b.Netz->Tag, true, state.range(0) == 3, 50);
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
    for (const TRouterAbfrage& a : b.Anfragen)
        paare.emplace_back(planer.Haltestelle(a.Von), planer.Haltestelle(a.Nach));
    std::size_t i = 0, gefunden = 0, passe = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % b.Anfragen.size();
        lauf.AnfrageBeginnen();
        const TPlanerAntwort antwort = planer.Suchen(paare[k].first, paare[k].second, b.Anfragen[k].Abfahrt);
        gefunden += antwort.Gefunden;
        passe += static_cast<std::size_t>(antwort.Passe);
    }
    state.counters["gefunden"] = static_cast<double>(gefunden) / static_cast<double>(i);
    state.counters["Durchlaeufe"] = static_cast<double>(passe) / static_cast<double>(i);
}
BENCHMARK(BM_TramSuche)
    ->Arg(1)
    ->Arg(3)
    ->ArgName("Methoden")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(TramAnfragen);

// The reference router on the same queries.
void BM_TramReferenz(benchmark::State& state) {
    TTramBench& b = Tram();
    std::size_t i = 0, gefunden = 0;
    for (auto _ : state) {
        const TRouterAbfrage& a = b.Anfragen[i++ % b.Anfragen.size()];
        gefunden += b.Referenz->Suchen(a.Von, a.Nach, a.Abfahrt).Gefunden;
    }
    state.counters["gefunden"] = static_cast<double>(gefunden) / static_cast<double>(i);
}
BENCHMARK(BM_TramReferenz)->Unit(benchmark::kMicrosecond)->Iterations(TramAnfragen);

}  // namespace
