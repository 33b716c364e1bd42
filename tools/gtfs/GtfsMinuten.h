#pragma once
// The whole minutes a timetable system holds for the seconds of a GTFS feed, taken so that no change
// between two trips and no walk is ever shorter in minutes than the feed allows: an arrival is rounded up,
// a departure down, a transfer time or a walk up. A trip that passes a stop within one minute (arrival
// 08:05:30, departure 08:05:30) then arrives at 08:06 and leaves at 08:05: the only whole minutes at which
// alighting and boarding are both no earlier than the feed allows. The import writes such a stop as an
// arrival row and a departure row; the export writes it back as one stop time at the half minute between
// them (08:05:30), which these rules turn into the same two minutes again.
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

// The seconds of the one stop time that stands for a stop passed within a minute: the arrival minute
// (seconds, a whole minute) less half a minute, which rounds up to that arrival and down to the departure
// a minute before it.
constexpr int GtfsDurchfahrtSekunden(int ankunft) {
    return ankunft - 30;
}

// The feed's times and transfer times on these minutes (still in seconds, now whole minutes). A stop time
// may then leave a minute before it arrives; routers take the departure for boarding and the arrival for
// alighting, as the timetable system does.
void GtfsAufMinuten(TGtfsFeed& feed);

// A feed read (GtfsFeedLesen) and put on the minutes: how the reference router and the comparison see a
// feed, the same minutes the import gives the planner.
TGtfsFeed GtfsFeedInMinutenLesen(const std::string& ordner);
