#pragma once
// The maintenance tools over the whole timetable that the timetable window offers to the people who
// prepare the data: the stops whose transfer-line lists miss lines that serve them (ANSCHL.LST), and the
// transfer-line lists derived from the line network (UMSTMOGL.LST). Both scan the plans of the traffic-day
// types 1 to 3 whose validity text is not "XXX". The adjacency matrix is TAdjazenzMatrix::Erstellen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TGesamtfahrplan;
class THaltestellen;
class TLinienPlan;
class TLinienliste;

// Told before each scanned plan: its line name, a blank and its traffic-day type ("Fahrplan:").
using TPlanAnzeige = std::function<void(const std::string& text)>;

// Runs the work for every plan of the whole timetable that the tools use: each index entry with a line
// name and a traffic-day type of 1 to 3 whose plan exists and whose validity text is not "XXX". The plan
// is locked while it is worked on (released also when the work fails); pending window messages run after
// each index entry.
void WerkzeugPlaeneDurchlaufen(TGesamtfahrplan& gesamtfahrplan, const TPlanAnzeige& anzeige,
                               const std::function<void(const TLinienPlan&)>& arbeit);

// The folder the tools write their lists into: the program folder when a file can be created there,
// else the user's data folder of the program (created when missing). A text path ending with "\".
std::string WerkzeugAusgabeOrdner(const std::string& programmOrdner);

// One stop of the missing-transfers log: its number and the lines found missing in its list.
struct TFehlenderAnschluss {
    std::int32_t HSt = 0;
    std::vector<std::string> Linien;  // without direction letter, in the order found
};

struct TFehlendeAnschlusse {
    std::vector<TFehlenderAnschluss> Haltestellen;  // in the order first recorded
    int LinienAnzahl() const;
    // "<n> Linien auf <m> Haltestellen hinzugefügt."
    std::string ErgebnisText() const;
};

// Every row of every used plan whose stop (the row's first stop number) has a transfer-line list that
// lacks the plan's line (without direction letter) records that line for the stop once.
TFehlendeAnschlusse FehlendeAnschluesseSuchen(TGesamtfahrplan& gesamtfahrplan,
                                             const THaltestellen& haltestellen, const TPlanAnzeige& anzeige);

// The bytes of ANSCHL.LST: per stop its name in the DOS code page padded with blanks to 30 characters,
// the lines found joined by ",", two blanks and the stop's own transfer lines joined by ","; CR LF.
std::string AnschlussListeText(const TFehlendeAnschlusse& ergebnis, const THaltestellen& haltestellen);

// The transfer lines derived from the network: the neighbour entries of every trip of the used plans,
// then each stop's list anew from the lines that reach it between different neighbours (in the line
// list's order; a stop without such lines has none). The stop list in memory keeps the new lists; the
// whole stop list is written to the file (stop-list format, EInOutError naming the file on failure).
void UmstMoglAutomatischErmitteln(TGesamtfahrplan& gesamtfahrplan, THaltestellen& haltestellen,
                                  const TLinienliste* linienliste, const std::string& zielDatei,
                                  const TPlanAnzeige& anzeige);
