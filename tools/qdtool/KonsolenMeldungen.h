#pragma once
// The modal seam of the command-line tools: every message box of the system's readers and writers is
// written to stderr (in the terminal's character set, without the box's mark-up) and answered with its
// default button, but never with "Wiederholen" (a failed step repeated with nobody to mend it would repeat
// forever): then with "Ignorieren", or without it with the button that stops; a box offering a choice is
// followed by the line "Antwort: <button>". Dialogs are answered with Cancel, so a tool never waits for a
// window.
#include <functional>
#include <string>

class TSpecialCharacters;

// Installs the handler for the rest of the run.
void KonsolenMeldungenInstallieren();

// The number of error messages (kind "Fehler") shown since the handler was installed.
int KonsolenFehlerAnzahl();

// A message text as the console shows it: the mark-up the message box draws taken out (font styles,
// sub-script, colours; "#LBR" a line break; a symbol "#nnn" by the table's replacement text where it has
// one, else as written; foundation/druck/EnhString.h), every line break ("\r\n", "\r") a newline.
std::string KonsolenMeldungsText(const std::string& text, const TSpecialCharacters* tabelle = nullptr);

// Writes a system text (Windows-1252) to stdout or stderr in the terminal's character set
// (foundation/system/KonsolenText.h), followed by a line break.
void AusgabeZeile(const std::string& text);
void FehlerZeile(const std::string& text);

// Runs the body of a tool's main: its result, or 1 after an error of the system (its message, as
// KonsolenMeldungsText gives it) or any other exception ("Fehler: " and its text) was written to stderr.
int KonsolenLauf(const std::function<int()>& lauf);
