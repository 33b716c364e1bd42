#pragma once
// Opening a file or an address through the shell, with a message when it cannot be done: the user is
// told what could not be opened, with the path as the system writes it or the address as it stands.
#include <string>

// The target as the user's system writes it: an address as it stands, a text path as the file system
// path it stands for (separators and letter case of the existing file).
std::string OeffnenZielText(const std::string& ziel);

// The message when the shell could not open the target; was names it ("Die Hilfedatei").
std::string OeffnenFehlerText(const std::string& was, const std::string& ziel);

// The shell's "open"; when it fails, the message above (kind "Fehler", OK). True when opened.
bool OeffnenMitMeldung(const std::string& ziel, const std::string& was);
