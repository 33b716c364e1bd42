#pragma once
// The picture resources of operator logos. The program draws its logos itself: the operator logos of the
// sample timetable system and the info logo "INFOLINE", each plain (black on white) and coloured.
#include <QtGui/QImage>
#include <string>
#include <vector>

// The name + "LOGO" in upper case, + "FARBIG" for the coloured logo ("Abc" coloured gives
// "ABCLOGOFARBIG"); empty for an empty name or one that begins with "<" (such as "<kein Logo>").
std::string LogoRessourcenName(const std::string& name, bool farbig);

// The name of the info logo.
constexpr const char* InfoLogoName = "INFOLINE";
// The operator logos the program carries, by name, in alphabetical order.
const std::vector<std::string>& BetreiberLogoNamen();

// The picture of a resource name (LogoRessourcenName); a null image when the program has no such logo.
QImage LogoRessourceLaden(const std::string& ressourcenName);
