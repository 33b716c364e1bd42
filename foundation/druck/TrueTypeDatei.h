#pragma once
// A check of a TrueType (sfnt) font file before the program adds it to its fonts: the header, the table
// directory, the tables a font cannot do without, and the check sums the format keeps of every table and
// of the whole file, so that a cut or otherwise damaged file is refused instead of half used.
#include <string>

// Empty when the bytes are a sound TrueType or OpenType font file; else why not, as a German phrase that
// follows a file name ("ist keine TrueType-Schrift", "ist beschädigt").
std::string TrueTypeFehler(const std::string& inhalt);
