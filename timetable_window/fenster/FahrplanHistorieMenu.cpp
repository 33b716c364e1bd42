/*
 * Turns the timetable history into the items of the reopen menu and supplies the traffic-day names
 * used in their captions. The history is walked from its last entry to its first, so the newest
 * plan is listed first. Each item keeps its history index in Name and Index, so a chosen item
 * leads back to its entry.
 */
#include "timetable_window/fenster/FahrplanHistorieMenu.h"

#include "settings/ablage/FahrplanHistory.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

// Types 1 to 6 use the configured names, 8 and 9 mean tariff data, and any other type gives an
// empty name.
std::string HistorieVTagKurz(int vtag) {
    if (vtag >= 1 && vtag <= 6) return VerkehrstagKurzname(vtag, ErweiterteEinstellungen);
    if (vtag == 8 || vtag == 9) return "T";
    return {};
}

std::string HistorieVTagLang(int vtag) {
    if (vtag >= 1 && vtag <= 6) return VerkehrstagName(vtag, ErweiterteEinstellungen);
    if (vtag == 8 || vtag == 9) return "Tarifdaten";
    return {};
}

std::vector<THistorieMenuEintrag> HistorieMenuEintraege(const TFahrplanHistory& history) {
    std::vector<THistorieMenuEintrag> eintraege;
    if (history.Count() == 0) {
        THistorieMenuEintrag leer;
        leer.Name = "MenuItemFahrplanHistoryRec0";
        leer.Text = "(Leer)";
        leer.Hinweis = "Enthält eine Liste der zuletzt geöffneten Fahrpläne";
        leer.Aktiv = false;
        eintraege.push_back(leer);
        return eintraege;
    }
    int i = 1;
    // i counts menu positions from 1 while index runs backwards through the history.
    for (int index = history.Count() - 1; index >= 0; --index, ++i) {
        const TFahrplanHistoryRec* rec = history.GetItem(index);
        const std::string linie = LinieOhneRichtung(rec->Linie) + " " + LinienRichtung(rec->Linie);
        // Positions 1 to 9 get "&1: " to "&9: ", position 10 gets "1&0: ", and position 11 onwards
        // gets no prefix.
        const std::string praefix = i <= 9 ? "&" + std::to_string(i) + ": " : i == 10 ? "1&0: " : "";
        THistorieMenuEintrag e;
        e.Name = "MenuItemFahrplanHistoryRec" + std::to_string(index);
        e.Text = praefix + "Linie " + linie + ", " + HistorieVTagKurz(rec->VTag);
        e.Hinweis = "Öffnet den Fahrplan der Linie " + linie + " (" + HistorieVTagLang(rec->VTag) + ")";
        // Only the first item, the newest plan, gets Backspace.
        e.Ruecktaste = i == 1;
        e.Index = index;
        eintraege.push_back(e);
    }
    return eintraege;
}
