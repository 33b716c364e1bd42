#pragma once
// Transport modes of the timetable system and GTFS route types, both ways. Export writes the basic
// route types (0 tram, 1 underground, 2 rail, 3 bus, 4 ferry) and 109 for the S-Bahn; import also knows
// the extended types in their hundreds (rail 100-199, urban rail 400-499, bus 700-799, tram 900-999,
// water 1000-1099, 1200 ferry). What maps to nothing becomes the city bus.
#include <cstdint>

int GtfsLinienTyp(int verkehrsmittel);
std::uint8_t VerkehrsmittelAusGtfs(int routeType);
