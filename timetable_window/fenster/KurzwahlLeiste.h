#pragma once
// The quick-dial bar of the timetable window: 22 tool buttons and the 10 items of "&Kurzwahllinien",
// filled from the comma text of up to 22 line keys that all timetable windows share.
#include <string>
#include <vector>

class TMyStringList;

struct TKurzwahlKnopf {
    std::string Text;
    std::string Hinweis;
    bool Sichtbar = false;
};

struct TKurzwahlMenuEintrag {
    std::string Text;
    std::string Hinweis;
    bool Aktiv = false;
};

constexpr int KurzwahlKnopfAnzahl = 22;
constexpr int KurzwahlMenuAnzahl = 10;

// The buttons 0 to 21: a line shows its key without direction letter; the position after the last line
// shows ". . ." while fewer than 22 lines are set; the others are hidden.
std::vector<TKurzwahlKnopf> KurzwahlKnoepfe(const TMyStringList& linien);
// The menu items 0 to 9: "&1: 510H" ... "1&0: ..."; positions without a line show the accelerator alone
// and are disabled.
std::vector<TKurzwahlMenuEintrag> KurzwahlMenuEintraege(const TMyStringList& linien);
// The line of a position; empty when the position has none.
std::string KurzwahlLinie(const TMyStringList& linien, int position);
