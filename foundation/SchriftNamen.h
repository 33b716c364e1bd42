#pragma once
// Font names of the system (the Windows fonts the printouts name) and the installed fonts that stand in
// for them on this platform. This is the one place where such names are mapped.
#include <QtCore/QString>
#include <string>
#include <vector>

// The face name under which Qt finds the font: Arial -> Liberation Sans, Times New Roman -> Liberation
// Serif, Courier New -> Liberation Mono (any letter case); other names are kept.
QString QtSchriftName(const std::string& name);

// The installed screen fonts as the font lists show them, sorted without regard to letter case: every
// installed family, and the Windows names above whose stand-in is installed. Empty without a GUI
// application, where no font list exists.
std::vector<std::string> AngeboteneSchriften();

// The position of the font in the list, comparing without regard to letter case; -1 when it is missing.
int SchriftPosition(const std::vector<std::string>& liste, const std::string& name);
