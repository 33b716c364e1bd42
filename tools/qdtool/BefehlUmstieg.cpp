// qdtool transfer DIR STOP LINE1 LINE2 HHMM: the transfer time at a stop from LINE1 (arriving) to LINE2
// (departing) at a time, as the journey search asks it: the first matching rule of LISTEN\UMSTZEIT.LST
// (night rules only at night), else the default minutes of the extended settings. Line names carry their
// direction letter ("R7H"); the modes of the lines come from LISTEN\LINIEN.LST. When LISTEN\EXPLUMST.LST
// allows a change between the two lines only at other stops, or the time is -999, there is no transfer.
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Uhrzeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// Marks a stop without transfers (TUmstZeitErhohungen).
constexpr std::int32_t KeinUmstieg = -999;

}  // namespace

int BefehlUmstieg(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 5) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemLaden system(argumente[0]);
    const THaltestellen& haltestellen = *Haltestellen;
    const std::int32_t hst = HaltestelleArgument(haltestellen, argumente[1]);
    const std::string& ankunft = argumente[2];
    const std::string& abfahrt = argumente[3];
    const int zeit = UhrzeitArgument(argumente[4]);

    const TUmsteigezeiten& umsteigezeiten = *Umsteigezeiten;
    const TExplizitUmsteigen& explizit = *ExplizitUmsteigen;
    const TErweiterteEinstellungen& einstellungen = *ErweiterteEinstellungen;

    const TUmsteigezeiten::TAntwort antwort =
        umsteigezeiten.Umsteigezeit({.HSt = hst,
                                     .AnkunftLinie = ankunft,
                                     .AbfahrtLinie = abfahrt,
                                     .Zeit = zeit,
                                     .StandardMinuten = einstellungen.StdUmsteigezeit});
    const std::int32_t minuten = antwort.Minuten;
    const std::int32_t skaliert = antwort.SkalierteMinuten;
    const bool standard = antwort.StandardVerwendet;
    const std::string linie1 = LinieOhneRichtung(ankunft);
    const std::string linie2 = LinieOhneRichtung(abfahrt);
    const bool erlaubt = explizit.UmsteigenErlaubt(hst, linie1, linie2);

    AusgabeZeile("Haltestelle: " + std::to_string(hst) + " " + haltestellen.GetName(hst));
    AusgabeZeile("Umstieg: " + ankunft + " -> " + abfahrt + " um " + HHMMZuPunktText(zeit));
    if (!erlaubt) {
        std::string orte;
        if (const TExplizitUmsteigenRec* rec = explizit.FindLinienpaar(linie1, linie2))
            for (int i = 0; i < rec->HST.Count(); ++i)
                orte += (orte.empty() ? "" : ", ") + haltestellen.GetName(rec->HST[i]);
        AusgabeZeile("Umsteigezeit: kein Umstieg (zwischen " + linie1 + " und " + linie2 +
                     " nur an: " + orte + ")");
    } else if (minuten == KeinUmstieg || skaliert == KeinUmstieg) {
        AusgabeZeile("Umsteigezeit: kein Umstieg");
    } else {
        AusgabeZeile("Umsteigezeit: " + std::to_string(minuten) + " Minuten" +
                     (standard ? std::string(" (Standardwert)") : std::string()));
    }
    AusgabeZeile("Regelkennung: " + umsteigezeiten.UmsteigeRegelKennung(hst, ankunft, abfahrt, 0, 0));
    return 0;
}
