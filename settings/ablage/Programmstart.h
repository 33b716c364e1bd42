#pragma once
// The start-up module: before any global object or window exists it makes the program folder the
// current folder and reads the edition's version data from Version.txt in that folder.
#include <filesystem>
#include <memory>
#include <string>

#include "settings/ablage/Versionsdaten.h"

// The program folder with a trailing "\"; data, help and system files are found from it.
extern std::string ProgrammVerzeichnis;
// The same folder: the target of an update and the default folder of the difference list.
extern std::string InstallVerzeichnis;
// "Quorada " + Versionsdaten->Schlussel: the application's title and the key part of the settings'
// registry path.
extern std::string ProgrammTitel;
// The version data loaded from ProgrammVerzeichnis + "Version.txt".
extern std::unique_ptr<TVersionsdaten> Versionsdaten;

// The folder of the running program file.
std::filesystem::path ProgrammOrdner();

// Once per run, before the global objects of the timetable system are created and the settings are
// loaded: makes the program folder the current folder, sets the folder globals, creates and loads
// Versionsdaten and sets ProgrammTitel. Tests pass the folder that stands for the program folder.
void StartOrdnerInitialisieren();
void StartOrdnerInitialisieren(const std::filesystem::path& programmOrdner);
// At the end of the run: frees Versionsdaten and empties the three global texts.
void StartOrdnerFreigeben();
