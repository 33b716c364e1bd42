#pragma once
// The quick-dial lines of the timetable window as the dialog "Kurzwahllinien" shows and reads them: line
// names, each optionally with direction letter H or R.
#include <string>

class TMyStringList;

// The lines joined by single blanks; a line holding a blank is wrapped in double quotes.
std::string KurzwahlLinienText(const TMyStringList& linien);

// The lines of an input: every blank becomes a comma, the text is read as comma text, every item is
// upper-cased letter by letter, and the empty items are removed ("112r, 113  5H" gives 112R, 113, 5H).
void KurzwahlLinienLesen(const std::string& text, TMyStringList& linien);
