#pragma once
// Line keys: a line name, optionally followed by a direction letter 'H' (outward) or 'R' (return).
#include <string>

// The key without a last capital 'H' or 'R'; any other key unchanged ("12h" stays "12h").
std::string LinieOhneRichtung(const std::string& linie);

// "H" or "R" when the last character, upper-cased, is one of them; otherwise empty.
std::string LinienRichtung(const std::string& linie);

// True when the key carries a direction letter (LinienRichtung is not empty).
bool LinieHatRichtung(const std::string& linie);

// The key of the opposite direction: the last letter swapped between H and R, keeping its case;
// a key without direction letter comes back unchanged.
std::string LinieGegenrichtung(const std::string& linie);
