/*
 * Reads every B line longer than five characters of the tariff information file into a line/text
 * entry, and finds a line's first entry by its exact name. No line is rejected or reported.
 */
#include "timetable/tarif/TarifInfoSonderlinien.h"

#include <memory>

#include "foundation/text/Codepage.h"
#include "timetable/tarif/TarifInfo.h"

void TSonderlinien::LoadFromFile(const std::string& dateiName) {
    Clear();
    const TTarifInfoDatei datei(dateiName);
    for (int i = 0; i < datei.Count(); ++i) {
        const std::string& zeile = datei.Zeile(i);
        if (zeile.size() <= 5 || zeile.front() != 'B') continue;
        // Drops the tag and its separator.
        const std::string rest = zeile.substr(2);
        auto eintrag = std::make_unique<TSonderlinie>();
        const std::size_t doppelpunkt = rest.find(':');
        // With a ":", the name is the text before it. The text runs from after the ":" to the next
        // ";" and is converted from OEM to ANSI, so "B:12:Hinweis;" gives "12" and "Hinweis".
        // Without a ";" the text stays empty.
        if (doppelpunkt != std::string::npos) {
            eintrag->Linie = rest.substr(0, doppelpunkt);
            const std::size_t semikolon = rest.find(';', doppelpunkt + 1);
            if (semikolon != std::string::npos)
                eintrag->Text = OemZuAnsi(rest.substr(doppelpunkt + 1, semikolon - doppelpunkt - 1));
        } else {
            // Without ":" or ";", the entry keeps an empty name but is still added.
            const std::size_t semikolon = rest.find(';');
            if (semikolon != std::string::npos) eintrag->Linie = rest.substr(0, semikolon);
        }
        Add(std::move(eintrag));
    }
}

int TSonderlinien::IndexOfSonderlinie(const std::string& linie) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->Linie == linie) return i;
    return -1;
}
