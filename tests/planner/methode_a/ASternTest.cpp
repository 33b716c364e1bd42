// The generic A* search on small hand-made graphs: re-parenting and passing the improvement on, equal
// costs, cycles, the order of equal keys, and cancelling.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "planner/methode_a/AStern.h"
#include "tests/planner/LaufendeUhr.h"

namespace {

// A graph of named nodes: edges with costs and an estimate per node. One node object per name, so a
// node reached twice is the same object.
class SpielGraph {
public:
    class Knoten : public AStern::TNode {
    public:
        Knoten(SpielGraph& graph, std::string name) : Graph(graph), Name(std::move(name)) {}
        void Successors(AStern::TNodeList& liste) override {
            Graph.Expandiert.push_back(Name);
            for (const std::string& n : Graph.NimmtHeraus[Name]) Graph.Suche.AusOffenNehmen(Graph.Holen(n));
            for (const auto& [nach, kosten] : Graph.Kanten[Name]) liste.push_back(Graph.Holen(nach));
        }
        std::int32_t PathCost() override {
            if (!Vorganger) return 0;
            auto* v = static_cast<Knoten*>(Vorganger);
            return v->PathCost() + Graph.Kanten[v->Name][Name];
        }
        void Evaluate(std::int32_t& s1, std::int32_t& s2) override {
            s1 = PathCost() + Graph.Schatzung[Name];
            s2 = 0;
        }
        bool IsGoal() override { return Name == Graph.Ziel; }

        SpielGraph& Graph;
        std::string Name;
    };

    Knoten* Holen(const std::string& name) {
        auto it = Objekte.find(name);
        if (it != Objekte.end()) return it->second;
        return Objekte[name] = Suche.NeuerKnoten<Knoten>(*this, name);
    }
    std::vector<std::string> Suchen(const std::string& start) {
        std::vector<std::string> namen;
        for (AStern::TNode* k : Suche.Suchen(Holen(start))) namen.push_back(static_cast<Knoten*>(k)->Name);
        return namen;
    }

    std::map<std::string, std::map<std::string, int>> Kanten;
    std::map<std::string, int> Schatzung;
    std::map<std::string, Knoten*> Objekte;
    std::vector<std::string> Expandiert;
    // The nodes a node's expansion takes out of OPEN.
    std::map<std::string, std::vector<std::string>> NimmtHeraus;
    std::string Ziel;
    AStern::TGraphSearch Suche;  // owns the nodes
};

}  // namespace

TEST(AStern, StartIstZiel) {
    SpielGraph g;
    g.Ziel = "S";
    EXPECT_EQ(g.Suchen("S"), (std::vector<std::string>{"S"}));
}

TEST(AStern, GeschlossenerKnotenWirdUmgehaengtUndDieNachkommenFolgen) {
    //   S --1--> A --1--> B --1--> C --10--> G
    //   |                 ^
    //   +--------4--------+          A looks far (estimate 10), so B and C are closed first over S-B;
    //                                then A finds B at cost 2, and C and G follow.
    SpielGraph g;
    g.Kanten = {{"S", {{"A", 1}, {"B", 4}}}, {"A", {{"B", 1}}}, {"B", {{"C", 1}}}, {"C", {{"G", 10}}}};
    g.Schatzung = {{"A", 10}};
    g.Ziel = "G";
    EXPECT_EQ(g.Suchen("S"), (std::vector<std::string>{"S", "A", "B", "C", "G"}));
    EXPECT_EQ(g.Expandiert, (std::vector<std::string>{"S", "B", "C", "A"}));
    EXPECT_EQ(g.Holen("G")->PathCost(), 13);
    EXPECT_EQ(g.Holen("C")->Vorganger, g.Holen("B"));
    EXPECT_EQ(g.Holen("B")->Vorganger, g.Holen("A"));
}

TEST(AStern, GleicheKostenBehaltenDenVorgaenger) {
    //   S --1--> A --1--> B, and S --2--> B: B keeps S.
    SpielGraph g;
    g.Kanten = {{"S", {{"A", 1}, {"B", 2}}}, {"A", {{"B", 1}}}};
    g.Ziel = "B";
    EXPECT_EQ(g.Suchen("S"), (std::vector<std::string>{"S", "B"}));
    EXPECT_EQ(g.Holen("B")->Vorganger, g.Holen("S"));
}

