#pragma once
// The cell entry of the line-timetable editor: one time or value of the grid, the caption that names
// what the cell holds, and where the small entry window stands beside the cell.
#include <string>

class TLinienPlan;

class TEditorZeitEingabeDaten {
public:
    TEditorZeitEingabeDaten() { Clear(); }
    // No value, caret behind the text.
    void Clear() {
        Wert = -1;
        AllesMarkieren = false;
    }
    void Assign(const TEditorZeitEingabeDaten& quelle) { *this = quelle; }
    bool operator==(const TEditorZeitEingabeDaten&) const = default;

    int Wert = -1;                // the time or value; -1 no value (empty cell)
    bool AllesMarkieren = false;  // the dialog opens with the whole text selected, else the caret behind it
};

// The text of the entry field for a value: empty for -1, else the decimal number.
std::string ZeitEingabeText(int wert);

// Reads the entry field: an empty text, or one that begins with ',' or '.', gives -1 (no value); any
// other text must be a whole number (the whole-number box naming "Zeit oder Wert" otherwise: false, wert
// left alone). No range is tested.
bool ZeitEingabeLesen(const std::string& text, int& wert);

// The caption of the entry for a cell: "Uhrzeit" for the traffic-day types 1 to 6; for the data plans of
// types 8 and 9 the data kind of the column: "Position" (1), "Zahlgrenze" (2), "Bereich" (3-6), "Zone"
// (7-10), "Ring" (11-14), "Kreis" (15-18), else "Wert"; "Wert" for any other type.
std::string ZeitEingabeTitel(int vtag, int datenart);
// The same for a trip (column) of the plan.
std::string ZeitEingabeTitel(const TLinienPlan& plan, int fahrt);

// The left edge of the entry window opened at x (the top right corner of the cell): x itself, or x minus
// the cell's and its own width when its right edge would lie beyond the screen's width.
int ZeitEingabeLinks(int x, int eigeneBreite, int zellenBreite, int bildschirmBreite);
