#pragma once
// The modal seam of the command-line tools: every message box of the system's readers and writers is
// written to stderr (in the terminal's character set) and answered with its default button, but never with
// "Wiederholen" (a failed step repeated with nobody to mend it would repeat forever): then with
// "Ignorieren", or without it with the button that stops; a box offering a choice is followed by the line
// "Antwort: <button>". Dialogs are answered with Cancel, so a tool never waits for a window.
#include <functional>
#include <string>

// Installs the handler for the rest of the run.
void KonsolenMeldungenInstallieren();

// The number of error messages (kind "Fehler") shown since the handler was installed.
int KonsolenFehlerAnzahl();

// Writes a system text (Windows-1252) to stdout or stderr in the terminal's character set
// (foundation/system/KonsolenText.h), followed by a line break.
void AusgabeZeile(const std::string& text);
void FehlerZeile(const std::string& text);

// Runs the body of a tool's main: its result, or 1 after an error of the system (its message) or any other
// exception ("Fehler: " and its text) was written to stderr.
int KonsolenLauf(const std::function<int()>& lauf);
