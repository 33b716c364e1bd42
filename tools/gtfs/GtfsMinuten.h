#pragma once
// The whole minutes a timetable system holds for the seconds of a GTFS feed, taken so that no change
// between two trips and no walk is ever shorter in minutes than the feed allows: an arrival is rounded up,
// a departure down, a transfer time or a walk up. A trip that passes a stop within one minute (arrival
// 08:05:30, departure 08:05:30) then arrives at 08:06 and leaves at 08:05: the only whole minutes at which
// alighting and boarding are both no earlier than the feed allows. The import writes such a stop as an
// arrival row and a departure row; the export hands it back to a router as one stop time whose departure
// lies a minute before its arrival, the one form of a departure before its arrival the reader takes.
#include <string>

struct TGtfsFeed;

// Seconds of the service day (0 or more) as minutes: an arrival rounded up, a departure rounded down.
constexpr int GtfsAnkunftMinute(int sekunden) {
    return (sekunden + 59) / 60;
}
constexpr int GtfsAbfahrtMinute(int sekunden) {
    return sekunden / 60;
}
// A transfer time or a walk in whole minutes, rounded up.
constexpr int GtfsDauerMinuten(int sekunden) {
    return GtfsAnkunftMinute(sekunden);
}

// Whether a stop time's departure (seconds) lies a minute before its arrival, both on whole minutes: the
// form of a stop passed within a minute.
constexpr bool GtfsMinutenDurchfahrt(int ankunft, int abfahrt) {
    return ankunft % 60 == 0 && abfahrt == ankunft - 60;
}

// The feed's times and transfer times on these minutes (still in seconds, now whole minutes). A stop time
// may then leave a minute before it arrives; routers take the departure for boarding and the arrival for
// alighting, as the timetable system does.
void GtfsAufMinuten(TGtfsFeed& feed);

// A feed read (GtfsFeedLesen) and put on the minutes: how the reference router and the comparison see a
// feed, the same minutes the import gives the planner.
TGtfsFeed GtfsFeedInMinutenLesen(const std::string& ordner);
