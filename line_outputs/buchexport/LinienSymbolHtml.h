#pragma once
// The symbol of a line on the online timetable pages, made of pictures of the site: a line with a picture
// of its own, else a left end, one letter picture per character and a right end in the line's colours.
#include <string>

// The symbol kind of a line-list symbol form: "Bahn" (1, 11), "Bus" (2, 12), "Schiff" (3, 13), else "Strab".
std::string LinienSymbolArt(int form);

// The picture tags of the symbol; empty when a character has no letter picture in the colour key (the
// caller then writes the name as text). farbName and textFarbName are colour names of the colour tables.
std::string LinienSymbolHtml(const std::string& art, const std::string& linie, const std::string& farbName,
                             bool invers, const std::string& textFarbName);
