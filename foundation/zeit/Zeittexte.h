#pragma once
// Times of day and durations (hhmm integers) as the texts that windows and printouts show.
#include <string>

// The time as hours, separator and two-digit minutes. Hours above 23 lose 24 once unless
// stundenBehalten. With nachDIN5008 (the basic setting UhrzeitNachDIN5008) the separator is ':' and the
// hour has two digits ("07:05"), otherwise '.' and no leading zero ("7.05"). A negative value gets "-".
std::string UhrzeitZuText(int hhmm, bool stundenBehalten, bool nachDIN5008);

// A duration: "1 h 25 min", "2 h" without minutes, "45 min" without hours (" 5 min" below 10 minutes);
// hours above 23 lose 24 once; a negative value gets "-" in front.
std::string DauerZuText(int hhmm);
