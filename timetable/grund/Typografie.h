#pragma once
// Typography of footnote and note texts (Windows-1252).
#include <string>

// Inserts a blank after every ',' that is followed by a character other than a blank, a digit or the
// no-break space (160); a ',' at the very end gets nothing.
std::string KommaLeerzeichenEinfuegen(const std::string& text);

// Every '-' between two blanks, between '(' and a blank, or between a blank and ')' becomes the en dash
// (150); then every "Mo-Fr" that is neither preceded nor followed by a letter, digit, umlaut or 'ß'
// gets the en dash in place of its hyphen.
std::string GedankenstricheSetzen(const std::string& text);
