#pragma once
// Checks of the times a line timetable's cells hold, for cell entry and before a save: a time is hhmm
// with minutes 00 to 59 and hours up to 31 (with or without its boarding or alighting mark), and along a
// trip the times do not run backwards.
#include <string>

class TLinienPlan;

// The error text for a time a cell cannot hold.
extern const char* const UngueltigeUhrzeitText;

// Whether a cell of a plan of traffic-day type vtag may hold wert: data plans (types 8 and 9, 0) any
// value; time plans an empty cell (-1 and other negative values are left alone), the destination mark
// 3201, and a time hhmm up to 31.59 whose minutes are 00 to 59, with or without its 10000, 20000 or
// 30000 mark.
bool ZellenZeitGueltig(int vtag, int wert);

// A cell of a plan: trip (column) and row, 1-based; 0/0 none.
struct TPlanZelle {
    int Fahrt = 0;
    int HSt = 0;
    bool Gefunden() const { return Fahrt > 0; }
};

// The first cell holding a time the plan's type does not allow (ZellenZeitGueltig), in trip order.
TPlanZelle ErsteUngueltigeZeit(const TLinienPlan& plan);
// The first cell of a time plan whose time lies before the trip's time at an earlier row (connection
// rows and cells without a time are passed over), in trip order.
TPlanZelle ErsteRueckwaertsZeit(const TLinienPlan& plan);

// Minutes of the operating day of a cell's time (its mark taken off); -1 for a cell without a time.
int ZellenMinuten(int wert);

// Whether a cell of a plan of type vtag may hold the value typed as text; otherwise an error box (a number
// beyond the cell's 16 bits, or a time no clock shows) and false.
bool ZellenWertPruefen(int vtag, const std::string& text, long long zahl);
