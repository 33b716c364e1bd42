#pragma once
// The stop names of the head of a stop timetable: the name as the head shows it, and the place of a stop
// name ("Nordstadt, Markt" lies in "Nordstadt").
#include <cstdint>
#include <string>

// Marker character dropped (clean-up mode 1), for rail lines (transport modes 1 to 4) also the rail prefix
// (mode 2), then a blank after every comma.
std::string HStNameFurKopf(const std::string& name, std::uint8_t verkehrsmittel);
// The part before the first comma that is not the last character, trimmed; the whole cleaned name when
// there is none.
std::string OrtsnameVorKomma(const std::string& name);
// The part before a comma that is not the last character, trimmed; else empty when the name has no rail
// prefix; else the name without its prefix up to its first blank that is not the last character, trimmed.
std::string OrtsnameKurz(const std::string& name);
