/*
 * Implements the two lookups of the planner environment, each falling back to a default when its
 * table or value is missing.
 */
#include "planner/grund/PlanerUmgebung.h"

#include "settings/ablage/Programmstart.h"
#include "timetable/grund/QDSRecordTypen.h"

std::string TPlanerUmgebung::Geltungszeit() const {
    if (!VersionsGeltungszeit.empty()) return VersionsGeltungszeit;
    if (Versionsdaten) return Versionsdaten->Geltungszeit;
    return {};
}

std::string TPlanerUmgebung::SondertagName(int n) const {
    if (Sondertage) {
        for (int i = 0; i < Sondertage->Count(); ++i) {
            // Items that are not of type TQDSSondertag are skipped. The first one with STAG equal
            // to n wins.
            const auto* tag = dynamic_cast<const TQDSSondertag*>(Sondertage->Items(i));
            if (tag && tag->STAG == n) return tag->NAME;
        }
    }
    return "<Sondertag " + std::to_string(n) + ">";
}
