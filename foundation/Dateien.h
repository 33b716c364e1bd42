#pragma once
// Whole-file reading and writing for the system's text and binary files. Errors raise EInOutError naming
// the file with the platform's reason ("Datei nicht gefunden", "Zugriff verweigert", ...).
#include <string>

// The reason of a failed file operation for an errno value.
std::string DateiFehlerGrund(int fehlerNummer);

// The whole file in one piece; dateiName is a system text path (resolved through DateiPfad).
std::string GanzeDateiLesen(const std::string& dateiName);

// Creates or overwrites the file with the bytes, through a temporary file beside it that replaces the
// file only when all bytes were written: a failed write leaves the old file as it was.
void GanzeDateiSchreiben(const std::string& dateiName, const std::string& inhalt);
