#pragma once
// The order of timetable-period keys ("2024", "2024/1", "J 2024", "S 2024", "W 2024", "W 23/24").
#include <string>

// The rank of a period kind within its year: '1' "A", '0' and 'J' "B", 'S' "C", '2' "D", 'W' "E",
// every other kind "Z".
char FahrplanperiodeRang(char art);

// Results of FahrplanperiodenVergleich.
constexpr int PeriodenGleich = 0;          // the same text
constexpr int PeriodeSpaeter = 1;          // a is the later period
constexpr int PeriodeFrueher = 2;          // a is the earlier period
constexpr int PeriodenUnvergleichbar = 3;  // no period key, or the same period in another spelling

// Compares two keys by year, then by the rank of their kinds; every error gives 3.
int FahrplanperiodenVergleich(const std::string& a, const std::string& b);
