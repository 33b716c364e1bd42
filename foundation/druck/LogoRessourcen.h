#pragma once
// The picture resources of the program. The program draws them itself: the logos (the fare association,
// the operators of the sample timetable system and of the stop-timetable presets, the transport modes
// BUS and BAHN, the product QUORADA and the info logo "INFOLINE"), each plain (black on white) and
// coloured; the WLAN sign of stop timetables ("WLAN128", "WLAN128FARBIG"); and the two corner pictures of
// the operator format of stop timetables ("WKJOBENRECHTSFARBIG", "WKJUNTENFARBIG").
#include <QtGui/QImage>
#include <string>
#include <vector>

// The name + "LOGO" in upper case, + "FARBIG" for the coloured logo ("Abc" coloured gives
// "ABCLOGOFARBIG"); empty for an empty name or one that begins with "<" (such as "<kein Logo>").
std::string LogoRessourcenName(const std::string& name, bool farbig);

// The name of the info logo.
constexpr const char* InfoLogoName = "INFOLINE";
// The operator logos of the sample timetable system, by name, in alphabetical order.
const std::vector<std::string>& BetreiberLogoNamen();
// Every logo the program carries for the left and right place of a stop timetable (association,
// operators, transport modes, product; not the info logo), by name, in alphabetical order regardless of
// letter case.
const std::vector<std::string>& LogoNamen();

// The resource names of the WLAN sign and of the corner pictures of the operator format.
constexpr const char* WlanRessource = "WLAN128";
constexpr const char* WlanRessourceFarbig = "WLAN128FARBIG";
constexpr const char* EckbildObenRechtsRessource = "WKJOBENRECHTSFARBIG";
constexpr const char* EckbildUntenRessource = "WKJUNTENFARBIG";

// The picture of a resource name (a logo by LogoRessourcenName, the WLAN sign or a corner picture); a
// null image when the program has no such resource. Names are compared exactly (upper case).
QImage LogoRessourceLaden(const std::string& ressourcenName);
