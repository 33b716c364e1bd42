#pragma once
// The transport mode of a line and the line classes that the fare and print code asks about. Each line
// name is first reduced to the line without its direction letter; modes come from the global line list
// (Linienliste), where a line it does not know (or no loaded list) is a city bus (11).
//
// Mode numbers used here: 1 U-Bahn, 2 S-Bahn, 3 A-Bahn, 4 R-Bahn, 5 Straßenbahn, 7 SchnellBus, 8 and 9
// ship and ferry, 11 StadtBus, 12 NachtBus, 14 Fußweg.
#include <array>
#include <string>
#include <string_view>

// Lines with the A15 supplement: a single placeholder, so that no real line matches.
extern const std::array<std::string_view, 1> A15ZuschlagLinien;
// Lines that need no ticket (the fare information skips them).
extern const std::array<std::string_view, 8> KostenloseLinien;

// The line list's VMITTEL of the line; 11 for a line the list does not know.
int LinienVerkehrsmittel(const std::string& linie);
bool IstNachtbusLinie(const std::string& linie);    // mode 12
bool IstFusswegLinie(const std::string& linie);     // mode 14
bool IstSchnellbusLinie(const std::string& linie);  // mode 7
bool IstRBahnLinie(const std::string& linie);       // mode 4
bool IstA15ZuschlagLinie(const std::string& linie);
bool IstKostenloseLinie(const std::string& linie);

// The letter of a mode (its high bit ignored): 1 "U", 2 "S", 3 "A", 4 "R", 5 "T", 8 and 9 "H", 14 "M",
// every other mode "B".
std::string VerkehrsmittelBuchstabe(int verkehrsmittel);
// The letter followed by "*" ("U*"); "**" for mode 0.
std::string VerkehrsmittelMuster(int verkehrsmittel);
// The first two characters when the second is "*" (already a pattern), else the pattern of the line's mode.
std::string LinienMuster(const std::string& linie);
// The line list's EXTLIN of the line, or the line without its direction letter when the list does not
// know it.
std::string ExterneLiniennummer(const std::string& linie);
