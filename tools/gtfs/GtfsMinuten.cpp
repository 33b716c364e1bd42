/*
 * Puts a read feed's stop times and transfer minimum times on whole minutes by the rounding rules
 * of GtfsMinuten.h, still kept as seconds. GtfsFeedInMinutenLesen reads a feed and converts it in
 * one step.
 */
#include "tools/gtfs/GtfsMinuten.h"

#include "tools/gtfs/GtfsFeed.h"

void GtfsAufMinuten(TGtfsFeed& feed) {
    for (TGtfsHalt& h : feed.Halte) {
        h.Ankunft = 60 * GtfsAnkunftMinute(h.Ankunft);
        h.Abfahrt = 60 * GtfsAbfahrtMinute(h.Abfahrt);
    }
    for (TGtfsUmstieg& u : feed.Umstiege)
        if (u.Mindestzeit >= 0) u.Mindestzeit = 60 * GtfsDauerMinuten(u.Mindestzeit);
}

TGtfsFeed GtfsFeedInMinutenLesen(const std::string& ordner) {
    TGtfsFeed feed = GtfsFeedLesen(ordner);
    GtfsAufMinuten(feed);
    return feed;
}
