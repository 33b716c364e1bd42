/*
 * Resets and copies the about-box data, builds its rights line, and gives the program version from
 * build constants.
 */
#include "updater/info/InfoData.h"

#include "settings/ablage/Hersteller.h"

void TInfoData::Clear() {
    *this = TInfoData();
}

void TInfoData::Assign(const TInfoData& quelle) {
    *this = quelle;
}

std::string InfoRechteZeile(const TInfoData& daten) {
    std::string zeile;
    // Example: year "2020" and holder "X" give "© 2020 X"; with no year the result is "X".
    if (!daten.RechteJahr.empty()) zeile = "© " + daten.RechteJahr + " ";
    return zeile + daten.RechteInhaber;
}

std::string DateiversionLesen() {
    return std::to_string(ProgrammVersionHaupt) + "." + std::to_string(ProgrammVersionNeben) + "." +
           std::to_string(ProgrammVersionRelease) + "." + std::to_string(ProgrammVersionBuild);
}
