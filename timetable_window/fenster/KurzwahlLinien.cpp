/*
 * Converts quick-dial lines between the list and the dialog text; reading treats blanks and commas
 * alike as separators.
 */
#include "timetable_window/fenster/KurzwahlLinien.h"

#include <algorithm>

#include "foundation/listen/MyStringList.h"
#include "foundation/text/Zeichenklassen.h"

std::string KurzwahlLinienText(const TMyStringList& linien) {
    return linien.GetSpaceText();
}

void KurzwahlLinienLesen(const std::string& text, TMyStringList& linien) {
    std::string komma = text;
    std::replace(komma.begin(), komma.end(), ' ', ',');
    linien.SetCommaText(komma);
    for (std::string& linie : linien) linie = AsciiGrossText(linie);
    // Runs backwards, so a deletion shifts no item still to be checked.
    for (int i = linien.Count() - 1; i >= 0; --i)
        if (linien[i].empty()) linien.Delete(i);
}
