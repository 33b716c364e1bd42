/*
 * Works out method A's hour window from a time in hhmm and its kind, and turns it, with the
 * request's special wishes and days, into the question LinienAnHaltestelle answers.
 */
#include "planner/methode_a/FensterLinien.h"

#include <algorithm>

#include "foundation/listen/MyStringList.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/verkettung/Fahrtsuche.h"

TSuchFenster SuchFenster(const TFahrtwunsch& wunsch) {
    return SuchFenster(wunsch.Zeit1, wunsch.ZeitArt);
}

TSuchFenster SuchFenster(std::int32_t zeit1, std::uint8_t zeitArt) {
    // The window works in hhmm: 500 is five hours. For example, 1437 as a departure gives 1400 ..
    // 1900, and as an arrival gives 900 .. 1400; negative times count as 0 and Bis is capped at
    // 3200.
    const int zeit = std::max(0, zeit1);
    const int stunde = zeit / 100 * 100;
    if (zeitArt == TFahrtwunsch::ZeitArtAnkunft) return {std::max(0, zeit - 500) / 100 * 100, stunde};
    return {stunde, std::min(3200, (zeit + 500) / 100 * 100)};
}

TLinienFrage FensterFrage(const TFahrtwunsch& wunsch) {
    return FensterFrage(wunsch, wunsch.Zeit1, wunsch.ZeitArt);
}

// The night fields come from the request, not from zeit and zeitArt.
TLinienFrage FensterFrage(const TFahrtwunsch& wunsch, std::int32_t zeit, std::uint8_t zeitArt) {
    const TSuchFenster fenster = SuchFenster(zeit, zeitArt);
    // A night bus's night is the request's half of the night (NachtbusMorgens), whatever time and kind
    // the pass searches from: the night whose plan every step of the search rides.
    return {.Von = fenster.Von,
            .Bis = fenster.Bis,
            .Wuensche = wunsch.Sonderwunsche.get(),
            .VTag = wunsch.Fahrttag.VTag,
            .NachtVorVTag = wunsch.Fahrttag.VTagVornacht,
            .NachtNachVTag = wunsch.Fahrttag.VTagFolgenacht,
            .NachtVorher = NachtbusMorgens(wunsch),
            .VortagVTag = wunsch.Fahrttag.VTagVornacht};
}

void LinienImSuchFenster(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch, std::int32_t hst,
                         TMyStringList& liste) {
    LinienAnHaltestelle(umgebung, hst, FensterFrage(wunsch), liste);
}
