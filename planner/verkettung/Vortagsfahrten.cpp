/*
 * Finds and checks the day before's plan of a line for a travel-day search. VortagsPlanSuchen
 * takes the day before from the request's travel day and asks the store whether it holds a plan
 * for the line. It then takes the table either from the day timetable, which calls back to fetch
 * the plan only when it needs it, or builds it straight from the plan. The table is kept only when
 * VortagsTabelleZaehlt accepts it. TVortagsPlan::Plan later fetches the plan itself from the same
 * store by line and day number.
 */
#include "planner/verkettung/Vortagsfahrten.h"

#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// Only these two modes are left out; every other mode code returns true.
bool VortagsFahrtenMoeglich(int vmittel) {
    return vmittel != vmNachtBus && vmittel != vmFussweg;
}

std::shared_ptr<TLinienPlan> TVortagsPlan::Plan(const TPlanerUmgebung& umgebung) const {
    // With no day before or no store, nullptr is returned and nothing is fetched.
    if (!Tag || !umgebung.Gesamtfahrplan) return nullptr;
    return umgebung.Gesamtfahrplan->LinienPlanHolen(Linie, Tag->VTag);
}

TVortagsPlan VortagsPlanSuchen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                               const TLinienPlan& reisetag) {
    const std::string& linie = reisetag.Linie;
    TVortagsPlan vortag;
    // Without a store the result has no day, no line and no table.
    if (!umgebung.Gesamtfahrplan) return vortag;
    vortag.Tag = &wunsch.Fahrttag.Vortag(umgebung);
    vortag.Linie = linie;
    const std::int32_t vtag = vortag.Tag->VTag;
    TGesamtfahrplan& store = *umgebung.Gesamtfahrplan;
    // A day number below 1, or a plan the store lacks, returns the plan with day and line set but
    // no table.
    if (vtag < 1 || !store.LinienPlanVorhanden(linie, vtag)) return vortag;
    std::shared_ptr<TLinienPlan> plan;
    // The lambda keeps the fetched plan alive in plan, so the raw pointer it returns stays valid
    // while the day timetable builds its table and while the table is built below.
    const auto holen = [&]() -> const TLinienPlan* {
        plan = store.LinienPlanHolen(linie, vtag);
        return plan.get();
    };
    std::shared_ptr<const TPlanTabelle> tabelle;
    if (umgebung.Tagesfahrplan)
        tabelle = umgebung.Tagesfahrplan->Tabelle(store, linie, vtag, holen);
    else if (holen())
        tabelle = std::make_shared<const TPlanTabelle>(*plan);
    // A table that fails the check is dropped, and Tabelle stays null.
    if (tabelle && VortagsTabelleZaehlt(*tabelle, reisetag)) vortag.Tabelle = std::move(tabelle);
    return vortag;
}

bool VortagsTabelleZaehlt(const TPlanTabelle& vortag, int zeilen, const std::function<std::int32_t(int)>& hst) {
    // A latest minute below 1440 means no trip from 24:00 on; for example, 1439 returns false. A
    // different row count also refuses the table.
    if (vortag.SpaetesteMinute() < VortagMinuten || vortag.Zeilen() != zeilen) return false;
    // Rows are compared from 1 to zeilen, stop by stop, and the first mismatch refuses the table.
    for (int r = 1; r <= zeilen; ++r)
        if (vortag.HSt(r) != hst(r)) return false;
    return true;
}

bool VortagsTabelleZaehlt(const TPlanTabelle& vortag, const TLinienPlan& reisetag) {
    // Rows count from 1, and HStNummer is indexed by the row number as it stands.
    return VortagsTabelleZaehlt(vortag, reisetag.GetHStAnz(), [&reisetag](int r) {
        return static_cast<std::int32_t>(reisetag.HStNummer[static_cast<std::size_t>(r)]);
    });
}
