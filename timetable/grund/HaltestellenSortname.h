#pragma once
// The sort key of a stop, which orders the stop chooser: prefixed names ("Bf. ", "U-") before all others,
// destination-display entries grouped, '!' and '*' entries after all letters and '?' entries last, accented
// letters folded, numbers padded to three digits, and the whole upper-cased as a search key.
#include <string>

// The key of a stop with this long name (GetLangname) and name kind (of its Name). Examples: 'Bf. Nordstadt'
// gives ' NORDSTADT', 'Linie 7' gives 'LINIE 007', the '^' entry '^U-Bahn' gives '^A^U BAHN'.
std::string HaltestellenSortierschluessel(const std::string& langname, int namensTyp);
