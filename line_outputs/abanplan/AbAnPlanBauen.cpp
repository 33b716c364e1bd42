/*
 * Builds one printout's plan. The stored settings and the timetable window's order are merged into
 * a fresh data object, the printout's own traffic-day types replace the order's, and for a
 * calendar day the travel day is filled from the calendar before the plan is created from the
 * data.
 */
#include "line_outputs/abanplan/AbAnPlanBauen.h"

#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/module/AbAnPlanEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"

// AbAnPlanDatenAusAuftrag must run first: it copies the order's types, which are then replaced.
// The calendar is read only when the plan is for a calendar day (AllgTag false), through a planner
// environment bound just for this call.
void AbAnPlanDatenVorbereiten(const TAbAnPlanEinstellungen& einstellungen, const TAbAnPlanAuftrag& auftrag,
                              const std::vector<int>& vtage, TAbAnPlanDaten& daten) {
    AbAnPlanDatenAusAuftrag(einstellungen, auftrag, daten);
    // The printout's own types decide its bands: one type per printout unless they share it.
    daten.VTage.Clear();
    for (int vtag : vtage) daten.VTage.Add(vtag);
    if (!daten.AllgTag) {
        TPlanerUmgebung umgebung;
        PlanerUmgebungBinden(umgebung);
        daten.Fahrttag->AusKalenderLaden(umgebung);
    }
}

std::unique_ptr<TAbAnPlan> AbAnPlanBauen(const TAbAnPlanEinstellungen& einstellungen,
                                         const TAbAnPlanAuftrag& auftrag, const std::vector<int>& vtage) {
    TAbAnPlanDaten daten;
    AbAnPlanDatenVorbereiten(einstellungen, auftrag, vtage, daten);
    auto plan = std::make_unique<TAbAnPlan>();
    // The plan is created from the types just prepared, not from the order's.
    plan->Erstellen(daten, daten.VTage);
    return plan;
}
