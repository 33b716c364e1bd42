#pragma once
// The export of a survey trip list built from the whole timetable: "Fahrten.csv" (the trip list),
// "Mengen.csv" (equivalence groups per line, traffic-day type and time layer) and "Fussnoten.csv" (the
// footnotes of the trips) in the target folder, with the equivalence groups written into the store.
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"

class TFussnoten;
class TGesamtfahrplan;
class TQLMFahrtenliste;
class TQLMProtokoll;
struct TQLMFahrtenlisteOptionen;

// The excluded footnotes of their edit: integers separated by blanks or commas. False (the list
// untouched) when an item is no integer.
bool QLMNichtFussnotenLesen(const std::string& text, TIntegerList& fussnoten);
constexpr const char* QLMFussnotenFehlerText = "Fußnoten müssen ganze Zahlen sein.";

// The lines of "Mengen.csv" (header first) from the list, which is sorted with mode 3 for it.
TMyStringList QLMMengenZeilen(TQLMFahrtenliste& liste);
// The lines of "Fussnoten.csv" (header first): every footnote of the trips other than 0, ascending, with
// its text from the table (the built-in empty footnote for a number the table lacks or without a table).
TMyStringList QLMFussnotenZeilen(const TQLMFahrtenliste& liste, const TFussnoten* fussnoten);

// The whole export into the folder of the options (which must exist), logged line by line. False when
// the user stopped the build (files written before stay; the store is not written) or the groups could
// not be written into the store. File errors raise EInOutError naming the file.
bool QLMFahrtenlisteExportieren(TGesamtfahrplan& gesamtfahrplan, const TQLMFahrtenlisteOptionen& optionen,
                                const TFussnoten* fussnoten, TQLMProtokoll& protokoll);
