/*
 * Applies the nearby-stop confirmation rules to a place's list of nearby stops. Pre-ticking
 * compares each slot's walking minutes against slot 0, line names are padded for their labels, and
 * after OK the list is rebuilt from the ticked slots.
 */
#include "shell/auswahl/StrHStAuswahl.h"

#include "timetable/haltestellen/Ort.h"

bool StrHStVorangekreuzt(const TOrt& ort, int slot) {
    if (slot < 0 || slot >= ort.Haltestellen.Count()) return false;
    const TOrtsHaltestelle* h = ort.Haltestellen.GetItem(slot);
    if (!h || h->Nummer == 0) return false;
    if (slot == 0) return true;
    // Relative to the first stop: if slot 0 needs 3 minutes, a slot with 8 minutes is ticked (8 <
    // 9) and one with 9 is not.
    return h->Fussweg < ort.Haltestellen.GetItem(0)->Fussweg + 6;
}

std::string LinienNameZentrieren(const std::string& text) {
    if (text.size() == 1) return "  " + text + "  ";
    if (text.size() == 2) return " " + text + " ";
    return text;
}

void StrHStUebernehmen(TOrt& ort, const std::array<bool, 6>& angekreuzt) {
    TOrtsHaltestellen neu;
    // Only the first six slots are looked at, so any stop behind slot 5 is dropped along with the
    // unticked ones.
    for (int i = 0; i < ort.Haltestellen.Count() && i < 6; ++i) {
        if (!angekreuzt[static_cast<std::size_t>(i)]) continue;
        auto kopie = std::make_unique<TOrtsHaltestelle>();
        kopie->Assign(*ort.Haltestellen.GetItem(i));
        neu.Add(std::move(kopie));
    }
    // The place's list takes the rebuilt list, which holds only the ticked slots in their old
    // order.
    ort.Haltestellen.Assign(&neu);
}

std::string StrHStFusswegText(int minuten, const std::string& kennzeichen) {
    std::string text;
    if (minuten > 0) text = "(" + std::to_string(minuten) + " min Fußweg)    ";
    return text + kennzeichen;
}
