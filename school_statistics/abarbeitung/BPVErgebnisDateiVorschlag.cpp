#include "school_statistics/abarbeitung/BPVErgebnisDateiVorschlag.h"

std::string BPVErgebnisDateiVorschlag(const std::string& jobliste, const std::string& ergebnisDir) {
    const auto trenner = jobliste.find_last_of("\\/");
    const std::string ordner = trenner == std::string::npos ? std::string() : jobliste.substr(0, trenner + 1);
    std::string name = trenner == std::string::npos ? jobliste : jobliste.substr(trenner + 1);
    const auto punkt = name.rfind('.');
    if (punkt != std::string::npos) name.resize(punkt);
    if (name.rfind("Jobs_", 0) == 0) name.erase(0, 5);
    name = "Ergebnisse_" + name + ".csv";
    if (ergebnisDir.empty()) return ordner + name;
    const char letztes = ergebnisDir.back();
    return ergebnisDir + (letztes == '\\' || letztes == '/' ? "" : "\\") + name;
}
