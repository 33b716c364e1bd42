#pragma once
// How the main program calls the updater program: both programs read this one contract.
#include <string>

// The argument text of the updater: the archive's full path and the program folder (ending with "\"),
// each in double quotes, separated by one blank. Both go in the system's text form with "\" separators
// (a path of the save dialog, "/home/...", as "\home\..."), which the updater reads through DateiPfad.
std::string UpdaterArgumente(const std::string& archiv, const std::string& programmOrdner);

// The updater program of the program folder (a text path).
std::string UpdaterPfad(const std::string& programmOrdner);
// The main program file of the program folder (a text path; "\" is added unless the folder ends in "\"
// or ":").
std::string QuoradaProgrammPfad(const std::string& programmOrdner);
