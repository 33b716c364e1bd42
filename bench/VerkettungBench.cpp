// Chaining line combinations into journeys on the generated large network. Fixed cases drawn once with a
// fixed seed from the planner's working set of plans: a start stop on one line and a destination after
// the stop where a second line meets it; each case chains that pair and every other one- and two-line
// combination of the working set from the start to the destination (at most 12), departure search at
// 8:00 with both rebuilds on. A case that gives no journey stops the benchmark with an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/PlanerBench.h"
#include "foundation/system/ModalSeam.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Verkettung.h"

namespace {

constexpr std::size_t FallAnzahl = 64;
constexpr int MaxKombinationen = 12;

struct TFall {
    std::int32_t Start = 0;
    std::int32_t Ziel = 0;
    TKombiListe Kombinationen;
};

// The stops where a plan's trips stop, sorted.
std::vector<std::int32_t> HaltestellenDesPlans(const TLinienPlan& plan) {
    std::vector<std::int32_t> halte;
    for (int r : Haltezeilen(plan)) halte.push_back(plan.HStNummer[static_cast<std::size_t>(r)]);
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
    if (liste.Count() >= MaxKombinationen) return;
    TLinienKombination k;
    for (const std::string* l : linien) k.SetLinie(++k.Anzahl, *l);
    if (!liste.EnthaltGleicheLinien(k)) liste.KopieAnhangen(&k);
}

// A start row where boarding is allowed on line A, a later row of A where alighting is allowed, a line B
// boarding there and a later row of B as destination: the pair A, B always leads from start to
// destination. Beside it, the other lines and pairs of the working set between the two stops.
std::vector<std::unique_ptr<TFall>> Faelle() {
    TPlanerBench& p = Planer();
    const int n = static_cast<int>(p.plaene.size());
    std::vector<std::vector<int>> zeilen;
    std::vector<std::vector<std::int32_t>> halte;
    std::map<std::int32_t, std::vector<std::pair<int, int>>> einstiegAn;  // stop -> (plan, row)
    std::map<std::int32_t, std::vector<int>> planeAn;                    // stop -> plans stopping there
    for (int i = 0; i < n; ++i) {
        const TLinienPlan& plan = *p.plaene[static_cast<std::size_t>(i)];
        zeilen.push_back(Haltezeilen(plan));
        halte.push_back(HaltestellenDesPlans(plan));
        for (std::int32_t h : halte.back()) planeAn[h].push_back(i);
        for (int r : zeilen.back())
            if (plan.IstEinsteigenMoglich(r))
                einstiegAn[plan.HStNummer[static_cast<std::size_t>(r)]].emplace_back(i, r);
    }
    auto hst = [&](int plan, int zeile) {
        return static_cast<std::int32_t>(p.plaene[static_cast<std::size_t>(plan)]->HStNummer[static_cast<std::size_t>(zeile)]);
    };
    std::vector<std::unique_ptr<TFall>> faelle;
    std::mt19937 zufall(11);
    for (int versuch = 0; versuch < 100000 && faelle.size() < FallAnzahl && n > 1; ++versuch) {
        const int a = static_cast<int>(zufall() % static_cast<unsigned>(n));
        const TLinienPlan& planA = *p.plaene[static_cast<std::size_t>(a)];
        const std::vector<int>& za = zeilen[static_cast<std::size_t>(a)];
        if (za.size() < 3) continue;
        const std::size_t s = zufall() % (za.size() - 1);
        const std::size_t u = s + 1 + zufall() % (za.size() - 1 - s);
        if (!planA.IstEinsteigenMoglich(za[s]) || !planA.IstAussteigenMoglich(za[u])) continue;
        const auto dort = einstiegAn.find(hst(a, za[u]));
        if (dort == einstiegAn.end()) continue;
        const auto [b, zeileB] = dort->second[zufall() % dort->second.size()];
        const TLinienPlan& planB = *p.plaene[static_cast<std::size_t>(b)];
        if (planB.ExtLinie == planA.ExtLinie) continue;
        std::vector<int> danach;
        for (int r : zeilen[static_cast<std::size_t>(b)])
            if (r > zeileB && planB.IstAussteigenMoglich(r)) danach.push_back(r);
        if (danach.empty()) continue;
        auto fall = std::make_unique<TFall>();
        fall->Start = hst(a, za[s]);
        fall->Ziel = hst(b, danach[zufall() % danach.size()]);
        if (fall->Start == fall->Ziel || fall->Ziel == hst(a, za[u])) continue;
        Hinzufugen(fall->Kombinationen, {&planA.Linie, &planB.Linie});
        // Every line of the working set from start to destination, then every pair that meets.
        for (int i : planeAn[fall->Start])
            if (std::binary_search(halte[static_cast<std::size_t>(i)].begin(),
                                   halte[static_cast<std::size_t>(i)].end(), fall->Ziel))
                Hinzufugen(fall->Kombinationen, {&p.plaene[static_cast<std::size_t>(i)]->Linie});
        for (int i : planeAn[fall->Start])
            for (int j : planeAn[fall->Ziel]) {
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
    TFahrten liste;
    // Every case must give journeys before it is timed.
    for (std::size_t f = 0; f < faelle.size(); ++f) {
        wunsch.Start->Nummer = faelle[f]->Start;
        wunsch.Ziel->Nummer = faelle[f]->Ziel;
        liste.Clear();
        FahrtenBerechnen(p.umgebung, liste, wunsch, faelle[f]->Kombinationen);
        if (liste.Count() == 0) {
            EreignisPumpeSetzen(alt);
            state.SkipWithError(("Fall " + std::to_string(f + 1) + " (" + std::to_string(faelle[f]->Start) +
                                 " nach " + std::to_string(faelle[f]->Ziel) + ") findet keine Fahrt")
                                    .c_str());
            return;
        }
    }
    std::size_t i = 0, fahrten = 0, kombinationen = 0, n = 0;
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
