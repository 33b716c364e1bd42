/*
 * Maps each stop of a stop list to its GTFS stop_id and back. HaltestellenIdsBilden counts how
 * often each external id occurs, then gives a stop that id in UTF-8 if no other stop shares it,
 * else its number as text; HaltestellenNachIdBilden inverts that map.
 */
#include "tools/gtfs/GtfsHaltestellenIds.h"

#include "foundation/system/Text1252.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

std::unordered_map<std::int32_t, std::string> HaltestellenIdsBilden(const THaltestellen& liste) {
    std::unordered_map<std::string, int> haeufigkeit;
    // Position 0 is skipped in both loops; empty ids are not counted.
    for (int i = 1; i < liste.Count(); ++i)
        if (const THaltestelle* h = liste[i]; h && !h->HStID.empty()) ++haeufigkeit[h->HStID];
    std::unordered_map<std::int32_t, std::string> ids;
    for (int i = 1; i < liste.Count(); ++i) {
        const THaltestelle* h = liste[i];
        if (!h) continue;
        // Example: two stops with HStID "A" both get their numbers, such as "12" and "40".
        ids[h->Nummer] = !h->HStID.empty() && haeufigkeit[h->HStID] == 1 ? AnsiZuUtf8(h->HStID)
                                                                          : std::to_string(h->Nummer);
    }
    return ids;
}

std::unordered_map<std::string, std::int32_t> HaltestellenNachIdBilden(const THaltestellen& liste) {
    std::unordered_map<std::string, std::int32_t> nummern;
    // When two stops yield the same text, emplace keeps whichever pair comes first.
    for (const auto& [nummer, id] : HaltestellenIdsBilden(liste)) nummern.emplace(id, nummer);
    return nummern;
}
