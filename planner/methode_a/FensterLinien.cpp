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

void LinienImSuchFenster(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch, std::int32_t hst,
                         TMyStringList& liste) {
    const TSuchFenster fenster = SuchFenster(wunsch);
    // LinienAnHaltestelle takes the night before for a time up to 12:00 and the night after for a later
    // one; the request decides its night by its own rule (an arrival search up to 18:00 takes the night
    // before), so the time handed on stands for that choice.
    const int nachtZeit = wunsch.NachtVorher() ? 0 : 2400;
    LinienAnHaltestelle(umgebung, hst, fenster.Von, fenster.Bis, liste, wunsch.Sonderwunsche.get(), false,
                        wunsch.Fahrttag.VTagFolgenacht, wunsch.Fahrttag.VTag, wunsch.Fahrttag.VTagVornacht,
                        nachtZeit);
}
