#pragma once
// ESBQNichtBerechenbar: the quotient cannot be computed from the evaluation trips read - none of them holds
// counts, or the counts give no passengers to divide by (N_Jahr = 0) or a result that is no number. The
// computation raises it before it writes a report line, so no report with such values is ever saved.
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"

class ESBQNichtBerechenbar : public EQdException {
public:
    enum class TGrund {
        KeineZaehlungen,  // no trip with both counts (SBE and NORMAL) that runs in its period
        KeineFahrgaeste,  // counts, but they extrapolate to no other passengers: N_Jahr is 0
        KeineZahl,        // a result is no finite number (a coefficient that is none)
    };
    explicit ESBQNichtBerechenbar(TGrund grund);

    TGrund Grund;
};

// The message for the user naming the files the trips were read from (none: "die Erhebungsdaten").
std::string SBQNichtBerechenbarMeldung(ESBQNichtBerechenbar::TGrund grund, const std::vector<std::string>& dateien);
