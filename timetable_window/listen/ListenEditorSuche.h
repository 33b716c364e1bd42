#pragma once
// The text comparisons of the list editors' search: a grid cell against the search text, the text view's
// search, and the history of search texts that the search dialog keeps.
#include <string>

class TMyStringList;

// The most search texts the history keeps.
inline constexpr int ListenEditorSuchHistorieMax = 32;

// Compares a cell text with the search text. Without grossKlein both are compared in upper case
// (Windows-1252 letters, umlauts included). With ganzeZellen the cell matches when both, trimmed of
// surrounding blanks, are equal, and the marked text is "#BBB" + the trimmed cell text + "#bbb"; otherwise
// the cell matches when it contains the search text, and the marked text is the cell text with the first
// occurrence enclosed in "#BBB" and "#bbb". An empty search text matches nothing.
bool SuchtextVergleichen(const std::string& zellText, const std::string& suchText, bool grossKlein,
                         bool ganzeZellen, std::string& markiert);

// The position of the first occurrence of the search text in the text at or behind position ab
// (0-based), case-sensitive only with grossKlein; -1 when there is none (or the search text is empty).
int TextSuchen(const std::string& text, const std::string& suchText, int ab, bool grossKlein);

// Puts the text at the top of the history: removed wherever it stands, inserted first, the oldest cut
// off beyond ListenEditorSuchHistorieMax entries.
void SuchtextMerken(TMyStringList& historie, const std::string& text);
