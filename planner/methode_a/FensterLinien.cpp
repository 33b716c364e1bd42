#include "planner/methode_a/FensterLinien.h"

#include <algorithm>

#include "foundation/MyStringList.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/anfrage/Fahrtwunsch.h"

TSuchFenster SuchFenster(const TFahrtwunsch& wunsch) {
    const int zeit = std::max(0, wunsch.Zeit1);
    const int stunde = zeit / 100 * 100;
    if (wunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft) return {std::max(0, zeit - 500) / 100 * 100, stunde};
    return {stunde, std::min(3200, (zeit + 500) / 100 * 100)};
}

TLinienFrage FensterFrage(const TFahrtwunsch& wunsch) {
    const TSuchFenster fenster = SuchFenster(wunsch);
    // The request decides its night by its own rule (an arrival search up to 18:00 takes the night before).
    return {.Von = fenster.Von,
            .Bis = fenster.Bis,
            .Wunsche = wunsch.Sonderwunsche.get(),
            .VTag = wunsch.Fahrttag.VTag,
            .NachtVorVTag = wunsch.Fahrttag.VTagVornacht,
            .NachtNachVTag = wunsch.Fahrttag.VTagFolgenacht,
            .NachtVorher = wunsch.NachtVorher()};
}

void LinienImSuchFenster(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch, std::int32_t hst,
                         TMyStringList& liste) {
    LinienAnHaltestelle(umgebung, hst, FensterFrage(wunsch), liste);
}
