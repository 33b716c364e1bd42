#pragma once
// System texts (Windows-1252) written to a terminal: in the character set of the user's locale.
#include <string>
#include <string_view>

// The character set a console program writes in, from the locale variables (LC_ALL, LC_CTYPE, LANG, the
// first one set): Latin1 for a locale of ISO-8859-1, ISO-8859-15 ("@euro" included) or Windows-1252,
// else UTF-8 (also for "C" and "POSIX", whose terminals are UTF-8 today, as Qt assumes too).
enum class TKonsolenZeichensatz { Utf8, Latin1 };
TKonsolenZeichensatz KonsolenZeichensatz();
TKonsolenZeichensatz KonsolenZeichensatz(std::string_view locale);

// The text converted for the terminal: UTF-8, or the Windows-1252 bytes as they are for a Latin-1
// terminal (the euro sign and the few characters in 0x80-0x9F then show as that set has them).
std::string KonsolenText(std::string_view text);

// Writes the text and a line break to stdout or stderr (stderr after flushing stdout).
void KonsolenZeileAusgeben(std::string_view text, bool fehlerKanal);
