/*
 * Derives from a loaded timetable system what the reference router needs: the planner's footpaths
 * and one least transfer time per stop. PlanerFusswege walks the footpath plans of traffic-day
 * type 1 and gathers one fewest-minutes footpath per stop pair in a map keyed by both stop
 * numbers. PlanerUmsteigeMinuten asks the transfer rules about every pair of non-footpath lines at
 * a stop and keeps the smallest answer.
 */
#include "tools/gtfs/PlanerUmstiege.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "foundation/listen/LinienList.h"
#include "planner/verkettung/Betriebstage.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// The planner's bound of every search (32:00).
constexpr int SuchGrenzeMinuten = 1920;

// For each boarding row b and each later alighting row e of a different stop, the first active
// trip with usable times at both rows gives te - tb minutes. Row pairs from this and earlier plans
// share the map.
void PlanFusswege(const TLinienPlan& plan,
                  std::map<std::pair<std::int32_t, std::int32_t>, TPlanerFussweg>& wege) {
    for (int b = 1; b <= plan.GetHStAnz(); ++b) {
        const std::int32_t von = plan.HStNummer[static_cast<std::size_t>(b)];
        if (von <= 0 || !plan.IstEinsteigenMoglich(b)) continue;
        for (int e = b + 1; e <= plan.GetHStAnz(); ++e) {
            const std::int32_t nach = plan.HStNummer[static_cast<std::size_t>(e)];
            if (nach <= 0 || nach == von || !plan.IstAussteigenMoglich(e)) continue;
            for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
                if (!plan.IstFahrtAktiv(f)) continue;
                const int tb = FahrtZeitMin(plan, f, b), te = FahrtZeitMin(plan, f, e);
                // A negative time means the trip has no time at that row. Times at or beyond 32:00
                // lie outside every search, and te < tb would not lead forward.
                if (tb < 0 || te < 0 || tb >= SuchGrenzeMinuten || te >= SuchGrenzeMinuten || te < tb)
                    continue;
                auto [it, neu] =
                    wege.try_emplace({von, nach}, TPlanerFussweg{von, nach, te - tb, plan.Linie});
                // An existing pair is replaced only by strictly fewer minutes. On a tie, the first
                // plan seen keeps the entry and its line.
                if (!neu && te - tb < it->second.Minuten) it->second = {von, nach, te - tb, plan.Linie};
                // Only the first qualifying trip counts for this row pair. If trip 1 takes 5
                // minutes and trip 2 takes 3, this plan offers 5.
                break;
            }
        }
    }
}

}  // namespace

std::vector<TPlanerFussweg> PlanerFusswege(TGesamtfahrplan& gesamtfahrplan) {
    std::map<std::pair<std::int32_t, std::int32_t>, TPlanerFussweg> wege;
    std::set<std::string> gesehen;
    for (int i = 0; i < gesamtfahrplan.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(i);
        // Only index entries of traffic-day type 1 are used. A line listed several times is loaded
        // once, because insert reports the duplicate.
        if (eintrag.VTag != 1 || !gesehen.insert(eintrag.Linie).second) continue;
        const std::shared_ptr<TLinienPlan> plan = gesamtfahrplan.LinienPlanHolen(eintrag.Linie, 1);
        if (plan && plan->VMittel == vmFussweg) PlanFusswege(*plan, wege);
    }
    std::vector<TPlanerFussweg> liste;
    // The map is ordered by (Von, Nach), so the list comes out ordered by the two stop numbers.
    for (auto& [paar, weg] : wege) liste.push_back(std::move(weg));
    return liste;
}

int PlanerUmsteigeMinuten(const TUmsteigezeiten& regeln, const THaltestelle& haltestelle, int standard,
                          double faktor) {
    std::vector<std::string> linien;
    if (haltestelle.Linien)
        for (int i = 0; i < haltestelle.Linien->Count(); ++i) {
            const std::string linie = haltestelle.Linien->Items(i);
            // Footpath lines are left out, so a change to or from a footpath costs nothing here.
            if (IstFusswegLinie(linie)) continue;
            // Each line is asked in both directions, H and R, so n lines give 2n entries and 2n ×
            // 2n × 2 rule queries.
            linien.push_back(linie + "H");
            linien.push_back(linie + "R");
        }
    // A stop served only by footpaths, or with no line list, gets the default.
    if (linien.empty()) return standard;
    int kleinste = -1;
    for (const std::string& an : linien)
        for (const std::string& ab : linien)
            for (const int zeit : {1200, 100}) {
                const int minuten = regeln
                                        .Umsteigezeit({.HSt = haltestelle.Nummer,
                                                       .AnkunftLinie = an,
                                                       .AbfahrtLinie = ab,
                                                       .Zeit = zeit,
                                                       .StandardMinuten = standard,
                                                       .Faktor = faktor})
                                        .Minuten;
                // -1 means no answer yet. Because linien is not empty here, at least one query
                // runs and -1 is never returned.
                if (kleinste < 0 || minuten < kleinste) kleinste = minuten;
            }
    return kleinste;
}
