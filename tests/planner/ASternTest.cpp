// The generic A* search on small hand-made graphs: re-parenting and passing the improvement on, equal
// costs, cycles, the order of equal keys, and cancelling.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/ModalSeam.h"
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
