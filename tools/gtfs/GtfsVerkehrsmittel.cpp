/*
 * Maps the timetable system's transport modes to GTFS route types for export, and route types back
 * to modes for import. Exact codes are matched first, then ranges by the hundred.
 */
#include "tools/gtfs/GtfsVerkehrsmittel.h"

#include "timetable/grund/VerkehrsmittelCodes.h"

int GtfsLinienTyp(int verkehrsmittel) {
    switch (verkehrsmittel) {
        case vmUBahn: return 1;
        // The S-Bahn is written as 109, so that import maps it back to the S-Bahn rather than to
        // the 100-199 rail range.
        case vmSBahn: return 109;
        case vmABahn:
        case vmRBahn: return 2;
        case vmStrassenbahn: return 0;
        case vmSchiff:
        case vmHafenfaehre: return 4;
        default: return 3;
    }
}

std::uint8_t VerkehrsmittelAusGtfs(int routeType) {
    switch (routeType) {
        case 0: return vmStrassenbahn;
        case 1: return vmUBahn;
        case 2: return vmRBahn;
        case 4: return vmSchiff;
        case 109: return vmSBahn;
        case 1200: return vmHafenfaehre;
        default: break;
    }
    // Only codes the switch did not match reach these ranges. For example, 109 was already the
    // S-Bahn, while 150 becomes rail here. A code in 700-799 or any other code falls through to
    // the city bus.
    if (routeType >= 100 && routeType < 200) return vmRBahn;
    if (routeType >= 400 && routeType < 500) return vmUBahn;
    if (routeType >= 900 && routeType < 1000) return vmStrassenbahn;
    if (routeType >= 1000 && routeType < 1100) return vmSchiff;
    return vmStadtBus;
}
