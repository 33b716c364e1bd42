/*
 * Fills the placeholders of a stop link template for one stop, mast, line and mode of transport.
 * TextErsetzenOhneGrossKlein replaces each placeholder in a fixed sequence, ignoring case, and the
 * control-code placeholders come last. A template that asks for a master id the stop lacks gives
 * an empty result before any replacement.
 */
#include "shell/haltestelle/HStPlanVorlage.h"

#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"

namespace {

// Mode codes indexed by mode number. Index 0 has no code, and the 15 entries match the 0 to 14
// check below.
const char* const VerkehrsmittelCode[15] = {"",        "U", "S",    "A", "R",    "T",    "MBus", "SBus",
                                            "ASchiff", "H", "XBus", "B", "NBus", "UBus", "F"};

}  // namespace

std::string HStPlanVorlageErsetzen(const std::string& vorlage, std::int32_t hst, char mast,
                                   const std::string& linie, int verkehrsmittel,
                                   const std::string& externeLinie, const THaltestellen& haltestellen,
                                   const TLinienliste* linienliste) {
    std::string text = vorlage;
    const THaltestelle* h = haltestellen.GetHaltestelle(hst);
    const std::int32_t mid = h ? h->MasterID : 0;
    // The search runs on the upper-cased text because the replacement ignores case. A template
    // that needs a master id gives nothing rather than "0".
    if (AsciiGrossText(text).find("$MID") != std::string::npos && mid == 0) return {};
    text = TextErsetzenOhneGrossKlein(text, "$MID", std::to_string(mid));
    text = TextErsetzenOhneGrossKlein(text, "$HST", std::to_string(hst));
    text = TextErsetzenOhneGrossKlein(text, "$MAST", mast ? std::string(1, mast) : std::string());
    const std::string ohne = LinieOhneRichtung(linie);
    text = TextErsetzenOhneGrossKlein(text, "$LIN", ohne);
    // Only the last character of the full line counts: "12R" gives "2", while "12" or an empty
    // line gives "1".
    text = TextErsetzenOhneGrossKlein(text, "$RI", !linie.empty() && linie.back() == 'R' ? "2" : "1");
    text = TextErsetzenOhneGrossKlein(text, "$XLIN", externeLinie);
    text = TextErsetzenOhneGrossKlein(
        text, "$VM", verkehrsmittel >= 0 && verkehrsmittel <= 14 ? VerkehrsmittelCode[verkehrsmittel] : "");
    // Without a line list, or for a line not in it, $VU stays in the text.
    if (const TLinienlisteRec* rec = linienliste ? linienliste->FindLinie(ohne) : nullptr) {
        std::string vu = rec->Verkehrsunternehmen.GetCommaText();
        // A blank inside the operators' comma text becomes "_".
        for (char& c : vu)
            if (c == ' ') c = '_';
        text = TextErsetzenOhneGrossKlein(text, "$VU", vu);
    }
    text = TextErsetzenOhneGrossKlein(text, "$CR", "\r");
    text = TextErsetzenOhneGrossKlein(text, "$LF", "\n");
    text = TextErsetzenOhneGrossKlein(text, "$FF", "\f");
    text = TextErsetzenOhneGrossKlein(text, "$TAB", "\t");
    return text;
}
