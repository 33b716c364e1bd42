/*
 * Builds clipboard lines from the marked rows of one plan. HStNamenZeilen maps each row to a stop
 * number and a cleaned name. MQuestZeilen walks the marked rows pairwise along one trip and
 * measures the minutes between neighbours. Both look names up in the global stop store and use an
 * empty name when the store or the stop is missing. The notice functions only count the lines they
 * are given.
 */
#include "timetable_window/werkzeuge/HStNamenKopieren.h"

#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Gives an empty name when there is no global stop store or the number is unknown.
std::string HStKopierName(std::int32_t nr, bool langeNamen) {
    if (!Haltestellen) return {};
    const THaltestelle* h = Haltestellen->GetHaltestelle(nr);
    if (!h) return {};
    return HaltestellenNameBereinigen(langeNamen ? h->GetLangname() : h->Name, 1);
}

// Converts hhmm to minutes since midnight: 0745 gives 7*60+45 = 465, and 2510 gives 910. Times
// past 24:00 therefore still produce positive differences within one trip.
int MQuestMinuten(int hhmm) {
    return hhmm / 100 * 60 + hhmm % 100;
}

}  // namespace

std::vector<std::string> HStNamenZeilen(const TLinienPlan& plan, const std::vector<int>& markierteZeilen,
                                        int aktuelleZeile, bool zieleDatei, bool langeNamen,
                                        bool umsteigeknoten) {
    // The current row is used only when nothing is marked and it lies within the plan. Rows out of
    // range are skipped silently, so the result may be empty.
    std::vector<int> zeilen = markierteZeilen;
    if (zeilen.empty() && aktuelleZeile >= 1 && aktuelleZeile <= plan.GetHStAnz())
        zeilen.push_back(aktuelleZeile);
    std::vector<std::string> ergebnis;
    for (int hst : zeilen) {
        if (hst < 1 || hst > plan.GetHStAnz()) continue;
        const auto z = static_cast<std::size_t>(hst);
        // The row number indexes the stop arrays directly, so rows run from 1 to GetHStAnz.
        const std::int32_t nr = umsteigeknoten ? plan.HStNummer[z] : plan.ZugeordneteHStNummer[z];
        const std::string name = HStKopierName(nr, langeNamen);
        // For a targets file, a stop named X on external line L becomes "4;X;2;;L".
        ergebnis.push_back(zieleDatei ? "4;" + name + ";2;;" + plan.ExtLinie : name);
    }
    return ergebnis;
}

std::string HStNamenKopiertMeldung(const std::vector<std::string>& zeilen) {
    // Exactly one line is quoted by name; zero or several lines are reported as a count.
    if (zeilen.size() == 1) return "'" + zeilen.front() + "' wurde in die Zwischenablage kopiert.";
    return std::to_string(zeilen.size()) + " Haltestellennamen wurden in die Zwischenablage kopiert.";
}

TMQuestZeilen MQuestZeilen(const TLinienPlan& plan, int fahrt, const std::vector<int>& markierteZeilen) {
    TMQuestZeilen ergebnis;
    for (std::size_t i = 0; i < markierteZeilen.size(); ++i) {
        const int r = markierteZeilen[i];
        // A marked row outside the plan is looked up as stop number 0.
        const std::string name = HStKopierName(
            r >= 1 && r <= plan.GetHStAnz() ? plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)] : 0,
            true);
        // The last marked row always ends with " (Ende)", and its time is not checked.
        if (i + 1 == markierteZeilen.size()) {
            ergebnis.Zeilen.push_back(";" + name + " (Ende)");
            break;
        }
        const int n = markierteZeilen[i + 1];
        // Both times are compared without their stop mark. Any invalid time discards the lines
        // collected so far.
        const int zeitR = ZeitOhneHaltMarke(plan.GetZeit(fahrt, r));
        const int zeitN = ZeitOhneHaltMarke(plan.GetZeit(fahrt, n));
        if (!IstZeitwert(zeitR) || !IstZeitwert(zeitN)) {
            ergebnis.Zeilen.clear();
            ergebnis.Fehler =
                "Eine markierte Haltestelle enthält auf der aktuellen Fahrt #BBBkeine Uhrzeit#bbb.";
            return ergebnis;
        }
        // When the next marked row is the same stop (arrival and departure rows), this row gives
        // no line. The departure row then carries the minutes to the following stop.
        if (plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)] ==
            plan.ZugeordneteHStNummer[static_cast<std::size_t>(n)])
            continue;
        // Example: r at 0758 and n at 0803 give 483 - 478 = 5, so the line reads " (jetzt 5 min)";
        // equal times give " (Ende)".
        const int d = MQuestMinuten(zeitN) - MQuestMinuten(zeitR);
        if (d < 0) {
            ergebnis.Zeilen.clear();
            ergebnis.Fehler =
                "Die markierten Haltestellen liegen auf der aktuellen Fahrt nicht in Fahrtrichtung.";
            return ergebnis;
        }
        ergebnis.Zeilen.push_back(";" + name +
                                  (d > 0 ? " (jetzt " + std::to_string(d) + " min)" : " (Ende)"));
    }
    // The list is empty here only when no row was marked, because the last marked row always adds
    // a line.
    if (ergebnis.Zeilen.empty())
        ergebnis.Fehler =
            "Es sind #BBBkeine Haltestellen#bbb markiert.\rEs müssen alle zu kopierenden "
            "Haltestellen markiert sein, bei Aufenthalt beide Zeilen.";
    return ergebnis;
}

// The count includes the final " (Ende)" line.
std::string MQuestKopiertMeldung(const std::vector<std::string>& zeilen) {
    return std::to_string(zeilen.size()) + " Zeilen wurden in die Zwischenablage kopiert.";
}
