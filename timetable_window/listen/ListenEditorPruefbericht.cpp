/*
 * Turns plausibility-check results into report text: PruefberichtMeldung picks the message and its
 * dialog kind by the highest severity, and MeldungstextEinfaerben wraps a finding line's leading
 * severity word in colour markup.
 */
#include "timetable_window/listen/ListenEditorPruefbericht.h"

#include <array>
#include <string_view>

namespace {

struct TEinfaerbung {
    std::string_view Wort;
    const char* Farbe;
};

// Only an exact, case-sensitive prefix at the very start of a line matches.
constexpr std::array<TEinfaerbung, 3> Einfaerbungen = {{
    {"Hinweis:", "000088"},
    {"Warnung:", "FF8800"},
    {"Fehler:", "FF0000"},
}};

}  // namespace

// The report names the highest severity; every one with findings invites a click on them.
TPruefberichtMeldung PruefberichtMeldung(int stufe) {
    // Severities 0 and 1 give an information dialog; 2, 3 and every other value give a warning,
    // and any value outside 0 to 3 gets the general text.
    switch (stufe) {
        case 0:
            return {"Es wurden #BBBkeine Unstimmigkeiten#bbb gefunden.", mdInformation};
        case 1:
            return {
                "Es wurden #BBBHinweise#bbb gefunden.\r\rKlicken Sie auf einen Eintrag in der Meldungsliste, "
                "um "
                "direkt zum entsprechenden Datensatz zu gelangen.",
                mdInformation};
        case 2:
            return {
                "Es wurden #BBBWarnungen#bbb gefunden.\r\rKlicken Sie auf einen Eintrag in der "
                "Meldungsliste, um "
                "direkt zum entsprechenden Datensatz zu gelangen.",
                mdWarnung};
        case 3:
            return {
                "Es wurden #BBBFehler#bbb gefunden.\r\rKlicken Sie auf einen Eintrag in der Meldungsliste, "
                "um "
                "direkt zum entsprechenden Datensatz zu gelangen.",
                mdWarnung};
        default:
            return {
                "Es wurden Auffälligkeiten gefunden.\r\rKlicken Sie auf einen Eintrag in der Meldungsliste, "
                "um "
                "direkt zum entsprechenden Datensatz zu gelangen.",
                mdWarnung};
    }
}

std::string MeldungstextEinfaerben(const std::string& text) {
    for (const TEinfaerbung& e : Einfaerbungen) {
        // substr clamps to the text's length, so a shorter line simply fails to match; "Fehler: x"
        // becomes "#FCLFF0000Fehler:#fcl x".
        if (std::string_view(text).substr(0, e.Wort.size()) == e.Wort)
            return "#FCL" + std::string(e.Farbe) + std::string(e.Wort) + "#fcl" + text.substr(e.Wort.size());
    }
    return text;
}
