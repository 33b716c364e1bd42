#pragma once
// The three footnote numbers of the command "Fahrten zusammenfassen": the trips of footnotes 1 and 2 are
// merged into trips with the new footnote.
#include <string>

#include "timetable_window/editor/EingabeErgebnis.h"

class TEditorFahrtenZusammenfassenDaten {
public:
    TEditorFahrtenZusammenfassenDaten() { Clear(); }
    void Clear() {
        FussnoteA = 0;
        FussnoteB = 0;
        FussnoteNeu = 0;
    }
    void Assign(const TEditorFahrtenZusammenfassenDaten& quelle) { *this = quelle; }
    bool operator==(const TEditorFahrtenZusammenfassenDaten&) const = default;

    int FussnoteA = 0;    // footnote 1
    int FussnoteB = 0;    // footnote 2
    int FussnoteNeu = 0;  // the new footnote
};

// The checks of OK: each of the three fields must be a whole number ("Fußnote 1", "Fußnote 2", "Neue
// Fußnote", in that order; an empty field is refused); no range or table test. Refused: focus code 1, 2
// or 3 of the field; taken over: the three numbers.
TEingabeErgebnis FahrtenZusammenfassenUebernehmen(const std::string& fussnoteA, const std::string& fussnoteB,
                                                 const std::string& fussnoteNeu,
                                                 TEditorFahrtenZusammenfassenDaten& daten);
