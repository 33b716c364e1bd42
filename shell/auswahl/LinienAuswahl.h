#pragma once
// What the line chooser ("Öffnen", "Linien hinzufügen") decides without its window: its own list of the
// active lines, the order of the list view, the text of the line edit resolved into a line (by external
// name or alias, with a traffic-day type behind a blank), the edit text of a selection, and the lines
// whose timetables use given footnotes.
#include <cstdint>
#include <string>
#include <vector>

class TGesamtfahrplan;
class TIntegerList;
class TLinienliste;
class TLinienlisteRec;

// The chooser's data: the line in and out, the traffic-day type, the stop of the last stop filter and a
// text to put into the edit once.
class TLinieOffnenDaten {
public:
    void Clear() { *this = TLinieOffnenDaten(); }
    void Assign(const TLinieOffnenDaten& quelle) { *this = quelle; }

    std::string Linie;      // in: line to preselect; out: internal name, or "A,B,C" in multi-select use
    std::int32_t VTag = 0;  // in: day type behind the preselected line; out: the number typed behind the line
    std::int32_t HSt = 0;   // stop of the last stop filter, 0 none
    std::string Eingabe;    // in: put into the edit once, cursor behind it
};

// The active lines of the list, sorted by internal name (the records stay the list's).
std::vector<TLinienlisteRec*> EigeneLinienliste(const TLinienliste& liste);

// The line answers to the name: its external name equals it or its alias list holds it.
bool LinieHeisst(const TLinienlisteRec& linie, const std::string& name);

// The lines of the own list that answer to the name, in list order.
std::vector<TLinienlisteRec*> LinienMitNamen(const std::vector<TLinienlisteRec*>& eigene, const std::string& name);

// The lines of the own list whose internal name is in the set, in list order.
std::vector<TLinienlisteRec*> LinienAusNamen(const std::vector<TLinienlisteRec*>& eigene,
                                             const std::vector<std::string>& interneNamen);

// The order of the list view: the line-list comparison of the sorting (0 standard, 1 numeric,
// 2 alphabetic) times the sort sign.
int LinienVergleichen(int sortierung, int vorzeichen, const TLinienlisteRec* a, const TLinienlisteRec* b);

// The edit text of a selection: the internal names separated by commas, a single name with a leading "+".
std::string AuswahlText(const std::vector<std::string>& interneNamen);

// The line edit's text resolved on OK or double click.
struct TLinienTextErgebnis {
    enum TArt { Leer, Mehrdeutig, Angenommen };
    TArt Art = Leer;
    std::string Linie;                        // Angenommen: the line (internal name) or the text as it is
    std::int32_t VTag = 0;                    // Angenommen: the number typed behind a blank (single select)
    std::vector<TLinienlisteRec*> Kandidaten; // Mehrdeutig: the lines that answer to the text
};
TLinienTextErgebnis LinienTextAufloesen(const std::string& text, bool einzeln,
                                        const std::vector<TLinienlisteRec*>& eigene);

// The footnote numbers of the footnote filter: whole numbers separated by commas or blanks. False (and the
// list left empty) when anything else stands there.
bool FussnotenTextLesen(const std::string& text, TIntegerList& fussnoten);
// The numbers separated by blanks.
std::string FussnotenText(const TIntegerList& fussnoten);

// The lines (names without direction letter, each once, in the order of the store's index) whose stored
// timetables of the day types 1 to 3 use one of the footnotes: as the line footnote, a trip's footnote or
// a trip's attribute footnote, or a stop row's footnote (the low 16 bits of the row attribute). Temporary
// plans and plans whose external line name is "XXX" are passed over. The store is opened for reading when
// it is closed and closed again afterwards; every plan fetched is released, also on an error.
std::vector<std::string> LinienMitFussnoten(TGesamtfahrplan& gesamtfahrplan, const TIntegerList& fussnoten);
