#pragma once
// The stop names that the timetable window copies to the clipboard: plain or long names, lines of a
// targets file, and the counting lines of mQuest with the minutes to the next marked stop.
#include <string>
#include <vector>

class TLinienPlan;

// The lines of the marked rows (the current row alone when none is marked): the search stop with
// umsteigeknoten, else the shown stop; its long name or name without leading control character; for the
// targets file "4;" + name + ";2;;" + the plan's external line name.
std::vector<std::string> HStNamenZeilen(const TLinienPlan& plan, const std::vector<int>& markierteZeilen,
                                        int aktuelleZeile, bool zieleDatei, bool langeNamen,
                                        bool umsteigeknoten);
// The short notice after copying the lines.
std::string HStNamenKopiertMeldung(const std::vector<std::string>& zeilen);

// The result of the mQuest lines: the lines, or the error that stops the copy.
struct TMQuestZeilen {
    std::vector<std::string> Zeilen;
    std::string Fehler;
};
// For each marked row r of the trip with the next marked row n: ";" + long name + " (jetzt d min)" with d
// the minutes from r to n, " (Ende)" for the last marked row or d = 0; a stop's arrival row before its
// departure row gives no line. A row without a valid time stops with an error; so does a next time
// earlier than the current one.
TMQuestZeilen MQuestZeilen(const TLinienPlan& plan, int fahrt, const std::vector<int>& markierteZeilen);
// The short notice after copying the mQuest lines.
std::string MQuestKopiertMeldung(const std::vector<std::string>& zeilen);
