#pragma once
// Texts of the favourite stops: the menu text of a favourite by its kind of display, and the accelerator
// prefix of the n-th favourite in the place chooser's menu.
#include <string>

class TMeineHaltestelle;
class THaltestellen;

// Kind 0: the stop part; 1: the description part; 2: stop part + "  (" + description part + ")" when there
// is a description; 3: description part + "  (" + stop part + ")", else the stop part. The stop part is
// the stop's long name, followed by " über " + the via stop's long name; the description part is the
// description in single quotes. Empty for a favourite without a positive stop number.
std::string FavoritMenuText(const TMeineHaltestelle& favorit, const THaltestellen& haltestellen);

// "&" + n + two blanks for n below 10, "&" + 'A' + (n - 10) + two blanks for 10 to 35, nothing from 36.
std::string FavoritMenuPraefix(int n);

// Name of the menu item of favourite n, and n read back from such a name (0 when it has no number).
std::string FavoritMenuName(int n);
int FavoritNummerAusName(const std::string& name);
