#pragma once
// The picture resources of operator logos.
#include <string>

// The name + "LOGO" in upper case, + "FARBIG" for the coloured logo ("Abc" coloured gives
// "ABCLOGOFARBIG"); empty for an empty name or one that begins with "<" (such as "<kein Logo>").
std::string LogoRessourcenName(const std::string& name, bool farbig);
