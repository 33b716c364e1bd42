#pragma once
// The hand-written GTFS feed of the tool tests (tests/tools/handfeed), drawn:
//
//            bus 1                          walk 2 min
//     A ─────────────── B ─────────────── C ~~~~~~~~~~~> E
//    Angerplatz         │ Brunnenstraße    Chausseehaus    Eichenhain
//                       │ change here takes 5 minutes
//               tram 2  │
//                       D Dorfkrug
//
//   bus 1 (route R1, Monday to Friday, not on 25.12.2026):
//     T1  A 08:00  B 08:10  C 08:20
//     T2  A 08:30  B 08:40  C 08:50   (no alighting at B)
//     T3  A 24:10  B 24:20  C 24:30   (past midnight of the service day)
//   tram 2 (route R2):
//     U1  B 08:12  D 08:30            U2  B 08:20  D 08:35
//     U3  B 08:45  D 09:00            (Monday to Friday)
//     U4  B 10:00  D 10:15            (Saturdays)
#include <string>

#include "foundation/system/Text1252.h"

// The feed's folder in this tree (UTF-8), from the build (qd_pfade in tests/CMakeLists.txt).
extern const char QdGtfsHandfeed[];

inline std::string HandFeedOrdner() {
    return Utf8ZuAnsi(QdGtfsHandfeed);
}
