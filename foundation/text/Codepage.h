#pragma once
// Conversion between the DOS code page 850 and the Windows code page 1252 for the files that are kept in
// the DOS code page. Only 29 letters change: Ç ü é â ä à å ç è ì Ä Å É æ Æ ö ò ù Ö Ü ø Ø á ó ñ Ñ ß °
// and the no-break space; every other byte stays as it is in both directions.
#include <string>

std::string OemZuAnsi(const std::string& text);
std::string AnsiZuOem(const std::string& text);
