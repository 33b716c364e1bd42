#pragma once
// The side files that the program reads at start and the sample has no content for: empty tables with
// their headers (footnote periods, complementary footnotes, timetable remarks, school days shown,
// information graphics), an empty support-point and stop-distance file, the break-point file with its
// header line only, and an empty special-character table.
#include <string>

void SeitendateienSchreiben(const std::string& ordner, const std::string& listen, const std::string& daten);
