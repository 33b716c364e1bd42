/*
 * Fills a route from a journey's legs and compares two routes, checking only the parts the
 * receiving route's switches enable.
 */
#include "planner/fahrt/MehrUmstZeitStrecke.h"

#include "planner/fahrt/Fahrt.h"

void TMehrUmstZeitStrecke::Clear() {
    Linien.Clear();
    UmstHaltestellen.Clear();
    HaltestellenPruefen = true;
    LinienPruefen = false;
}

void TMehrUmstZeitStrecke::LoadFromFahrt(const TFahrt& fahrt, bool haltestellenPruefen, bool linienPruefen) {
    Clear();
    const int n = fahrt.TeilFahrten.Count();
    for (int i = 0; i < n; ++i) {
        const TTeilFahrt* teil = fahrt.TeilFahrten.Items(i);
        if (!teil) continue;
        Linien.Add(teil->LinieMitRichtung());
        // The last leg's alighting stop is the destination, not a transfer, so it is left out:
        // with n legs, the leg at index n-1 adds no stop.
        if (i < n - 1) UmstHaltestellen.Add(teil->TFZielHSt);
    }
    HaltestellenPruefen = haltestellenPruefen;
    LinienPruefen = linienPruefen;
}

// A switch that is off lets its part match anything, so with both off every route matches.
bool TMehrUmstZeitStrecke::Passt(const TMehrUmstZeitStrecke& andere) const {
    return (!HaltestellenPruefen || UmstHaltestellen.IsEqual(andere.UmstHaltestellen)) &&
           (!LinienPruefen || Linien.Equals(andere.Linien));
}
