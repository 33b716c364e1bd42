#pragma once
// Paths of the system are texts with "\" as separator (Windows-1252). All file access turns them into
// filesystem paths through DateiPfad.
#include <filesystem>
#include <string>

// "\" and "/" separate; each component is converted to UTF-8 and an existing file or folder is found
// without regard to letter case. Components that do not exist are kept as given, so the result also
// names files that are about to be created.
std::filesystem::path DateiPfad(const std::string& textPfad);

// A filesystem path back to a system text with "\" separators.
std::string PfadZuText(const std::filesystem::path& pfad);

// A system text path as the user's system writes it, for messages (still Windows-1252): on Linux every
// "\" becomes "/".
std::string PfadFuerAnzeige(const std::string& textPfad);

// The parts of a text path, split at its last separator ("\" or "/"): the folder with that separator
// ("C:\Daten\" of "C:\Daten\Liste.csv"), empty when there is none; the file name behind it, the whole
// text when there is none; and the position of the extension's dot, the last "." of the file name (npos
// when the name has none; a dot in a folder name does not count).
std::string OrdnerTeil(const std::string& textPfad);
std::string DateinameTeil(const std::string& textPfad);
std::size_t EndungsPunkt(const std::string& textPfad);

bool DateiExistiert(const std::string& textPfad);
bool VerzeichnisExistiert(const std::string& textPfad);
