#pragma once
// Checks of user input. The Ist... routines answer silently; the ...Pruefen routines show the platform's
// plain box (text as it stands, one OK button) through the modal seam when the answer is false.
#include <string>

#include "foundation/text/Formateinstellungen.h"

// False for an empty text; else true when the text reads as a signed 32-bit integer.
bool IstGanzeZahl(const std::string& text);
// Error box "Ungültige Eingabe für <feld>:\r\r'<text>' ist keine ganze Zahl." when false.
bool GanzeZahlPruefen(const std::string& text, const std::string& feldName);

// True when the text reads as a date in the program's format (d.m.yyyy).
bool IstDatum(const std::string& text);
// Error box "Ungültige Eingabe für <feld>:\r\r'<text>' ist keine gültige Datumsangabe." when false.
bool DatumPruefen(const std::string& text, const std::string& feldName);
// True when the text reads as a date with the given format settings.
bool IstDatumMitFormat(const std::string& text, const TFormatEinstellungen& format);

// True when the text reads as a floating-point number with a decimal comma.
bool IstGleitkommazahl(const std::string& text);
// Error box "Ungültige Eingabe für <feld>:\r\r'<text>' ist keine Gleitkommazahl." when false.
bool GleitkommazahlPruefen(const std::string& text, const std::string& feldName);

// True when UhrzeitLesen reports no error.
bool IstUhrzeit(const std::string& text);
// Warning box "Ungültige Eingabe für <feld>." when false.
bool UhrzeitPruefen(const std::string& text, const std::string& feldName);
