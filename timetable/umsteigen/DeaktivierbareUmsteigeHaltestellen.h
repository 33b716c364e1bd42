#pragma once
// The transfer stops that the user may switch off in the special wishes of a journey request: the lines
// tagged D of the tariff information file TARIFINF.LST.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class TDeaktivierbareUmsteigeHaltestelle {
public:
    std::int32_t HSt = 0;  // stop number
    std::string Text;      // shown next to the stop's name
};

class TDeaktivierbareUmsteigeHaltestellen : public TMyList<TDeaktivierbareUmsteigeHaltestelle> {
public:
    // Frees all entries and reads the D lines of the file: a line longer than 5 characters that begins
    // with "D" loses its first two characters; "<stop>:<text>;..." gives the stop and the text up to the
    // next ";" (DOS code page; empty without ";"), "<stop>;..." the stop with an empty text. A stop
    // number that is no whole number makes the load fail: after every good line has been added, one
    // EInOutError naming the file lists each bad line with its line number and the conversion message.
    // File errors raise EInOutError naming the file.
    void LoadFromFile(const std::string& dateiName);

    TDeaktivierbareUmsteigeHaltestelle* GetHaltestelle(int index) const { return Items(index); }
};