TEST(AStern, VorfahrenWerdenNieNachfolger) {
    //   S <-> A, A -> G (expensive): the edge back to S is never linked.
    SpielGraph g;
    g.Kanten = {{"S", {{"A", 1}}}, {"A", {{"S", 1}, {"G", 5}}}};
    g.Ziel = "G";
    EXPECT_EQ(g.Suchen("S"), (std::vector<std::string>{"S", "A", "G"}));
    EXPECT_TRUE(g.Holen("A")->Nachfolger.size() == 1 && g.Holen("A")->Nachfolger[0] == g.Holen("G"));
    EXPECT_EQ(g.Holen("S")->Vorganger, nullptr);
}

TEST(AStern, GleicheSchluesselInDerReihenfolgeDesEintritts) {
    // S has 20 successors of equal keys; the last one leads to the goal. They are expanded in the order
    // in which they entered OPEN, whatever the heap does inside.
    SpielGraph g;
    std::vector<std::string> erwartet{"S"};
    for (int i = 0; i < 20; ++i) {
        const std::string n = (i < 10 ? "X0" : "X") + std::to_string(i);
        g.Kanten["S"][n] = 1;
        erwartet.push_back(n);
    }
    g.Kanten["X19"]["G"] = 1;  // names sort in numeric order
    g.Ziel = "G";
    EXPECT_EQ(g.Suchen("S"), (std::vector<std::string>{"S", "X19", "G"}));
    EXPECT_EQ(g.Expandiert, erwartet);
}

TEST(AStern, AusOffenGenommeneKnotenWerdenNichtExpandiert) {
    // S has 20 successors of equal keys; the first one's expansion takes three of the others out of OPEN
    // (and two that are not in it: itself and one never reached). The rest follow in their order.
    SpielGraph g;
    std::vector<std::string> erwartet{"S"};
    for (int i = 0; i < 20; ++i) {
        const std::string n = (i < 10 ? "X0" : "X") + std::to_string(i);
        g.Kanten["S"][n] = 1;
        if (n != "X05" && n != "X11" && n != "X19" && i <= 18) erwartet.push_back(n);
    }
    g.NimmtHeraus["X00"] = {"X05", "X11", "X19", "X00", "Y"};
    g.Kanten["X18"]["G"] = 1;
    g.Ziel = "G";
    EXPECT_EQ(g.Suchen("S"), (std::vector<std::string>{"S", "X18", "G"}));
    EXPECT_EQ(g.Expandiert, erwartet);
    EXPECT_TRUE(g.Suche.OffenAnzahl() == 0) << "X19 did not come back";
}

