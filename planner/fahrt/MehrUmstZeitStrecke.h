#pragma once
// The line sequence and the transfer stops of one journey, so that the same journey can be found again
// after a search with more transfer time.
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/LinienList.h"

class TFahrt;

class TMehrUmstZeitStrecke {
public:
    // Both lists empty, stops checked, lines not.
    void Clear();
    int Anzahl() const { return Linien.Count(); }
    // Clear; per leg its line key with direction letter, and the alighting stop of every leg but the
    // last; then the two switches.
    void LoadFromFahrt(const TFahrt& fahrt, bool haltestellenPruefen, bool linienPruefen);
    // The journey's route equals this one in what this one checks.
    bool Passt(const TMehrUmstZeitStrecke& andere) const;

    TLinienList Linien;
    TIntegerList UmstHaltestellen;
    bool HaltestellenPruefen = true;
    bool LinienPruefen = false;
};
