#pragma once
// Three plain text files of a line timetable, each written as a list of lines saved in one go (CR LF,
// overwriting the file); errors of writing reach the caller as EInOutError:
//   DOSTextfahrplanSpeichern     the fixed-column text timetable in the DOS code page;
//   ReImportCSVSpeichern         the semicolon file from which the plan can be entered again;
//   BesetzungsfahrplanSpeichern  the semicolon timetable with a passenger count beside every time.
// The semicolon files are Windows-1252 like the plan's texts.
#include <string>

class TLinienPlan;
class TIntegerListList;
class TMyStringList;

// Row names from ZugeordneteHStNummer (zugeordneteNamen) or HStNummer; mitHaltepunkt appends the row's
// stopping-point letter.
void DOSTextfahrplanSpeichern(const TLinienPlan& plan, const std::string& datei, bool zugeordneteNamen,
                              bool mitHaltepunkt);
void ReImportCSVSpeichern(const TLinienPlan& plan, const std::string& datei);
// zahlen: list j - 1 holds the counts of trip j, its entry i - 1 the count at row i.
void BesetzungsfahrplanSpeichern(const TLinienPlan& plan, const std::string& datei,
                                 const TIntegerListList& zahlen);

// The lines of the three files (what the savers write).
TMyStringList DOSTextfahrplanZeilen(const TLinienPlan& plan, bool zugeordneteNamen, bool mitHaltepunkt);
TMyStringList ReImportCSVZeilen(const TLinienPlan& plan);
TMyStringList BesetzungsfahrplanZeilen(const TLinienPlan& plan, const TIntegerListList& zahlen);

// A valid time (0..3199) as two-digit hours, a blank and two-digit minutes (805 gives "08 05").
std::string ZeitMitLeerzeichen(int hhmm);