TEST(AStern, GezogeneBaeumeInDerReihenfolgeEinerGeordnetenListe) {
    // Drawn trees: every node has up to four new successors, steps of 0 to 2 and estimates of 0 to 2, so
    // that many keys are equal; some expansions take drawn nodes out of OPEN. No node is reached twice,
    // so a node keeps the keys it entered OPEN with, and the nodes must be expanded in the order a plain
    // ordered list of (key 1, key 2, entry number) gives, whatever the heap does inside.
    std::mt19937 zufall(29);
    auto wurf = [&zufall](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    auto name = [](int i) {
        std::string n = std::to_string(i);
        return "K" + std::string(4 - n.size(), '0') + n;
    };
    for (int fall = 0; fall < 60; ++fall) {
        SpielGraph g;
        const int knoten = 20 + wurf(300);
        std::map<std::string, int> kosten{{name(0), 0}};
        for (int i = 0, neu = 1; i < knoten && neu < knoten; ++i) {
            for (int k = wurf(5); k > 0 && neu < knoten; --k, ++neu) {
                g.Kanten[name(i)][name(neu)] = wurf(3);
                kosten[name(neu)] = kosten[name(i)] + g.Kanten[name(i)][name(neu)];
            }
            g.Schatzung[name(i)] = wurf(3);
            if (wurf(5) == 0)
                for (int k = 1 + wurf(3); k > 0; --k) g.NimmtHeraus[name(i)].push_back(name(wurf(knoten)));
        }
        g.Ziel = name(wurf(knoten + knoten / 4));  // now and then none of the tree's: OPEN runs empty
        // The same search over an ordered list.
        std::vector<std::string> erwartet;
        std::set<std::tuple<int, int, int, std::string>> offen{{g.Schatzung[name(0)], 0, 0, name(0)}};
        std::map<std::string, std::tuple<int, int, int, std::string>> eintrag{{name(0), *offen.begin()}};
        int folge = 0;
        bool erreicht = false;
        while (!offen.empty() && !erreicht) {
            const std::string p = std::get<3>(*offen.begin());
            offen.erase(offen.begin());
            erreicht = p == g.Ziel;
            if (erreicht) break;
            erwartet.push_back(p);
            for (const std::string& n : g.NimmtHeraus[p])
                if (eintrag.count(n)) offen.erase(eintrag[n]);
            for (const auto& [q, schritt] : g.Kanten[p]) {
                eintrag[q] = {kosten[q] + g.Schatzung[q], 0, ++folge, q};
                offen.insert(eintrag[q]);
            }
        }
        const std::vector<std::string> pfad = g.Suchen(name(0));
        EXPECT_EQ(g.Expandiert, erwartet) << "case " << fall;
        EXPECT_EQ(!pfad.empty(), erreicht) << "case " << fall;
        if (erreicht) {
            EXPECT_EQ(pfad.back(), g.Ziel) << "case " << fall;
        }
    }
}

TEST(AStern, LeeresOffenGibtKeinenPfad) {
    SpielGraph g;
    g.Kanten = {{"S", {{"A", 1}}}};
    g.Ziel = "G";
    EXPECT_TRUE(g.Suchen("S").empty());
}

namespace {

// An endless chain: every node has one new successor; no goal.
class EndloserKnoten : public AStern::TNode {
public:
    explicit EndloserKnoten(AStern::TGraphSearch& suche) : Suche(suche) {}
    void Successors(AStern::TNodeList& liste) override {
        liste.push_back(Suche.NeuerKnoten<EndloserKnoten>(Suche));
    }
    bool IsGoal() override { return false; }
    AStern::TGraphSearch& Suche;
};

}  // namespace

TEST(AStern, AbbruchGibtKeinenPfad) {
    TLaufendeUhr uhr;  // every expansion lets events run
    AStern::TGraphSearch suche;
    int pumpen = 0;
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        if (++pumpen == 100) suche.Abbruch = true;
    });
    suche.Abbruch = true;  // the flag of an earlier search does not stop this one
    const AStern::TNodeList pfad = suche.Suchen(suche.NeuerKnoten<EndloserKnoten>(suche));
    EreignisPumpeSetzen(alt);
    EXPECT_TRUE(pfad.empty());
    EXPECT_TRUE(suche.Abbruch) << "it tells afterwards that the search was stopped";
    EXPECT_EQ(pumpen, 100);
    EXPECT_EQ(suche.Geschlossen().size(), 99u);
    // The nodes belong to the search until it frees them: the root and one successor per expansion.
    EXPECT_EQ(suche.KnotenAnzahl(), 100);
    suche.KnotenFreigeben();
    EXPECT_EQ(suche.KnotenAnzahl(), 0);
    EXPECT_TRUE(suche.Geschlossen().empty() && suche.OffenAnzahl() == 0);
}

TEST(AStern, HaltwunschDesAufrufersHaeltDieSucheAn) {
    TLaufendeUhr uhr;
    AStern::TGraphSearch suche;
    bool halt = false;
    int pumpen = 0;
    const TPumpFunktion alt = EreignisPumpeSetzen([&] {
        if (++pumpen == 10) halt = true;
    });
    suche.Haltwunsch = &halt;
    EXPECT_TRUE(suche.Suchen(suche.NeuerKnoten<EndloserKnoten>(suche)).empty());
    EXPECT_EQ(pumpen, 10);
    EXPECT_TRUE(suche.Abbruch);
    EXPECT_EQ(suche.Geschlossen().size(), 9u);
    // The search leaves the request to its owner: still standing, it stops the next search at once.
    EXPECT_TRUE(suche.Suchen(suche.NeuerKnoten<EndloserKnoten>(suche)).empty());
    EXPECT_TRUE(suche.Geschlossen().empty());
    EXPECT_TRUE(halt);
    EreignisPumpeSetzen(alt);
}
