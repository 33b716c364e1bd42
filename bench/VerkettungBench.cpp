// Chaining line combinations into journeys on the generated large network. Fixed cases drawn once with a
// fixed seed from the planner's working set of plans: a start stop on one line and a destination on a
// line that meets it; each case chains every one- and two-line combination of the working set from the
// start to the destination (at most 12), departure search at 8:00 with both rebuilds on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "bench/PlanerBench.h"
#include "foundation/ModalSeam.h"
#include "planner/Fahrten.h"
#include "planner/LinKombi.h"
#include "planner/Verkettung.h"

namespace {

constexpr std::size_t FallAnzahl = 64;
constexpr int MaxKombinationen = 12;

struct TFall {
    std::int32_t Start = 0;
    std::int32_t Ziel = 0;
    TKombiListe Kombinationen;
};

// The stops a plan serves, sorted.
std::vector<std::int32_t> HaltestellenDesPlans(const TLinienPlan& plan) {
    std::vector<std::int32_t> halte;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) halte.push_back(plan.HStNummer[static_cast<std::size_t>(r)]);
    std::sort(halte.begin(), halte.end());
    halte.erase(std::unique(halte.begin(), halte.end()), halte.end());
    return halte;
}

bool Treffen(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    std::vector<std::int32_t> schnitt;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(schnitt));
    return !schnitt.empty();
}

void Hinzufugen(TKombiListe& liste, std::initializer_list<const std::string*> linien) {
    TLinienKombination k;
    for (const std::string* l : linien) k.SetLinie(++k.Anzahl, *l);
    if (!liste.EnthaltGleicheLinien(k)) liste.KopieAnhangen(&k);
}

std::vector<std::unique_ptr<TFall>> Faelle() {
    TPlanerBench& p = Planer();
    const int n = static_cast<int>(p.plaene.size());
    std::vector<std::vector<std::int32_t>> halte;
    std::map<std::int32_t, std::vector<int>> planeAn;  // stop -> plans serving it
    for (int i = 0; i < n; ++i) {
        halte.push_back(HaltestellenDesPlans(*p.plaene[static_cast<std::size_t>(i)]));
        for (std::int32_t h : halte.back()) planeAn[h].push_back(i);
    }
    std::vector<std::unique_ptr<TFall>> faelle;
    std::mt19937 zufall(11);
    for (int versuch = 0; versuch < 100000 && faelle.size() < FallAnzahl && n > 1; ++versuch) {
        const int a = static_cast<int>(zufall() % static_cast<unsigned>(n));
        const TLinienPlan& planA = *p.plaene[static_cast<std::size_t>(a)];
        if (planA.GetHStAnz() < 3) continue;
        const int startZeile = 1 + static_cast<int>(zufall() % static_cast<unsigned>(planA.GetHStAnz() - 2));
        const int umstiegZeile = startZeile + 1 + static_cast<int>(zufall() % static_cast<unsigned>(planA.GetHStAnz() - startZeile));
        const std::int32_t umstieg = planA.HStNummer[static_cast<std::size_t>(umstiegZeile)];
        const std::vector<int>& dort = planeAn[umstieg];
        const int b = dort[zufall() % dort.size()];
        const TLinienPlan& planB = *p.plaene[static_cast<std::size_t>(b)];
        if (b == a || planB.Linie == planA.Linie) continue;
        auto fall = std::make_unique<TFall>();
        fall->Start = planA.HStNummer[static_cast<std::size_t>(startZeile)];
        fall->Ziel = planB.HStNummer[static_cast<std::size_t>(planB.GetHStAnz())];
        if (fall->Start == fall->Ziel) continue;
        // Every line of the working set from start to destination, then every pair that meets.
        for (int i : planeAn[fall->Start]) {
            if (fall->Kombinationen.Count() >= MaxKombinationen) break;
            if (std::binary_search(halte[static_cast<std::size_t>(i)].begin(), halte[static_cast<std::size_t>(i)].end(), fall->Ziel))
                Hinzufugen(fall->Kombinationen, {&p.plaene[static_cast<std::size_t>(i)]->Linie});
        }
        for (int i : planeAn[fall->Start])
            for (int j : planeAn[fall->Ziel]) {
                if (fall->Kombinationen.Count() >= MaxKombinationen) break;
                const TLinienPlan& erste = *p.plaene[static_cast<std::size_t>(i)];
                const TLinienPlan& zweite = *p.plaene[static_cast<std::size_t>(j)];
                if (erste.Linie != zweite.Linie &&
                    Treffen(halte[static_cast<std::size_t>(i)], halte[static_cast<std::size_t>(j)]))
                    Hinzufugen(fall->Kombinationen, {&erste.Linie, &zweite.Linie});
            }
        faelle.push_back(std::move(fall));
    }
    return faelle;
}

void BM_FahrtenBerechnen(benchmark::State& state) {
    TPlanerBench& p = Planer();
    const std::vector<std::unique_ptr<TFall>> faelle = Faelle();
    if (faelle.empty()) {
        state.SkipWithError("keine Fälle");
        return;
    }
    const TPumpFunktion alt = EreignisPumpeSetzen([] {});
    TFahrtwunsch& wunsch = *p.wunsch;
    wunsch.Zeit1 = 800;
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
    wunsch.Start->Kategorie = 1;
    wunsch.Ziel->Kategorie = 1;
    std::size_t i = 0, fahrten = 0, kombinationen = 0, n = 0;
    TFahrten liste;
    for (auto _ : state) {
        const TFall& fall = *faelle[i++ % faelle.size()];
        wunsch.Start->Nummer = fall.Start;
        wunsch.Ziel->Nummer = fall.Ziel;
        liste.Clear();
        FahrtenBerechnen(p.umgebung, liste, wunsch, fall.Kombinationen);
        fahrten += static_cast<std::size_t>(liste.Count());
        kombinationen += static_cast<std::size_t>(fall.Kombinationen.Count());
        ++n;
    }
    EreignisPumpeSetzen(alt);
    state.counters["Kombinationen"] = static_cast<double>(kombinationen) / static_cast<double>(n);
    state.counters["Fahrten"] = static_cast<double>(fahrten) / static_cast<double>(n);
}
BENCHMARK(BM_FahrtenBerechnen)->Unit(benchmark::kMicrosecond);

}  // namespace
