#pragma once
// Font names of the system (the fonts that settings, printouts and windows name: Arial, Times New Roman,
// Wingdings, ...) and the installed fonts that stand in for them. This is the one place where such names are mapped: every font the
// program creates by name takes its face from QtSchriftName.
#include <QtCore/QString>
#include <string>
#include <vector>

// Face names of the program's own fonts in the program folder's "SYSTEM\": the two symbol fonts of the
// special-character table and the font of status marks and arrows that stands in for "Wingdings".
inline constexpr const char* SymbolSchriftName = "OPNV Symbole";      // SYSTEM\OPNVSY.TTF
inline constexpr const char* SymbolSchrift2Name = "OPNV Symbole 2";   // SYSTEM\OPNVSY2.TTF
inline constexpr const char* ZeichenSchriftName = "Quorada Zeichen";  // SYSTEM\QDZEICH.TTF

// The face name under which Qt finds the font (any letter case): Arial -> Liberation Sans, Times New Roman
// and Minion Web -> Liberation Serif, Courier New -> Liberation Mono, Arial Narrow and Nina -> DejaVu Sans
// Condensed, Verdana and MS Sans Serif -> DejaVu Sans, Wingdings -> the program's marks font; other names
// are kept.
QString QtSchriftName(const std::string& name);

// True when the font that stands in for the name is installed (a program font only after its install).
bool SchriftVorhanden(const std::string& name);

// The installed screen fonts as the font lists show them, sorted without regard to letter case: every
// installed family, and the names above whose stand-in is installed. Empty without a GUI
// application, where no font list exists.
std::vector<std::string> AngeboteneSchriften();

// The position of the font in the list, comparing without regard to letter case; -1 when it is missing.
int SchriftPosition(const std::vector<std::string>& liste, const std::string& name);
