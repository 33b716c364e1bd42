#pragma once
// The data of the updater's about box and the version text of the running program.
#include <string>

class TInfoData {
public:
    std::string KurzName;       // the big title
    std::string LangName;       // one-line description
    std::string Version;        // version text
    std::string RechteJahr;     // year of the rights line
    std::string RechteInhaber;  // holder of the rights line
    std::string Homepage;       // host name of the home page, without scheme

    void Clear();
    void Assign(const TInfoData& quelle);
};

// The rights line: "© " + year + " " + holder; without a year the holder alone.
std::string InfoRechteZeile(const TInfoData& daten);

// The version of the running program: four numbers joined by "." (major.minor.release.build). Linux program
// files carry no version resource, so these are the program's build constants.
std::string DateiversionLesen();
