#pragma once
// A clock for the tests of the search loops: it moves on by the pump interval of the loops (or the given
// seconds) at every reading, so that every step of a loop lets events run, and an action of the pump hook
// (the search window's cancel) comes at the step it is meant for.
#include "foundation/system/ModalSeam.h"
#include "planner/grund/EreignisTakt.h"

class TLaufendeUhr {
public:
    explicit TLaufendeUhr(double schrittSekunden = TEreignisTakt::PumpAbstandMs / 1000.0,
                          double start = 46092.5)
        : FJetzt(start), FSchritt(schrittSekunden / 86400.0) {
        FAlt = UhrSetzen([this] {
            ++Ablesungen;
            FJetzt += FSchritt;
            return FJetzt;
        });
    }
    ~TLaufendeUhr() { UhrSetzen(std::move(FAlt)); }

    // From now on the clock stands still (it is still read): the loops no longer pump at every step and
    // no time limit ends them, as in a run without a window.
    void Anhalten() { FSchritt = 0; }
    TLaufendeUhr(const TLaufendeUhr&) = delete;
    TLaufendeUhr& operator=(const TLaufendeUhr&) = delete;

    int Ablesungen = 0;

private:
    double FJetzt;
    double FSchritt;
    TUhrFunktion FAlt;
};
