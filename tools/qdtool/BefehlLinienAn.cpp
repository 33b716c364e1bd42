// qdtool lines-at DIR STOP VTAG HHMM: the lines that serve a stop in the hour of the time on a traffic-day
// type 1 to 3, from the stop table (TABELLEN\HALTSTEL.TAB) of the loaded system, one line each with its
// transport mode and its headways in the bands peak, off-peak, late and night ("-" for none), and, from
// the line table (TABELLEN\LINIEN.TAB), the lines one can change to at this stop that serve it in the
// same hour.
#include <algorithm>
#include <vector>

#include "foundation/text/Zahltexte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

std::string TaktText(const TTakte& takte) {
    std::string text;
    for (std::size_t i = 0; i < takte.size(); ++i) {
        if (i > 0) text += "/";
        text += takte[i] >= KeinTakt ? std::string("-") : std::to_string(takte[i]);
    }
    return text;
}

std::string Umstiege(const TLinienTabelle& tabelle, const std::string& linie, std::int32_t hst, int vtag,
                     int stunde) {
    const TLinTabEintrag* eintrag = tabelle.FindLinie(linie);
    if (!eintrag) return {};
    std::vector<std::string> namen;
    for (int i = 0; i < eintrag->UmstLinien.Count(); ++i) {
        if (eintrag->UmstLinien.GetUmsteigeHSt(i) != hst ||
            !eintrag->UmstLinien.BedientInStunde(i, vtag, stunde))
            continue;
        const std::string name = eintrag->UmstLinien.GetLinie(i);
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
    }
    std::string text;
    for (const std::string& n : namen) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace

int BefehlLinienAn(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 4) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemLaden system(argumente[0]);
    const THaltestellen& haltestellen = *Haltestellen;
    const std::int32_t hst = HaltestelleArgument(haltestellen, argumente[1]);
    int vtag = 0;
    if (!GanzeZahlLesen(argumente[2], vtag) || vtag < 1 || vtag > 3)
        throw EAufrufFehler("Ungültiger Verkehrstag (1 bis 3): " + argumente[2]);
    const int stunde = UhrzeitArgument(argumente[3]) / 100;

    const THaltestellenTabelle& haltestellenTabelle = *HaltestellenTabelle;
    const TLinienTabelle& linienTabelle = *LinienTabelle;

    AusgabeZeile("Haltestelle: " + std::to_string(hst) + " " + haltestellen.GetName(hst));
    AusgabeZeile("Verkehrstag " + std::to_string(vtag) + ", Stunde " + std::to_string(stunde) +
                 " (Takt HVZ/NVZ/SVZ/AVZ)");
    int anzahl = 0;
    if (const THStTabEintrag* eintrag = haltestellenTabelle.FindEintrag(hst)) {
        for (const THStTabBedLinie* linie : eintrag->Linien) {
            if (!linie->BedientInStunde(vtag, stunde)) continue;
            ++anzahl;
            std::string zeile = linie->Linie;
            zeile.resize(std::max<std::size_t>(zeile.size(), 6), ' ');
            zeile += " Verkehrsmittel " + std::to_string(linie->Verkehrsmittel) + ", Takt " +
                     TaktText(linie->Takt);
            const std::string umstiege = Umstiege(linienTabelle, linie->Linie, hst, vtag, stunde);
            if (!umstiege.empty()) zeile += ", Umstieg zu: " + umstiege;
            AusgabeZeile(zeile);
        }
    }
    if (anzahl == 0) AusgabeZeile("keine Linie");
    return 0;
}
