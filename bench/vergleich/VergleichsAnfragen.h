#pragma once
// The queries of the planner benchmark: random pairs of different stops served on the day, with departure
// times spread evenly over four parts of the day, drawn from a fixed seed so that every run (and every
// router) gets the same queries.
//
//   rush hour   06:00-08:59 and 16:00-18:59
//   day         09:00-15:59
//   evening     19:00-22:59
//   night       23:00-25:59 (times of the service day past midnight)
//
// Query i falls into part i mod 4; times are whole minutes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gtfs/RouterAbfragen.h"

struct TGtfsFeed;

// The stop ids of the feed that a stop time of a trip running on datum (YYYYMMDD) names, in first-seen
// order.
std::vector<std::string> BedienteHaltestellen(const TGtfsFeed& feed, int datum);

// anzahl queries over the stops (at least two), from the seed.
std::vector<TRouterAbfrage> VergleichsAnfragenZiehen(const std::vector<std::string>& haltestellen, int anzahl,
                                                     std::uint64_t saat);

// The part of the day of query i: "Hauptverkehrszeit", "Tag", "Abend", "Nacht".
const char* Tageszeitname(std::size_t i);
