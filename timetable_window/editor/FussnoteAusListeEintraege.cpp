/*
 * Builds the footnote chooser's items with the fixed item for 0 first. It also finds which item to
 * preselect for a given footnote number.
 */
#include "timetable_window/editor/FussnoteAusListeEintraege.h"

#include "timetable/fussnoten/Fussnoten.h"

std::vector<TNummerEintrag> FussnoteAusListeEintraege(const TFussnoten* fussnoten) {
    std::vector<TNummerEintrag> eintraege{{0, "0: <keine Fußnote>"}};
    // Without a table, only the 0 item is offered.
    if (!fussnoten) return eintraege;
    for (int i = 0; i < fussnoten->Count(); ++i) {
        const TFussnote* f = fussnoten->GetFussnote(i);
        eintraege.push_back({f->FN, std::to_string(f->FN) + ": " + f->TEXT});
    }
    return eintraege;
}

int FussnoteAusListeVorauswahl(const std::vector<TNummerEintrag>& eintraege, int nummer) {
    if (nummer == 0) return eintraege.empty() ? -1 : 0;
    // The search starts past the fixed 0 item; with duplicate numbers, the first match wins.
    for (std::size_t i = 1; i < eintraege.size(); ++i)
        if (eintraege[i].Nummer == nummer) return static_cast<int>(i);
    return -1;
}
