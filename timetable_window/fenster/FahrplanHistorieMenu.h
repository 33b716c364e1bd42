#pragma once
// The items of the history menu "&Erneut öffnen" of the timetable window: newest plan first, numbered
// "&1: " to "1&0: ", the newest with Backspace; "(Leer)" disabled for an empty history.
#include <string>
#include <vector>

class TFahrplanHistory;

struct THistorieMenuEintrag {
    std::string Name;  // "MenuItemFahrplanHistoryRec" + index of the history entry
    std::string Text;
    std::string Hinweis;
    bool Aktiv = true;
    bool Ruecktaste = false;  // shortcut Backspace
    int Index = -1;           // the history entry, -1 for "(Leer)"
};

std::vector<THistorieMenuEintrag> HistorieMenuEintraege(const TFahrplanHistory& history);

// The short and long names of a traffic-day type in the history ("T" and "Tarifdaten" for 8 and 9).
std::string HistorieVTagKurz(int vtag);
std::string HistorieVTagLang(int vtag);
