#pragma once
// A generic best-first (A*) graph search. The problem comes from a class derived from TNode through four
// virtual operations; TGraphSearch keeps OPEN and CLOSED, expands the best node of OPEN until a goal comes
// up, re-parents a node when a cheaper way to it is found and passes the improvement on to its
// descendants.
//
// OPEN is a binary heap ordered by key 1, then key 2, then by the order in which the nodes entered OPEN
// (of two nodes equal in both keys the earlier one comes first); that order is total, so the node taken
// next does not depend on how the heap arranges its entries. An entry carries the node's keys and entry
// number beside the node, so the heap compares without touching the nodes. Each node knows its place in
// the heap and whether it is in CLOSED, so membership costs nothing. A node's keys are computed when it
// enters OPEN and again whenever its parent changes; Evaluate must therefore depend only on the node and
// its path.
//
// Nodes are made by the search object (NeuerKnoten) and owned by it; its lists never free them. They die
// when the search frees them (KnotenFreigeben) or goes itself, so one search object may run several
// searches over the same nodes.
#include <cstdint>
#include <memory>
#include <vector>

#include "planner/grund/EreignisTakt.h"

namespace AStern {

class TNode;
using TNodeList = std::vector<TNode*>;

class TNode {
public:
    virtual ~TNode() = default;

    // Appends the successor nodes (nodes made by the search, NeuerKnoten) to the list, which the search
    // hands over empty and keeps from one expansion to the next. Base: none.
    virtual void Successors(TNodeList& nachfolger);
    // Cost of the path from the root: the sum of Kosten over this node and all its ancestors.
    virtual std::int32_t PathCost();
    // The two OPEN keys: key 1 := PathCost, key 2 := 0.
    virtual void Evaluate(std::int32_t& schlussel1, std::int32_t& schlussel2);
    virtual bool IsGoal();

    TNode* Vorganger = nullptr;
    TNodeList Nachfolger;  // generated successors (not owning)
    std::int32_t Schlussel1 = 0;
    std::int32_t Schlussel2 = 0;
    std::int32_t Kosten = 0;

protected:
    // The node as new: no parent, no successors (their room kept), keys and cost 0, outside OPEN and
    // CLOSED; for a node taken up again by whoever keeps nodes across searches.
    void KnotenLeeren() {
        Vorganger = nullptr;
        Nachfolger.clear();
        Schlussel1 = 0;
        Schlussel2 = 0;
        Kosten = 0;
        FOffenPos = -1;
        FGeschlossen = false;
        FNeuBewerten = false;
    }

private:
    friend class TGraphSearch;
    int FOffenPos = -1;         // place in the OPEN heap, -1 outside
    bool FGeschlossen = false;  // in CLOSED
    bool FNeuBewerten = false;  // parent changed since the last Evaluate
};

class TGraphSearch {
public:
    TGraphSearch() = default;
    ~TGraphSearch();
    TGraphSearch(const TGraphSearch&) = delete;
    TGraphSearch& operator=(const TGraphSearch&) = delete;

    // Creates a node of type T owned by this search.
    template <class T, class... A>
    T* NeuerKnoten(A&&... argumente) {
        auto knoten = std::make_unique<T>(std::forward<A>(argumente)...);
        T* zeiger = knoten.get();
        FKnoten.push_back(std::move(knoten));
        return zeiger;
    }
    // Zurucksetzen, then frees every node made by NeuerKnoten.
    void KnotenFreigeben();
    int KnotenAnzahl() const { return static_cast<int>(FKnoten.size()); }

    // Wurzel := nullptr; empties CLOSED and OPEN (the nodes stay).
    void Zurucksetzen();
    // The path from the start node to the first goal node taken from OPEN (both included), or an empty
    // list when OPEN ran empty or the search was stopped (Abbruch).
    TNodeList Suchen(TNode* start);

    // Stops the running search when set, from within the event pump it lets run; cleared when a search
    // starts, so that it tells afterwards whether the last search was stopped.
    bool Abbruch = false;
    // The stop request of whoever started the search (not owned; nullptr: none), read at every step: set,
    // it stops the search as Abbruch does. The search never clears it: a request made before the search
    // starts stops it at once.
    const bool* Haltwunsch = nullptr;

    // Takes a node out of OPEN (nothing when it is not there): a node the problem gave up, whose
    // expansion would give nothing. The order of the others stays.
    void AusOffenNehmen(TNode* knoten);

    // How many nodes OPEN holds.
    int OffenAnzahl() const { return static_cast<int>(FOffen.size()); }
    const TNodeList& Geschlossen() const { return FGeschlossen; }
    TNode* Wurzel = nullptr;

private:
    // A place of the heap: the node with its keys and the number of its entry into OPEN.
    struct TOffenEintrag {
        std::int32_t Schlussel1 = 0;
        std::int32_t Schlussel2 = 0;
        std::uint64_t Folge = 0;
        TNode* Knoten = nullptr;
    };
    static bool Vor(const TOffenEintrag& a, const TOffenEintrag& b) {
        if (a.Schlussel1 != b.Schlussel1) return a.Schlussel1 < b.Schlussel1;
        if (a.Schlussel2 != b.Schlussel2) return a.Schlussel2 < b.Schlussel2;
        return a.Folge < b.Folge;
    }
    void Hoch(int pos);
    void Runter(int pos);
    void Setzen(int pos, const TOffenEintrag& eintrag) {
        FOffen[static_cast<std::size_t>(pos)] = eintrag;
        eintrag.Knoten->FOffenPos = pos;
    }
    // The node's keys into its heap entry; then up or down to its place.
    void Nachsortieren(TNode* knoten);
    void Einfugen(TNode* knoten);
    TNode* ErstenEntnehmen();
    void Bewerten(TNode* knoten);
    void Fortpflanzen(TNode* knoten);
    void Umhangen(TNode* knoten, TNode* vorganger);

    std::vector<TOffenEintrag> FOffen;  // the heap
    TNodeList FGeschlossen;
    TNodeList FFolgeliste;  // the successors of one expansion, its room kept
    TNodeList FGeandert;    // nodes whose parent changed during one expansion
    std::uint64_t FFolge = 0;
    TEreignisTakt FTakt;
    std::vector<std::unique_ptr<TNode>> FKnoten;  // every node made by this search
};

}  // namespace AStern
