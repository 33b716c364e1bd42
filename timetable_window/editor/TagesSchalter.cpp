/*
 * Keeps the ticked state of the day dialog's 19 slots in an array indexed 1 to 19 and moves it to
 * and from a special-day set through the slot-to-number mapping. The free functions build captions
 * and list items from the special-day table and accept a null table.
 */
#include "timetable_window/editor/TagesSchalter.h"

#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/kalender/Sondertage.h"

bool TTagesSchalter::An(int slot) const {
    return slot >= 1 && slot <= TagesSchalterAnzahl && FAn[static_cast<std::size_t>(slot)];
}

void TTagesSchalter::Setzen(int slot, bool an) {
    if (slot < 1 || slot > TagesSchalterAnzahl) return;
    // Ticking a weekday clears all of slots 1-7 before the chosen one is set, so at most one
    // weekday is on; unticking touches only that slot.
    if (an && IstWochentag(slot))
        for (int s = WochentagSchalter.Erster; s < WochentagSchalter.Erster + WochentagSchalter.Anzahl; ++s)
            FAn[static_cast<std::size_t>(s)] = false;
    FAn[static_cast<std::size_t>(slot)] = an;
}

void TTagesSchalter::SondertageSetzen(const TSondertagesatz& satz, const TSondertagZuordnung& zuordnung) {
    // n runs from 1 to Count()-1, and every slot is scanned for each n, so two slots mapped to one
    // number both follow it; a weekday ticked here still clears the other weekdays through Setzen.
    for (int n = 1; n < satz.Count(); ++n)
        for (int slot = 1; slot <= TagesSchalterAnzahl; ++slot)
            if (zuordnung[static_cast<std::size_t>(slot)] == n)
                Setzen(slot, satz.SondertagWert(n) == TSondertagesatz::kGilt);
}

void TTagesSchalter::SondertageHolen(TSondertagesatz& satz, const TSondertagZuordnung& zuordnung) const {
    for (int n = 1; n < satz.Count(); ++n)
        for (int slot = 1; slot <= TagesSchalterAnzahl; ++slot)
            if (zuordnung[static_cast<std::size_t>(slot)] == n)
                satz.SetWert(n, An(slot) ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht);
}

void SondertagesatzFurTabelle(TSondertagesatz& satz, const TSondertage* tabelle) {
    // Only an empty set is touched, and only when there is a table; the single write puts an
    // undefined value at the highest STAG found, e.g. 5.
    if (satz.Count() > 0 || !tabelle) return;
    int hoechste = 0;
    for (int i = 0; i < tabelle->Count(); ++i) hoechste = std::max(hoechste, tabelle->Items(i)->STAG);
    if (hoechste > 0) satz.SetWert(hoechste, TSondertagesatz::kUndefiniert);
}

std::string TagesSchalterText(int slot, const TSondertagZuordnung& zuordnung, const TSondertage* tabelle) {
    if (slot < 1 || slot > TagesSchalterAnzahl) return {};
    const int n = zuordnung[static_cast<std::size_t>(slot)];
    // A slot mapped to 0 gets no caption; without a table the caption shows the number, e.g.
    // "<Sondertag 3>".
    if (n == 0) return {};
    return tabelle ? tabelle->Name(n) : "<Sondertag " + std::to_string(n) + ">";
}

std::vector<TNummerEintrag> SondertagAuswahlEintraege(const TSondertage* tabelle) {
    std::vector<TNummerEintrag> eintraege{{0, "<keiner>"}};
    if (!tabelle) return eintraege;
    for (int i = 0; i < tabelle->Count(); ++i)
        eintraege.push_back({tabelle->Items(i)->STAG, tabelle->Items(i)->NAME});
    return eintraege;
}
