#pragma once
// Small GTFS feeds built in memory for the router tests: stops by id, one route per trip, every trip on
// the one service day 14.10.2026, times as "HH:MM" or "HH:MM:SS".
#include <initializer_list>
#include <string>
#include <tuple>

#include "tools/gtfs/GtfsFeed.h"

class TFeedBauer {
public:
    static constexpr int Tag = 20261014;

    TFeedBauer() {
        Feed.Agenturen.push_back({"1", "Test", "https://example.invalid/", "Europe/Berlin"});
        Feed.KalenderDaten.push_back({"S", Tag, 1});
    }

    static int Zeit(const std::string& zeit) { return GtfsZeitLesen(zeit.size() > 5 ? zeit : zeit + ":00"); }

    static TGtfsHaltestelle Haltestelle(const std::string& id) {
        TGtfsHaltestelle h;
        h.Id = h.Name = id;
        return h;
    }
    TFeedBauer& Haltestellen(std::initializer_list<const char*> ids) {
        for (const char* id : ids) Feed.Haltestellen.push_back(Haltestelle(id));
        return *this;
    }
    // A trip with its own route: (stop, arrival, departure) in order.
    TFeedBauer& Fahrt(const std::string& id,
                      std::initializer_list<std::tuple<const char*, const char*, const char*>> halte) {
        Feed.Linien.push_back({"L" + id, "1", id, "", 3});
        Feed.Fahrten.push_back({id, "L" + id, "S", "", 0});
        int folge = 0;
        for (const auto& [halt, an, ab] : halte)
            Feed.Halte.push_back({id, halt, ++folge, Zeit(an), Zeit(ab), GtfsRegelmaessig, GtfsRegelmaessig});
        return *this;
    }
    // A transfer of type 2: the same stop twice for a minimum transfer time, two stops for a footpath.
    TFeedBauer& Umstieg(const char* von, const char* nach, int sekunden) {
        Feed.Umstiege.push_back({von, nach, 2, sekunden});
        return *this;
    }

    TGtfsFeed Feed;
};
