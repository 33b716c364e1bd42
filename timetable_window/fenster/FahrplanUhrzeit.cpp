/*
 * Formats the tool-bar clock from the day fraction of a TDateTime, and tests typed characters for
 * opening the open dialog.
 */
#include "timetable_window/fenster/FahrplanUhrzeit.h"

#include <cmath>
#include <cstdio>

std::string FahrplanUhrzeitText(TDateTime jetzt) {
    const double tag = jetzt - std::floor(jetzt);
    // Rounding to whole seconds can give 86400 just before midnight; it is clamped to 23:59:59
    // instead.
    int sekunden = static_cast<int>(std::lround(tag * 86400.0));
    if (sekunden >= 86400) sekunden = 86399;
    const int h = sekunden / 3600;
    const int m = sekunden / 60 % 60;
    const int s = sekunden % 60;
    char text[48];
    // Hours 0 to 5 get the second notation, e.g. 05:59:59 becomes "05:59:59  29:59:59".
    if (h > 5)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d  %02d:%02d:%02d", h, m, s, h + 24, m, s);
    return text;
}

bool TasteOeffnetDialog(char zeichen) {
    const char c = zeichen >= 'a' && zeichen <= 'z' ? static_cast<char>(zeichen - 'a' + 'A') : zeichen;
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+';
}
