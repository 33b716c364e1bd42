/*
 * Checks the three footnote texts in field order and reads them only after all three pass, so a
 * refusal leaves daten untouched.
 */
#include "timetable_window/editor/EditorFahrtenZusammenfassenDaten.h"

#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"

TEingabeErgebnis FahrtenZusammenfassenUebernehmen(const std::string& fussnoteA, const std::string& fussnoteB,
                                                 const std::string& fussnoteNeu,
                                                 TEditorFahrtenZusammenfassenDaten& daten) {
    // The first bad field stops the check, and its position 1 to 3 is the focus code.
    if (!GanzeZahlPruefen(fussnoteA, "Fußnote 1")) return {false, 1};
    if (!GanzeZahlPruefen(fussnoteB, "Fußnote 2")) return {false, 2};
    if (!GanzeZahlPruefen(fussnoteNeu, "Neue Fußnote")) return {false, 3};
    GanzeZahlLesen(fussnoteA, daten.FussnoteA);
    GanzeZahlLesen(fussnoteB, daten.FussnoteB);
    GanzeZahlLesen(fussnoteNeu, daten.FussnoteNeu);
    return {true, 0};
}
