/*
 * Quotes one text by formatting a one-item list with GetSemicolonText.
 */
#include "survey/fahrten/QLMTextFelder.h"

#include "foundation/listen/MyStringList.h"

std::string QLMFeld(const std::string& text) {
    if (text.empty()) return text;
    TMyStringList eins;
    eins.Add(text);
    return eins.GetSemicolonText();
}
