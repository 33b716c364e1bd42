#pragma once
// The suitability statistics of stop timetables ("HStPlanStat.csv"): one line per built timetable with
// its line, stop, the size of its route column and a grade 1 (fits the sheet well) to 6 (does not fit),
// for the standard formats from the route column, for the regional format (layout 5) from the departures.
#include <string>

class THaltestellenfahrplan;

// The header line for the layout of the timetable (layout 5 its own).
std::string StatistikKopf(const THaltestellenfahrplan& plan);
// One line of the statistics, values joined with ';'; with kopf the header line, a line break and the
// line.
std::string StatistikZeile(const THaltestellenfahrplan& plan, bool kopf);

// The grade as text "1".."6": route rows, route ways and the highest code letter printed ('-' none).
std::string EignungsnoteStandard(int kolonnenZeilen, int linienwege, char buchstabe);
// The grade as text "1".."6": route rows, departures in the window and the last code letter printed.
std::string EignungsnoteRegional(int kolonnenZeilen, int abfahrten, char buchstabe);
