/*
 * Builds the offered result path from a job list's path. It strips the folder, the extension and a
 * leading "Jobs_", adds "Ergebnisse_" and ".csv", and places the name in the result folder, or in
 * the job list's folder when none is set.
 */
#include "school_statistics/abarbeitung/BPVErgebnisDateiVorschlag.h"

#include "foundation/system/Pfade.h"

std::string BPVErgebnisDateiVorschlag(const std::string& jobliste, const std::string& ergebnisDir) {
    const std::string ordner = OrdnerTeil(jobliste);
    std::string name = DateinameTeil(jobliste);
    name = name.substr(0, EndungsPunkt(name));
    if (name.rfind("Jobs_", 0) == 0) name.erase(0, 5);
    name = "Ergebnisse_" + name + ".csv";
    if (ergebnisDir.empty()) return ordner + name;
    const char letztes = ergebnisDir.back();
    // A backslash is inserted only when the folder does not already end in a backslash or slash.
    return ergebnisDir + (letztes == '\\' || letztes == '/' ? "" : "\\") + name;
}
