// A generated network as one comparable text: every stop with its place, every line's route, run times
// and special trips. Two networks are the same when their texts are.
#pragma once

#include <string>

#include "tools/beispiel/BeispielNetz.h"

inline std::string BeispielNetzText(const TBeispielNetz& netz) {
    std::string text;
    for (const TBeispielHaltestelle& h : netz.Haltestellen)
        text += h.Name + "@" + std::to_string(h.X) + "," + std::to_string(h.Y) + ";";
    for (const TBeispielLinie& l : netz.Linien) {
        text += "\n" + l.Name + ":";
        for (int nr : l.Route) text += std::to_string(nr) + " ";
        for (int m : l.Fahrzeiten) text += std::to_string(m) + " ";
        for (const TBeispielSonderfahrt& f : l.Sonderfahrten)
            text += std::to_string(f.VTag) + f.Richtung + std::to_string(f.Abfahrt) + " ";
    }
    return text;
}
