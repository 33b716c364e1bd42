#pragma once
// The special lines of the tariff information file (B lines of TARIFINF.LST) that the user may exclude
// in the special wishes of a journey request: "B:<line>:<text>;" or "B:<line>;".
#include <string>

#include "foundation/listen/MyList.h"

class TSonderlinie {
public:
    std::string Linie;  // line name as written
    std::string Text;   // shown after the line name, may be empty
};

class TSonderlinien : public TMyList<TSonderlinie> {
public:
    // Frees all entries and reads the B lines longer than 5 characters, in file order. After the tag and
    // its separator: with a ":", the line is the text before the first ":" and the text the part after it
    // up to the next ";" (DOS code page; empty without ";"); without ":", the line is the text before the
    // first ";", empty when there is none. File errors raise EInOutError naming the file.
    void LoadFromFile(const std::string& dateiName);

    // The first entry whose line equals the name exactly, -1 if none.
    int IndexOfSonderlinie(const std::string& linie) const;
};
