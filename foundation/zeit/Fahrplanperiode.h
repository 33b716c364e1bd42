#pragma once
// Timetable-period keys such as "2024", "2024/1", "J 2024", "S 2024", "W 2024" and "W 23/24".
#include <string>

// The year of a period key, 0 for a key of no known shape or whose year part is no whole number.
int FahrplanperiodeJahr(const std::string& schluessel);

// The kind of a period key: '0' for a plain year, '1' or '2' for a year followed by "/1" or "/2",
// 'J', 'S' or 'W' for those keys, 'X' for anything else (also when the year is not above 0).
char FahrplanperiodeArt(const std::string& schluessel);

// The name of a period kind: "Jahresfahrplan", "Winter/Frühjahr", "Sommer/Herbst", "Sommerfahrplan",
// "Winterfahrplan", else "Fahrplan".
std::string FahrplanperiodeName(char art);
