// Umsteigezeit queries on a rule table of the size of a large network: three rules for each stop of the
// generated network (a pair of lines, a night rule for the bus pattern, a rule by line without direction
// letter), queried with random stops and line pairs as the connection search does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchNetz.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

constexpr std::size_t Abfragen = 4096;  // a power of two

struct TAbfrage {
    std::int32_t Hst;
    std::string Ankunft;
    std::string Abfahrt;
    int Zeit;
};

std::string Linie(int nummer, bool hin) { return std::to_string(nummer) + (hin ? "H" : "R"); }

void RegelAnhaengen(TUmsteigezeiten& regeln, std::int32_t hst, bool nacht, std::int32_t minuten,
                    const std::string& lin1, const std::string& lin2) {
    auto rec = std::make_unique<TUmsteigezeit>(0, &regeln);
    rec->AKT = true;
    rec->NACHT = nacht;
    rec->HST = hst;
    rec->MIN = minuten;
    rec->LIN1.Add(lin1);
    rec->LIN2.Add(lin2);
    regeln.Add(std::move(rec));
}

void BM_Umsteigezeit(benchmark::State& state) {
    THaltestellen& haltestellen = BenchHaltestellen();
    std::vector<std::int32_t> nummern;
    for (int i = 1; i < haltestellen.Count(); ++i) {
        const std::int32_t nr = haltestellen[i]->Nummer;
        if (nr >= 1 && nr <= TCustomHaltestellen::MaxHaltestellenNummer) nummern.push_back(nr);
    }
    if (nummern.empty()) {
        state.SkipWithError("Keine Haltestellen geladen");
        return;
    }
    std::mt19937 zufall(42);
    std::uniform_int_distribution<int> linie(1, BenchLinienAnzahl);
    std::uniform_int_distribution<int> richtung(0, 1);
    TUmsteigezeiten regeln(&haltestellen);
    for (std::int32_t hst : nummern) {
        RegelAnhaengen(regeln, hst, false, 4, Linie(linie(zufall), true), Linie(linie(zufall), false));
        RegelAnhaengen(regeln, hst, true, 10, "B*", "B*");
        RegelAnhaengen(regeln, hst, false, 6, std::to_string(linie(zufall)), std::to_string(linie(zufall)));
    }
    std::vector<TAbfrage> abfragen;
    std::uniform_int_distribution<std::size_t> stopp(0, nummern.size() - 1);
    for (std::size_t i = 0; i < Abfragen; ++i)
        abfragen.push_back({nummern[stopp(zufall)], Linie(linie(zufall), richtung(zufall) == 0),
                            Linie(linie(zufall), richtung(zufall) == 0), i % 8 == 0 ? 2430 : 730});

    const auto anfrage = [](const TAbfrage& a) {
        return TUmsteigezeiten::TAnfrage{.HSt = a.Hst,
                                         .AnkunftLinie = a.Ankunft,
                                         .AbfahrtLinie = a.Abfahrt,
                                         .VmAnkunft = 11,
                                         .VmAbfahrt = 11,
                                         .Zeit = a.Zeit,
                                         .StandardMinuten = 3};
    };
    // The first query builds the index; it is not timed.
    regeln.Umsteigezeit(anfrage(abfragen[0]));
    std::size_t i = 0;
    for (auto _ : state) {
        const TAbfrage& a = abfragen[i++ & (Abfragen - 1)];
        const std::int32_t minuten = regeln.Umsteigezeit(anfrage(a)).Minuten;
        benchmark::DoNotOptimize(minuten);
    }
    state.counters["Regeln"] = regeln.Count();
}
BENCHMARK(BM_Umsteigezeit);

}  // namespace
