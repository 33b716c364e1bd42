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

bool DateiExistiert(const std::string& textPfad);
bool VerzeichnisExistiert(const std::string& textPfad);
