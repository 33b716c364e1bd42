// The planner's hot lookups on the generated large network: the trip lookup between two rows of a plan,
// the operating-day answer for a trip, and the lines serving a stop in a time window. A fixed working set
// of 300 plans (held by the store's cache), one travel day of the calendar, queries drawn once with a
// fixed seed.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/PlanerBench.h"
#include "foundation/listen/MyStringList.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

namespace {

// Indexing uses i & (Abfragen - 1) as a cheap wrap-around, which equals i % Abfragen only for a
// power of two.
constexpr std::size_t Abfragen = 4096;  // a power of two

// One drawn query: a plan, its 1-based trip number, boarding and alighting rows, and the search
// time in HHMM form.
struct TRitt {
    const TLinienPlan* Plan;
    int Fahrt, Einstieg, Ausstieg, Zeit;
};

// Rides along real trips: two rows of a trip's row sequence and a time shortly before it departs.
std::vector<TRitt> Ritte() {
    TPlanerBench& p = Planer();
    std::vector<TRitt> ritte;
    // The fixed seed makes every run draw the same rides, so results stay comparable between runs.
    std::mt19937 zufall(42);
    // A non-empty result always holds exactly Abfragen rides, so the masked index in the
    // benchmarks stays in range.
    while (ritte.size() < Abfragen && !p.plaene.empty()) {
        const TLinienPlan& plan = *p.plaene[zufall() % p.plaene.size()];
        const int fahrt = 1 + static_cast<int>(zufall() % static_cast<unsigned>(plan.GetFahrtenAnzahl()));
        THStZeilen folge;
        const int n = plan.FahrtHStFolge(fahrt, false, folge);
        if (n < 2) continue;
        // a lies in 0..n-2 and b in a+1..n-1, so alighting is always after boarding; with n = 5
        // and a = 3, b can only be 4.
        const int a = static_cast<int>(zufall() % static_cast<unsigned>(n - 1));
        const int b = a + 1 + static_cast<int>(zufall() % static_cast<unsigned>(n - 1 - a));
        const int ein = folge.Zeilen[static_cast<std::size_t>(a)];
        const int aus = folge.Zeilen[static_cast<std::size_t>(b)];
        const int ab = FahrtZeitMin(plan, fahrt, ein);
        // A negative time means the trip has no time at the boarding row, so the ride is redrawn.
        if (ab < 0) continue;
        // Twenty minutes before departure, clamped at midnight, then turned from minutes into
        // HHMM: a departure at minute 500 gives 480, i.e. 8*100 + 0 = 800.
        const int zeit = ab >= 20 ? ab - 20 : 0;
        ritte.push_back({&plan, fahrt, ein, aus, (zeit / 60) * 100 + zeit % 60});
    }
    return ritte;
}

void BM_FahrtSuchen(benchmark::State& state) {
    TPlanerBench& p = Planer();
    const std::vector<TRitt> ritte = Ritte();
    if (ritte.empty()) {
        state.SkipWithError("keine Fahrten");
        return;
    }
    // With the argument 1 the search asks for an arrival; adding 200 to the HHMM time moves it two
    // hours later (800 becomes 1000) without touching the minutes.
    const bool ankunft = state.range(0) != 0;
    TFahrtSuchErgebnis ergebnis;
    std::size_t i = 0, gefunden = 0, n = 0;
    for (auto _ : state) {
        const TRitt& r = ritte[i++ & (Abfragen - 1)];
        FahrtSuchen(p.umgebung, *p.wunsch,
                    {.Plan = r.Plan,
                     .Einstieg = r.Einstieg,
                     .Ausstieg = r.Ausstieg,
                     .Zeit = ankunft ? r.Zeit + 200 : r.Zeit,
                     .Ankunft = ankunft},
                    ergebnis);
        // Counts found trips only, so the counter gives the share of queries that found one.
        gefunden += ergebnis.Status == TFahrtSuchErgebnis::Gefunden;
        ++n;
        benchmark::DoNotOptimize(ergebnis.Fahrt);
    }
    state.counters["gefunden"] = static_cast<double>(gefunden) / static_cast<double>(n);
    double fahrten = 0;
    for (const auto& plan : p.plaene) fahrten += plan->GetFahrtenAnzahl();
    // The mean number of trips per plan of the working set, for reading the search times against
    // plan size.
    state.counters["Fahrten_je_Plan"] = fahrten / static_cast<double>(p.plaene.size());
}
BENCHMARK(BM_FahrtSuchen)->Arg(0)->Arg(1)->ArgName("Ankunft");

void BM_FahrtVerkehrtAmFahrttag(benchmark::State& state) {
    TPlanerBench& p = Planer();
    const std::vector<TRitt> ritte = Ritte();
    if (ritte.empty()) {
        state.SkipWithError("keine Fahrten");
        return;
    }
    std::size_t i = 0, faehrt = 0, n = 0;
    for (auto _ : state) {
        const TRitt& r = ritte[i++ & (Abfragen - 1)];
        faehrt += FahrtVerkehrtAmFahrttag(p.umgebung, *r.Plan, p.wunsch->Fahrttag, r.Fahrt, r.Ausstieg, r.Einstieg);
        ++n;
    }
    state.counters["verkehrt"] = static_cast<double>(faehrt) / static_cast<double>(n);
}
BENCHMARK(BM_FahrtVerkehrtAmFahrttag);

void BM_LinienAnHaltestelle(benchmark::State& state) {
    TPlanerBench& p = Planer();
    std::vector<std::int32_t> halte;
    for (int i = 0; i < p.hstTabelle.Count(); ++i) halte.push_back(p.hstTabelle.Items(i)->HStNummer);
    if (halte.empty()) {
        state.SkipWithError("HALTSTEL.TAB leer");
        return;
    }
    std::mt19937 zufall(7);
    std::vector<std::pair<std::int32_t, int>> abfragen;
    for (std::size_t i = 0; i < Abfragen; ++i)
        abfragen.emplace_back(halte[zufall() % halte.size()], 500 + 100 * static_cast<int>(zufall() % 19));
    TMyStringList liste;
    const TFahrttag& tag = p.wunsch->Fahrttag;
    std::size_t i = 0, linien = 0, n = 0;
    for (auto _ : state) {
        const auto& [hst, zeit] = abfragen[i++ & (Abfragen - 1)];
        LinienAnHaltestelle(p.umgebung, hst,
                            {.Von = zeit,
                             .Bis = zeit + 100,
                             .Wuensche = p.wunsch->Sonderwunsche.get(),
                             .VTag = tag.VTag,
                             .NachtVorVTag = tag.VTagVornacht,
                             .NachtNachVTag = tag.VTagFolgenacht,
                             .NachtVorher = zeit <= 1200},
                            liste);
        // The counter reports the mean number of lines found per query.
        linien += static_cast<std::size_t>(liste.Count());
        ++n;
    }
    state.counters["Linien"] = static_cast<double>(linien) / static_cast<double>(n);
}
BENCHMARK(BM_LinienAnHaltestelle);

}  // namespace
