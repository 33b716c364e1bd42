// The generic A* search on a square grid with unit steps and the Manhattan estimate: many nodes share
// their keys, so OPEN holds long runs of equal keys while the search crosses the grid corner to corner.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "planner/methode_a/AStern.h"

namespace {

class TGitterKnoten : public AStern::TNode {
public:
    TGitterKnoten(AStern::TGraphSearch& suche, std::vector<TGitterKnoten*>& gitter, int seite, int x, int y)
        : Suche(suche), Gitter(gitter), Seite(seite), X(x), Y(y) {}
    void Successors(AStern::TNodeList& liste) override {
        const int schritte[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        for (const auto& s : schritte) {
            const int nx = X + s[0];
            const int ny = Y + s[1];
            if (nx < 0 || ny < 0 || nx >= Seite || ny >= Seite) continue;
            TGitterKnoten*& k = Gitter[static_cast<std::size_t>(ny * Seite + nx)];
            if (!k) k = Suche.NeuerKnoten<TGitterKnoten>(Suche, Gitter, Seite, nx, ny);
            liste.push_back(k);
        }
    }
    std::int32_t PathCost() override {
        std::int32_t kosten = 0;
        for (AStern::TNode* k = Vorganger; k; k = k->Vorganger) ++kosten;
        return kosten;
    }
    void Evaluate(std::int32_t& s1, std::int32_t& s2) override {
        s2 = (Seite - 1 - X) + (Seite - 1 - Y);
        s1 = PathCost() + s2;
    }
    bool IsGoal() override { return X == Seite - 1 && Y == Seite - 1; }

    AStern::TGraphSearch& Suche;
    std::vector<TGitterKnoten*>& Gitter;
    int Seite, X, Y;
};

void BM_ASternGitter(benchmark::State& state) {
    const int seite = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<TGitterKnoten*> gitter(static_cast<std::size_t>(seite * seite), nullptr);
        AStern::TGraphSearch suche;
        gitter[0] = suche.NeuerKnoten<TGitterKnoten>(suche, gitter, seite, 0, 0);
        const AStern::TNodeList pfad = suche.Suchen(gitter[0]);
        benchmark::DoNotOptimize(pfad.size());
    }
}
BENCHMARK(BM_ASternGitter)->Arg(20)->Arg(60);

}  // namespace
