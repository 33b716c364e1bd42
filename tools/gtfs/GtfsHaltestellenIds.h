#pragma once
// The GTFS stop_id of the stops of a timetable system, as the export writes them and the query files name
// them: a stop's external id (HStID) when it is set and no other stop shares it, else its number.
#include <cstdint>
#include <string>
#include <unordered_map>

class THaltestellen;

// Stop number -> stop_id (UTF-8), for every stop of the list.
std::unordered_map<std::int32_t, std::string> HaltestellenIdsBilden(const THaltestellen& liste);

// stop_id (UTF-8) -> stop number, the reverse of HaltestellenIdsBilden.
std::unordered_map<std::string, std::int32_t> HaltestellenNachIdBilden(const THaltestellen& liste);
