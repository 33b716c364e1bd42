#pragma once
// Route texts of line timetables mark their main stops as '@' + name + '\'.
#include <string>

// The short route: the first marked name and, when a second marked name follows, " - " and that name.
// A text without '@' and without '\' comes back unchanged.
std::string KurzverlaufAusVerlauf(const std::string& verlauf);
