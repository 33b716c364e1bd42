#pragma once
// Font names of the system (the Windows fonts the printouts name) and the installed fonts that stand in
// for them on this platform. This is the one place where such names are mapped.
#include <QtCore/QString>
#include <string>

// The face name under which Qt finds the font: Arial -> Liberation Sans, Times New Roman -> Liberation
// Serif, Courier New -> Liberation Mono (any letter case); other names are kept.
QString QtSchriftName(const std::string& name);
