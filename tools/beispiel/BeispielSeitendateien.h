#pragma once
// The side files of the sample that the loader reads but the sample fills with nothing of its own yet:
// footnote periods, complementary footnotes and timetable remarks (empty tables with their headers),
// break points, support-point routes and stop distances (empty files), and the special-character file
// "SYSTEM\Qd.sch" (a table without symbols; the sample's own comes from BeispielSymbole.h), so that the whole
// system loads without a message.
#include <string>

// systemOrdner ends with "\"; listen and daten are its list and data folders.
void SeitendateienSchreiben(const std::string& systemOrdner, const std::string& listen, const std::string& daten);
