#pragma once
// What the selective statistics compute besides the dialog: the time boxes (marking, ten-minute steps),
// the checks of the filter when it is taken over, the reading of the groups and the run that turns a
// result file into the statistics text.
#include <functional>
#include <optional>
#include <string>

class TBPVSelektiveStatistikDaten;

// Categories of the filter boxes: "<kein Filter>", "Haltestellen", "Schulen", "Gruppen".
constexpr int BPVFilterKategorien = 4;
std::string BPVFilterKategorieText(int kategorie);

// The time of a box shown as hours, "." and two-digit minutes (0 gives 0.00, 3200 gives 32.00).
std::string StatistikZeitText(int hhmm);
// A box is marked (shown bold) when its text reads as a time that differs from the unrestricted value
// (0 for the "from" boxes, 3200 for the "to" boxes).
bool ZeitMarkiert(const std::string& text, int unbeschraenkt);
// Ten minutes on, at most 3200; ten minutes back, 0 when the time is 0.10 or less.
int ZeitPlusZehn(int hhmm);
int ZeitMinusZehn(int hhmm);
// An arrow on a box's text: the time ten minutes on (hoch) or back; an unreadable text starts from the
// current time of day (hours 0 to 2 counted as 24 to 26). The result as StatistikZeitText.
std::string ZeitSchritt(const std::string& text, bool hoch);

// The questions of the take-over after the boxes were copied: the combination of departure-from and
// arrival-to, then an empty list for each chosen category. Each question offers "Abbrechen" and
// "Ignorieren"; false at the first "Abbrechen".
bool SelektiveStatistikPruefen(const TBPVSelektiveStatistikDaten& daten);

// Reads the group file into BPVGruppen when it exists; an error that ends the reading is shown in the
// error box about the group file and the run goes on with the groups read so far.
void StatistikGruppenLaden(const std::string& gruppenDatei);

// The run after the dialog: reads the result file (retry box), filters, computes the key figures and
// returns the statistics text; with no result at all it shows the box "Es wurden keine Jobergebnisse
// geladen. ..." and returns nothing. notiz is told the two steps ("Jobergebnisse werden geladen...",
// "Filter anwenden...") when given.
std::optional<std::string> StatistikTextErmitteln(const TBPVSelektiveStatistikDaten& daten,
                                                  const std::function<void(const std::string&)>& notiz = {});
