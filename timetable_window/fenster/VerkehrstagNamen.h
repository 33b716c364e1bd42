#pragma once
// The names of the traffic-day types 0 to 6 as the settings keep them ("Montag bis Freitag", ..., and the
// short forms "Mo-Fr", ...), the settings' defaults when there are no settings.
#include <string>

class TErweiterteEinstellungen;

// Empty for a type outside 0 to 6.
std::string VerkehrstagName(int vtag, const TErweiterteEinstellungen* einstellungen);
std::string VerkehrstagKurzname(int vtag, const TErweiterteEinstellungen* einstellungen);
