/*
 * Implements the list editors' search comparisons: matching a grid cell with mark-up, a plain
 * search from a start position, and the search-text history. Without grossKlein, the comparisons
 * run on Windows-1252 upper-case copies, and the positions found in those copies are applied to
 * the original text.
 */
#include "timetable_window/listen/ListenEditorSuche.h"

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"

bool SuchtextVergleichen(const std::string& zellText, const std::string& suchText, bool grossKlein,
                         bool ganzeZellen, std::string& markiert) {
    markiert.clear();
    if (suchText.empty()) return false;
    // Upper case keeps every character in its place, so positions found in it hold for the cell text.
    const std::string zelle = grossKlein ? zellText : AnsiGrossbuchstaben(zellText);
    const std::string such = grossKlein ? suchText : AnsiGrossbuchstaben(suchText);
    if (ganzeZellen) {
        // Both sides are compared as trimmed views, so without grossKlein a cell " ab " matches
        // the search "AB". The mark-up is built from the original cell text, not from its
        // upper-case copy.
        if (GetrimmtSicht(zelle) != GetrimmtSicht(such)) return false;
        markiert = "#BBB" + Getrimmt(zellText) + "#bbb";
        return true;
    }
    const std::size_t pos = zelle.find(such);
    if (pos == std::string::npos) return false;
    // Example without grossKlein: cell "Bahnhof", search "hof" becomes "HOF" and is found at 4 in
    // "BAHNHOF", giving "Bahn#BBBhof#bbb". Only the first occurrence is marked.
    markiert = zellText.substr(0, pos) + "#BBB" + zellText.substr(pos, such.size()) + "#bbb" +
               zellText.substr(pos + such.size());
    return true;
}

int TextSuchen(const std::string& text, const std::string& suchText, int ab, bool grossKlein) {
    // A start equal to the text's length is accepted; a non-empty search text then finds nothing
    // and -1 results.
    if (suchText.empty() || ab < 0 || static_cast<std::size_t>(ab) > text.size()) return -1;
    const std::size_t pos = grossKlein ? text.find(suchText, static_cast<std::size_t>(ab))
                                       : AnsiGrossbuchstaben(text).find(AnsiGrossbuchstaben(suchText),
                                                                        static_cast<std::size_t>(ab));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void SuchtextMerken(TMyStringList& historie, const std::string& text) {
    // Remove is called until it reports a negative index, so every copy of the text leaves the
    // history, not just the first.
    while (historie.Remove(text) >= 0) {
    }
    historie.Insert(0, text);
    while (historie.Count() > ListenEditorSuchHistorieMax) historie.Delete(historie.Count() - 1);
}
