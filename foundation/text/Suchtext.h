#pragma once
// The search key of stop and place names: what the user types and the names in the lists are compared
// in this form.
#include <string>

// Character by character: ',' and '-' become blanks; ß becomes one S; á â å æ become A, ç C, é E, ñ N,
// ó ø O; ä ö ü become Ä Ö Ü; a-z become A-Z. Every other character stays (è, à, Ä, ...).
std::string SuchtextNormalisieren(const std::string& text);
