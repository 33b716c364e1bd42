/*
 * Writes the sample's footnote period list and its timetable-remark table. One period, with its
 * colour id and text, is saved into the list folder. One remark on a 520H trip at the harbour stop
 * is saved into the data folder, but only if the network has that stop. Networks without the stop
 * still get a saved, empty remark table.
 */
#include "tools/beispiel/BeispielFahrplanAnmerkungen.h"

#include <memory>
#include <stdexcept>

#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielSeitentabellen.h"

void PeriodenUndAnmerkungenSchreiben(const std::string& listen, const std::string& daten,
                                     const TBeispielNetz& netz) {
    TFussnotenPerioden perioden;
    auto periode = std::make_unique<TFussnotenPeriode>();
    periode->PER = BeispielSchulPeriode;
    periode->FARBEBG = BeispielPeriodenFarbId;
    periode->TEXT = "Schulzeit";
    perioden.Add(std::move(periode));
    perioden.SaveToFile(listen + TFussnotenPerioden::Dateiname);

    TFahrplanAnmerkungen anmerkungen;
    int hafen = 0;
    // Nummer throws std::logic_error for an unknown stop name, so a network without the harbour is
    // caught here rather than aborting the whole write.
    try {
        hafen = netz.Nummer("Ostermünde Hafen");
    } catch (const std::logic_error&) {
        hafen = 0;  // a generated network of another region
    }
    // Real stop numbers start at 1 because position 0 of the network's stop list is a placeholder,
    // so 0 can mark the missing stop.
    if (hafen > 0) {
        auto anmerkung = std::make_unique<TFahrplanAnmerkung>();
        anmerkung->Linie = "520H";
        anmerkung->HST = hafen;
        anmerkung->FPOS = 2;
        anmerkung->TEXT = "Anschluss an die Hafenfähre";
        anmerkungen.Add(std::move(anmerkung));
    }
    anmerkungen.SaveToFile(daten + TFahrplanAnmerkungen::Dateiname);
}
