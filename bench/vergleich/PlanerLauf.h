#pragma once
// A repeatable run of the journey planner: while the object lives, the clock that the planner reads
// through the modal seam stands still at noon of the travel day (so no time limit of a search ever
// runs out, however long it takes on this machine) and the random source of its statistics cache draws
// from a fixed sequence that starts afresh with every query. The speed factor is fixed at 1 by the
// headless queries themselves (tools/qdtool/PlanerAbfrage.h).
#include <cstdint>
#include <memory>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"

class TWiederholbarerPlanerLauf {
public:
    explicit TWiederholbarerPlanerLauf(TDateTime tag);
    ~TWiederholbarerPlanerLauf();
    TWiederholbarerPlanerLauf(const TWiederholbarerPlanerLauf&) = delete;
    TWiederholbarerPlanerLauf& operator=(const TWiederholbarerPlanerLauf&) = delete;

    // Before each query: the random sequence from its start.
    void AnfrageBeginnen() const;

private:
    TUhrFunktion FAlteUhr;
    TZufallsFunktion FAlterZufall;
    std::shared_ptr<std::uint64_t> FZustand;
};
