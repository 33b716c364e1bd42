// Argument readers shared by the subcommands of qdtool.
#include <cstdlib>
#include <filesystem>

#include "foundation/system/Pfade.h"
#include "foundation/text/Zahltexte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/QdToolBefehle.h"

// A number wins over an external id and an id over a name; the name search is exact and returns
// the first real stop from index 1 on.
std::int32_t HaltestelleArgument(const THaltestellen& haltestellen, const std::string& text) {
    // "nr:" and "id:" say which of the two a text means; without them a number, an external id (as the
    // query files of the router comparison name stops) or a name, whichever fits.
    const bool nurNummer = text.rfind(NummerPraefix, 0) == 0;
    const bool nurId = text.rfind(IdPraefix, 0) == 0;
    const std::string wert = nurNummer || nurId ? text.substr(3) : text;
    int nummer = 0;
    const bool alsNummer = !nurId && GanzeZahlLesen(wert, nummer) && haltestellen.IstEchteHaltestelle(nummer);
    // -1 when an explicit number was asked for or nothing is left after the prefix, so the id
    // branch cannot apply.
    const std::int32_t alsId = nurNummer || wert.empty() ? -1 : haltestellen.NummerVonHStID(wert);
    const bool idGilt = alsId > 0 && haltestellen.IstEchteHaltestelle(alsId);
    // E.g. "17" where stop 17 exists but id "17" belongs to stop 42 is refused instead of silently
    // picking one.
    if (alsNummer && idGilt && alsId != nummer)
        throw EAufrufFehler("Haltestelle " + text + " ist mehrdeutig: Nummer " + text + " oder die Haltestelle " +
                            std::to_string(alsId) + " mit dieser Kennung; eindeutig sind " + NummerPraefix +
                            text + " und " + IdPraefix + text + ".");
    if (alsNummer) return nummer;
    if (idGilt) return alsId;
    if (!nurNummer && !nurId)
        for (int i = 1; i < haltestellen.Count(); ++i) {
            const THaltestelle* h = haltestellen[i];
            if (h && h->Name == text && haltestellen.IstEchteHaltestelle(h->Nummer)) return h->Nummer;
        }
    throw EAufrufFehler("Haltestelle " + text + " gibt es nicht.");
}

int UhrzeitArgument(const std::string& text) {
    int zeit = 0;
    // Only digits pass, so no sign or spaces; hours up to 31 allow times past midnight, and 0960
    // fails on its minutes (60 > 59).
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        !GanzeZahlLesen(text, zeit) || zeit > 3159 || zeit % 100 > 59)
        throw EAufrufFehler("Ungültige Uhrzeit (HHMM, 0000 bis 3159): " + text);
    return zeit;
}

void MethodenArgument(const std::string& text, bool& methodeA, bool& methodeB) {
    if (text != "A" && text != "B" && text != "AB") throw EAufrufFehler("--methods erwartet A, B oder AB.");
    // Only "A", "B" and "AB" reach here, so at least one method stays on.
    methodeA = text.find('A') != std::string::npos;
    methodeB = text.find('B') != std::string::npos;
}

int SicherheitArgument(const std::string& text) {
    char* ende = nullptr;
    const long n = std::strtol(text.c_str(), &ende, 10);
    // The *ende test refuses trailing text such as "50%"; the range is 1 to 100.
    if (text.empty() || *ende != '\0' || n < 1 || n > 100)
        throw EAufrufFehler("--sicherheit erwartet eine Zahl von 1 bis 100.");
    return static_cast<int>(n);
}

TDateiArgument DateiArgument(const std::string& text) {
    // Keeps the text as given beside its absolute path, so messages can show what the user typed.
    return {text, PfadZuText(std::filesystem::absolute(DateiPfad(text)))};
}
