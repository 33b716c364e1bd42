#pragma once
// The hand-built feed of a small town (tests/tools/echtfeed), made like a real one: trips of one route in
// both directions over the same stops, a route without direction_id, two platforms with a parent station
// and stops without one, footpaths only in transfers.txt (one of them one way only), waits at stops,
// service past midnight, first stops without alighting and last stops without boarding, and a transfer
// naming a stop the feed does not have (S_OST). Drawn (minutes between stops; ==== train, ---- bus or
// tram, .... walk):
//
//     DORF ====15==== HBF1 ====12==== HAFEN          RE3   hourly 05:30-23:30 and 24:30, back 05:45-
//                      :                                   23:45 and 24:45; waits 4 min at HBF1 (3 back)
//                      3 (both ways)
//                      :
//     bus 10:         HBF2 --4-- MARKT --3-- RATH --5-- PARK --6-- KLIN
//                      :.......7.....:       (waits 1 min before 9:00)
//     tram 20:  SIED --8-- MARKT --5-- SCHU --7-- BAD   (waits 2 min at MARKT)
//     N4:             HBF2 --6-- RATH --9-- SIED        (night bus, no direction_id)
//     walks:    PARK ..5..> BAD, BAD ..6..> PARK, KLIN <..4..> SCHU
//
//   bus 10 (route R10): every 20 min 06:00-19:40 and at 23:40 and 24:20 (Monday to Friday; Saturdays
//                       hourly 08:00-18:00), back from KLIN every 20 min 06:10-19:50 and at 24:40
//   tram 20 (R20):      every 15 min 06:05-21:05, back 06:00-21:00
//   N4 (R4):            from HBF2 at 23:50, 24:50, 25:50, back from SIED twenty minutes later
//   changes:            4 min at HBF1, 2 min at MARKT (same-stop transfers); elsewhere the system's
//                       default (3 min)
//   service WK:         Monday to Friday in 2026, not on 25.12., but on Saturday 26.12.
#include <string>

#include "foundation/system/Text1252.h"

// The feed's folder in this tree (UTF-8), from the build (qd_pfade in tests/CMakeLists.txt).
extern const char QdGtfsEchtfeed[];

inline std::string EchtFeedOrdner() {
    return Utf8ZuAnsi(QdGtfsEchtfeed);
}
