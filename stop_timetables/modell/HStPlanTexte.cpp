/*
 * Maps transport modes, trip-type codes, day types and footnotes to the texts and lists a stop
 * timetable prints. None of these functions keeps state; FolgetagVerkehrstage writes its result
 * into the caller's list, and the others return strings or characters.
 */
#include "stop_timetables/modell/HStPlanTexte.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/listen/IntegerList.h"
#include "timetable/darstellung/SymbolTexte.h"

std::string FahrzeugWort(std::uint8_t verkehrsmittel) {
    if (verkehrsmittel >= 1 && verkehrsmittel <= 5) return "Zug";
    if (verkehrsmittel == 8 || verkehrsmittel == 9) return "Schiff";
    return "Bus";
}

// Example: 'I' prints as 'J', 'N' as 'P', 'Y' as 'a' and 'n' as 'a' + 21 = 'v'. The last range
// also takes the non-letter characters between 'Z' and 'a'.
char AnzeigeBuchstabe(char code) {
    if (code >= 'A' && code <= 'H') return code;
    if (code >= 'I' && code <= 'M') return static_cast<char>(code + 1);
    if (code >= 'N' && code <= 'X') return static_cast<char>(code + 2);
    if (code >= 'Y' && code <= 'n') return static_cast<char>('a' + (code - 'Y'));
    return '?';
}

void FolgetagVerkehrstage(int verkehrstag, int uebertragungsart, TIntegerList& liste) {
    // Cleared first, so the list never keeps values from an earlier call.
    liste.Clear();
    if (uebertragungsart == 1) {
        switch (verkehrstag) {
            case 1:
            case 3:
                liste.AddValues({1, 2, 3});
                break;
            case 2:
                liste.Add(3);
                break;
            default:
                break;
        }
        return;
    }
    switch (verkehrstag) {
        case 1:
            liste.AddValues({1, 2});
            break;
        case 2:
            liste.Add(3);
            break;
        case 3:
            liste.Add(1);
            break;
        default:
            break;
    }
}

// Example: kind 0, day type 1, hours -1, 5 and -1: p = 5 and, with no Mo-Fr hour, the text is
// "freitags weiter am Sonnabend bei 5 Uhr".
std::string WeiterAmFolgetagText(int uebertragungsart, int verkehrstag, int ersteStundeMoFr, int ersteStundeSa,
                                 int ersteStundeSo) {
    const int m = ersteStundeMoFr, a = ersteStundeSa, s = ersteStundeSo;
    if (m == -1 && a == -1 && s == -1) return {};
    // 32 lies above every hour row (0..31), so any given hour replaces it; at least one hour is
    // given here.
    int p = 32;
    for (int h : {m, a, s})
        if (h != -1) p = std::min(p, h);
    const std::string ps = std::to_string(p);
    // The Sunday hint uses Sunday's own first hour, not the minimum p.
    const std::string sonntag = s != -1 ? "weiter am Sonntag bei " + std::to_string(s) + " Uhr" : "";
    if (uebertragungsart == 1) {
        switch (verkehrstag) {
            case 1:
            case 3:
                // Kind 1 adds "evtl." when any of the three tables lacks an early departure.
                return (m == -1 || a == -1 || s == -1 ? "evtl. weiter am Folgetag bei "
                                                      : "weiter am Folgetag bei ") +
                       ps + " Uhr";
            case 2:
                return sonntag;
            default:
                return {};
        }
    }
    switch (verkehrstag) {
        case 1:
            if (m != -1) return "weiter am Folgetag bei " + ps + " Uhr";
            if (a != -1) return "freitags weiter am Sonnabend bei " + ps + " Uhr";
            return {};
        case 2:
            return sonntag;
        case 3:
            // Only Mo-Fr early departures continue a Sunday, yet the hour shown is the minimum
            // over all three tables.
            return m != -1 ? "weiter am Montag bei " + ps + " Uhr" : "";
        default:
            return {};
    }
}

std::string FussnotenSymbolText(std::int32_t fussnote, char buchstabe) {
    static constexpr std::array<std::pair<char, int>, 12> kZeichen = {{{'A', 27},
                                                                       {'B', 23},
                                                                       {'F', 22},
                                                                       {'K', 25},
                                                                       {'N', 113},
                                                                       {'S', 21},
                                                                       {'T', 26},
                                                                       {'U', 114},
                                                                       {'V', 29},
                                                                       {'W', 115},
                                                                       {'X', 28},
                                                                       {'Z', 24}}};
    // Linear search; for a listed letter the footnote number is ignored, and any other letter
    // falls back to the numbered symbol.
    for (const auto& [b, nummer] : kZeichen)
        if (b == buchstabe) return SonderzeichenText(nummer);
    return NummerSymbolText(fussnote);
}
