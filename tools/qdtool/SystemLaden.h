#pragma once
// A timetable-system folder loaded as the program loads it: the global objects created with
// GlobaleObjekteAnlegen, the settings at their defaults, the files read by the loader of the program start into them;
// freed with GlobaleObjekteFreigeben when the object goes. Each message of the loader goes to stderr
// ("Warnung: ..." or "Fehler: ...", its mark-up taken out, on one line) and is answered with "Ignorieren".
#include <string>
#include <vector>

#include "shell/start/FahrplansystemLader.h"

class TSystemLaden {
public:
    explicit TSystemLaden(const std::string& ordner);
    ~TSystemLaden();
    TSystemLaden(const TSystemLaden&) = delete;
    TSystemLaden& operator=(const TSystemLaden&) = delete;

    TStartLadeErgebnis Ergebnis;
    std::vector<std::string> Meldungen;  // the loader's messages as printed (line breaks as blanks), in order

private:
    std::string FAlterProgrammordner;
};
