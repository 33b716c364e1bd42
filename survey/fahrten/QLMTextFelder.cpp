#include "survey/fahrten/QLMTextFelder.h"

#include "foundation/listen/MyStringList.h"

std::string QLMFeld(const std::string& text) {
    if (text.empty()) return text;
    TMyStringList eins;
    eins.Add(text);
    return eins.GetSemicolonText();
}

std::string QLMZeilentext(const TMyStringList& zeilen) {
    std::string text;
    for (int i = 0; i < zeilen.Count(); ++i) text += zeilen[i] + "\r\n";
    return text;
}
