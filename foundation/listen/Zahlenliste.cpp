#include "foundation/listen/Zahlenliste.h"

#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"

void ZahlenlisteMitBereichenLesen(const std::string& text, TIntegerList& liste) {
    // Mark the ranges, from the second-last character down to the second, so that each insertion leaves
    // the characters still to be looked at in place.
    std::string s = text;
    const std::string marke = " " + std::to_string(BereichsMarke) + " ";
    for (std::size_t i = s.size() >= 2 ? s.size() - 2 : 0; i >= 1 && i + 1 < s.size(); --i) {
        if (s[i] == '-' && s[i - 1] != ' ' && s[i + 1] != ' ') s.replace(i, 1, marke);
    }
    liste.SetSpaceText(s);

    // Expand the markers from the second-last entry down to the second.
    std::vector<std::int32_t> werte = liste.Werte();
    bool erweitert = false;
    for (std::size_t i = werte.size() >= 2 ? werte.size() - 2 : 0; i >= 1 && i + 1 < werte.size(); --i) {
        if (werte[i] != BereichsMarke) continue;
        const std::int64_t a = werte[i - 1];
        const std::int64_t b = werte[i + 1];
        if (b - a - 1 > MaxBereichsGroesse)
            throw EConvertError("'" + std::to_string(a) + "-" + std::to_string(b) +
                                "' ist kein gültiger Bereich");
        std::vector<std::int32_t> bereich;
        for (std::int64_t v = a + 1; v < b; ++v) bereich.push_back(static_cast<std::int32_t>(v));
        werte.erase(werte.begin() + static_cast<std::ptrdiff_t>(i));
        werte.insert(werte.begin() + static_cast<std::ptrdiff_t>(i), bereich.begin(), bereich.end());
        erweitert = true;
    }
    if (!erweitert) return;
    liste.Clear();
    liste.AddValues(werte);
}
