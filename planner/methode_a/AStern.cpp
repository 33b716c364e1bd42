/*
 * Runs the best-first search over TNode objects: Suchen puts the start node into OPEN, then moves
 * the first heap entry into CLOSED each round. It asks that node for successors and either enters
 * each new one into OPEN or re-parents a known one when the way through the expanded node is
 * cheaper. Re-parented nodes are gathered in FGeandert by Umhangen and get fresh keys, and a new
 * heap place where still open, only after the whole expansion. Hoch, Runter and Setzen keep each
 * node's FOffenPos equal to its heap index, which Nachsortieren and AusOffenNehmen rely on.
 */
#include "planner/methode_a/AStern.h"

#include <algorithm>
#include <unordered_set>

namespace AStern {

namespace {

// Whether ziel is among the descendants of knoten (over Nachfolger), knoten itself included.
bool IstNachkomme(TNode* knoten, const TNode* ziel) {
    std::vector<TNode*> stapel{knoten};
    std::unordered_set<const TNode*> gesehen;
    while (!stapel.empty()) {
        TNode* k = stapel.back();
        stapel.pop_back();
        if (k == ziel) return true;
        // A node reached over two parents is walked only once.
        if (!gesehen.insert(k).second) continue;
        for (TNode* n : k->Nachfolger) stapel.push_back(n);
    }
    return false;
}

// Whether p as the parent of q would close a cycle: p is q or one of its descendants (a node without
// successors has none).
bool SchliesstKreis(TNode* q, const TNode* p) {
    return q->Nachfolger.empty() ? q == p : IstNachkomme(q, p);
}

}  // namespace

void TNode::Successors(TNodeList&) {}

std::int32_t TNode::PathCost() {
    std::int32_t summe = 0;
    // Walks the parent chain up to the root: with Kosten 0, 5 and 3 on root, child and grandchild,
    // the grandchild's cost is 8.
    for (TNode* k = this; k; k = k->Vorganger) summe += k->Kosten;
    return summe;
}

void TNode::Evaluate(std::int32_t& schlussel1, std::int32_t& schlussel2) {
    schlussel1 = PathCost();
    schlussel2 = 0;
}

bool TNode::IsGoal() {
    return true;
}

// The lists are dropped without touching the nodes, which go with FKnoten.
TGraphSearch::~TGraphSearch() = default;

void TGraphSearch::KnotenFreigeben() {
    Zurucksetzen();
    FKnoten.clear();
}

void TGraphSearch::Zurucksetzen() {
    Wurzel = nullptr;
    // Clears the nodes' own markers before the lists go, so a later search sees every node as
    // outside OPEN and CLOSED.
    for (const TOffenEintrag& e : FOffen) e.Knoten->FOffenPos = -1;
    for (TNode* k : FGeschlossen) k->FGeschlossen = false;
    FOffen.clear();
    FGeschlossen.clear();
    FGeandert.clear();
}

void TGraphSearch::Hoch(int pos) {
    // Holds the moved entry aside and shifts each parent it precedes one level down, writing the
    // entry only once at its final place; from place 5 the parent is (5 - 1) / 2 = 2.
    const TOffenEintrag k = FOffen[static_cast<std::size_t>(pos)];
    while (pos > 0) {
        const int eltern = (pos - 1) / 2;
        const TOffenEintrag& e = FOffen[static_cast<std::size_t>(eltern)];
        if (!Vor(k, e)) break;
        Setzen(pos, e);
        pos = eltern;
    }
    Setzen(pos, k);
}

void TGraphSearch::Runter(int pos) {
    const int anzahl = static_cast<int>(FOffen.size());
    const TOffenEintrag k = FOffen[static_cast<std::size_t>(pos)];
    for (;;) {
        int kind = 2 * pos + 1;
        if (kind >= anzahl) break;
        if (kind + 1 < anzahl &&
            Vor(FOffen[static_cast<std::size_t>(kind + 1)], FOffen[static_cast<std::size_t>(kind)]))
            ++kind;
        if (!Vor(FOffen[static_cast<std::size_t>(kind)], k)) break;
        Setzen(pos, FOffen[static_cast<std::size_t>(kind)]);
        pos = kind;
    }
    Setzen(pos, k);
}

void TGraphSearch::Bewerten(TNode* knoten) {
    knoten->Evaluate(knoten->Schlussel1, knoten->Schlussel2);
    knoten->FNeuBewerten = false;
}

void TGraphSearch::Einfugen(TNode* knoten) {
    Bewerten(knoten);
    // ++FFolge numbers entries in the order they enter OPEN, the last tie-breaker of Vor.
    FOffen.push_back({knoten->Schlussel1, knoten->Schlussel2, ++FFolge, knoten});
    knoten->FOffenPos = static_cast<int>(FOffen.size()) - 1;
    Hoch(knoten->FOffenPos);
}

void TGraphSearch::Nachsortieren(TNode* knoten) {
    TOffenEintrag& e = FOffen[static_cast<std::size_t>(knoten->FOffenPos)];
    e.Schlussel1 = knoten->Schlussel1;
    e.Schlussel2 = knoten->Schlussel2;
    Hoch(knoten->FOffenPos);
    Runter(knoten->FOffenPos);
}

TNode* TGraphSearch::ErstenEntnehmen() {
    // Expects a non-empty OPEN. The last entry fills the root and sinks; when it was the only
    // entry, nothing is left to move.
    TNode* erster = FOffen.front().Knoten;
    const TOffenEintrag letzter = FOffen.back();
    FOffen.pop_back();
    erster->FOffenPos = -1;
    if (!FOffen.empty() && letzter.Knoten != erster) {
        Setzen(0, letzter);
        Runter(0);
    }
    return erster;
}

void TGraphSearch::AusOffenNehmen(TNode* knoten) {
    const int pos = knoten->FOffenPos;
    if (pos < 0) return;
    knoten->FOffenPos = -1;
    const TOffenEintrag letzter = FOffen.back();
    FOffen.pop_back();
    if (letzter.Knoten == knoten) return;
    Setzen(pos, letzter);
    Hoch(pos);
    // Hoch may have moved the filler up already, so it sinks from the place Hoch left it, read
    // from its FOffenPos.
    Runter(letzter.Knoten->FOffenPos);
}

void TGraphSearch::Umhangen(TNode* knoten, TNode* vorganger) {
    knoten->Vorganger = vorganger;
    if (!knoten->FNeuBewerten) {
        knoten->FNeuBewerten = true;
        FGeandert.push_back(knoten);
    }
}

void TGraphSearch::Fortpflanzen(TNode* knoten) {
    for (TNode* m : knoten->Nachfolger) {
        // A child already hanging on knoten keeps its parent, but its cost changed with the
        // ancestors, so it is marked and its children follow; any other child is re-parented only
        // when the path through knoten is strictly cheaper.
        if (m->Vorganger == knoten) {
            Umhangen(m, knoten);  // its cost follows the ancestors' change
            Fortpflanzen(m);
            continue;
        }
        const std::int32_t alt = m->PathCost();
        TNode* alterVorganger = m->Vorganger;
        m->Vorganger = knoten;
        if (m->PathCost() < alt) {
            Umhangen(m, knoten);
            Fortpflanzen(m);
        } else {
            m->Vorganger = alterVorganger;
        }
    }
}

TNodeList TGraphSearch::Suchen(TNode* start) {
    Abbruch = false;
    Zurucksetzen();
    Wurzel = start;
    if (!start) return {};
    Einfugen(start);
    FTakt.Starten();
    for (;;) {
        FTakt.Schritt();
        // A set Haltwunsch becomes Abbruch, so both stop the loop before the next node is taken.
        if (Haltwunsch && *Haltwunsch) Abbruch = true;
        if (FOffen.empty() || Abbruch) return {};
        TNode* p = ErstenEntnehmen();
        p->FGeschlossen = true;
        FGeschlossen.push_back(p);
        if (p->IsGoal()) {
            TNodeList pfad;
            for (TNode* k = p; k; k = k->Vorganger) {
                pfad.push_back(k);
                // Stops at the root, or once the path holds more nodes than OPEN and CLOSED
                // together.
                if (k == Wurzel || pfad.size() > FGeschlossen.size() + FOffen.size()) break;
            }
            std::reverse(pfad.begin(), pfad.end());
            return pfad;
        }
        FFolgeliste.clear();
        p->Successors(FFolgeliste);
        for (TNode* q : FFolgeliste) {
            // A successor that is p or one of p's descendants is neither linked nor re-parented.
            if (SchliesstKreis(q, p)) continue;
            p->Nachfolger.push_back(q);
            if (q->FOffenPos < 0 && !q->FGeschlossen) {
                q->Vorganger = p;
                Einfugen(q);
                continue;
            }
            // Trial re-parenting: the cost is read with p as parent and the old parent is put back
            // unless that is strictly cheaper; only a node in CLOSED has its descendants followed
            // here.
            const std::int32_t alt = q->PathCost();
            TNode* alterVorganger = q->Vorganger;
            q->Vorganger = p;
            if (q->PathCost() >= alt) {
                q->Vorganger = alterVorganger;
            } else {
                Umhangen(q, p);
                if (q->FGeschlossen) Fortpflanzen(q);
            }
        }
        // New keys for the nodes in OPEN whose path changed.
        for (TNode* k : FGeandert) {
            // Bewerten clears FNeuBewerten, so a node evaluated since it was listed is skipped; a
            // node in CLOSED gets new keys but no heap move.
            if (!k->FNeuBewerten) continue;
            Bewerten(k);
            if (k->FOffenPos >= 0) Nachsortieren(k);
        }
        FGeandert.clear();
    }
}

}  // namespace AStern
